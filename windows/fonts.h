// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows' fonts as designed, each with a list of fallback families so
// that a machine without the designed face gets the nearest metric-compatible
// one (Liberation Sans and Liberation Serif on most Linux systems) and never a
// face of another kind.
#pragma once

#include <QFont>
#include <QStringList>

namespace moxula {

// The families of each kind of face, the designed one first and then its
// metric-compatible stand-ins. Each font below is drawn in the first of its
// families that is installed, or, where none is, in the face fontconfig
// chooses for its kind.
const QStringList& SansSerifFamilies();
const QStringList& SerifFamilies();
const QStringList& ExtraBoldSerifFamilies();

// "MS Sans Serif" or a sans-serif face of the same metrics.
QFont SansSerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman" or a serif face of the same metrics.
QFont SerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman MT Extra Bold" or, failing that, a heavy serif.
QFont ExtraBoldSerifFont(qreal points);

}  // namespace moxula
