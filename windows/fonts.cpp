// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <QStringList>

namespace moxula {
namespace {

QFont FontFrom(const QStringList& families, QFont::StyleHint kind, qreal points,
               QFont::Weight weight) {
  QFont font;
  font.setFamilies(families);
  // Should none of the families be installed, fontconfig picks by kind.
  font.setStyleHint(kind);
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

// The serif faces, the designed one first; the extra-bold face goes before them.
const QStringList kSerifFamilies{
    "Times New Roman", "Liberation Serif", "Tinos", "Times", "Nimbus Roman",
};

}  // namespace

QFont SansSerifFont(qreal points, QFont::Weight weight) {
  static const QStringList families{
      "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica",
  };
  return FontFrom(families, QFont::SansSerif, points, weight);
}

QFont SerifFont(qreal points, QFont::Weight weight) {
  return FontFrom(kSerifFamilies, QFont::Serif, points, weight);
}

QFont ExtraBoldSerifFont(qreal points) {
  static const QStringList families = QStringList{"Times New Roman MT Extra Bold"} + kSerifFamilies;
  return FontFrom(families, QFont::Serif, points, QFont::ExtraBold);
}

}  // namespace moxula
