// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows' fonts as designed, each with a list of fallback families so
// that a machine without the designed face gets the nearest one installed,
// and never a face of another kind. "Times New Roman" falls back on faces
// with its metrics (Liberation Serif, Tinos). "MS Sans Serif", a bitmap face
// of Windows that no Linux system has, falls back on its outline successor
// "Microsoft Sans Serif" and then on faces with Arial's metrics (Liberation
// Sans, Arimo), which are near it in look, not in metrics.
#pragma once

#include <QFont>
#include <QStringList>

namespace moxula {

// The families of each kind of face, the designed one first and then its
// stand-ins, nearest first. Each font below is drawn in the first of its
// families that is installed, or, where none is, in the face fontconfig
// chooses for its kind.
const QStringList& SansSerifFamilies();
const QStringList& SerifFamilies();
const QStringList& ExtraBoldSerifFamilies();

// "MS Sans Serif" or the nearest sans-serif face installed.
QFont SansSerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman" or a serif face of the same metrics, or else the
// nearest serif face installed.
QFont SerifFont(qreal points, QFont::Weight weight = QFont::Normal);

// "Times New Roman MT Extra Bold" or, failing that, a heavy serif.
QFont ExtraBoldSerifFont(qreal points);

}  // namespace moxula
