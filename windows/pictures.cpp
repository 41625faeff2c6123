// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <initializer_list>

namespace moxula {
namespace {

// Adds the program's PNG pictures ":/<name>.png" to `icon`, read with Qt's
// built-in PNG reader; false should one of them be missing or unreadable.
// Left to guess the format, Qt would first load and ask each of its image
// plugins, which costs more at start-up than decoding the pictures.
bool AddPngs(QIcon& icon, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    QImageReader reader(QStringLiteral(":/%1.png").arg(QLatin1String(name)), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return true;
}

// The program's icon at `size` pixels, from ":/moxula-<size>.rgba": the
// pixels of resources/moxula-<size>.png, row by row, four bytes each (red,
// green, blue and alpha, not premultiplied); a null image should it be missing
// or short. Every start reads the 16, 32 and 48-pixel images; kept raw, they
// need no image reader, whose first use (it looks through its plugins'
// metadata before it decodes a PNG) cost more than the rest of the icon.
QImage IconPixels(int size) {
  const QByteArray pixels =
      QResource(QStringLiteral(":/moxula-%1.rgba").arg(size)).uncompressedData();
  if (pixels.size() != qsizetype{size} * size * 4) return {};
  // The image made here reads `pixels` in place; the conversion is a copy.
  return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                QImage::Format_RGBA8888)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Each is made once: Qt caches the pixmaps it renders from an icon under the
// icon's identity, so a new icon at every use would keep filling that cache.
const QIcon& ApplicationIcon() {
  static const QIcon icon = [] {
    QIcon made;
    for (const int size : {16, 32, 48}) {
      const QImage image = IconPixels(size);
      if (image.isNull()) return QIcon();
      made.addPixmap(QPixmap::fromImage(image));
    }
    // The window system is handed every size the icon has, so the larger
    // images are only read where a screen has more than one device pixel to
    // the logical one; elsewhere they would cost start-up time for nothing.
    if (qGuiApp->devicePixelRatio() > 1 &&
        !AddPngs(made, {"moxula-64", "moxula-128", "moxula-256"})) {
      return QIcon();
    }
    return made;
  }();
  return icon;
}

const QIcon& EuroPicture() {
  // The icon hands out the image with as many pixels as the screen asks for:
  // 64 at twice the logical size, 96 at three times.
  static const QIcon picture = [] {
    QIcon made;
    return AddPngs(made, {"euro-16", "euro-32", "euro-32@2x", "euro-32@3x"}) ? made : QIcon();
  }();
  return picture;
}

}  // namespace moxula
