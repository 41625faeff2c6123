// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace moxula {
namespace {

// Whether some installed face is known by `family`, under any of its family
// names, as fontconfig compares them (ignoring case and blanks). Should
// fontconfig fail to answer, the family is taken to be there and left to Qt.
bool IsInstalled(const QString& family) {
  const QByteArray name = family.toUtf8();
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr),
      &FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
      FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
  if (!pattern || !objects) return true;
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
      FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
  return !faces || faces->nfont > 0;
}

// The first family of `wanted` that some installed face is known by, alone;
// all of `wanted` when none is.
//
// Qt takes the first family of a font that its database holds. For each one
// it does not hold, it has fontconfig substitute the name and sort every
// installed face against it; and when a font names more than one family, it
// sorts them all once more for the glyphs the first one lacks. On a machine
// without the designed faces that was most of what the windows' fonts cost
// at start-up. Qt's database is read from fontconfig's list of faces, so a
// listing from fontconfig's cache tells which family Qt would find first,
// and Qt is given that family alone: the face drawn is the one Qt would draw
// from the whole list. Should none be installed, the list stays whole, and
// Qt asks fontconfig for a face of the font's kind, as before.
QStringList FirstInstalled(const QStringList& wanted) {
  for (const QString& family : wanted) {
    if (IsInstalled(family)) return {family};
  }
  return wanted;
}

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

}  // namespace

const QStringList& SansSerifFamilies() {
  static const QStringList families{
      "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica",
  };
  return families;
}

const QStringList& SerifFamilies() {
  static const QStringList families{
      "Times New Roman", "Liberation Serif", "Tinos", "Times", "Nimbus Roman",
  };
  return families;
}

// The extra-bold face goes before the serif ones.
const QStringList& ExtraBoldSerifFamilies() {
  static const QStringList families =
      QStringList{"Times New Roman MT Extra Bold"} + SerifFamilies();
  return families;
}

// The installed families are looked up once, on first use: faces installed
// while the program runs are not seen, as Qt's own database does not see them.
QFont SansSerifFont(qreal points, QFont::Weight weight) {
  static const QStringList installed = FirstInstalled(SansSerifFamilies());
  return FontFrom(installed, QFont::SansSerif, points, weight);
}

QFont SerifFont(qreal points, QFont::Weight weight) {
  static const QStringList installed = FirstInstalled(SerifFamilies());
  return FontFrom(installed, QFont::Serif, points, weight);
}

QFont ExtraBoldSerifFont(qreal points) {
  static const QStringList installed = FirstInstalled(ExtraBoldSerifFamilies());
  return FontFrom(installed, QFont::Serif, points, QFont::ExtraBold);
}

}  // namespace moxula
