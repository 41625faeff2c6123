// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows' fonts as designed, each with a list of fallback families so
// that a machine without the designed face gets the nearest metric-compatible
// one (Liberation Sans and Liberation Serif on most Linux systems) and never a
// face of another kind.
#pragma once

#include <QFont>

namespace moxula {

// "MS Sans Serif" or a sans-serif face of the same metrics.
QFont SansSerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman" or a serif face of the same metrics.
QFont SerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman MT Extra Bold" or, failing that, a heavy serif.
QFont ExtraBoldSerifFont(qreal points);

}  // namespace moxula
