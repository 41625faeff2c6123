// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <initializer_list>

namespace moxula {
namespace {

// An icon of the PNG pictures in `files`, read with Qt's built-in PNG
// reader; a null icon should one of them be missing or unreadable. Left to
// guess the format, Qt would first load and ask each of its image plugins,
// which costs more at start-up than decoding the pictures.
QIcon PngIcon(const QStringList& files) {
  QIcon icon;
  for (const QString& file : files) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// The program's own pictures, ":/<name>.png".
QIcon FromPngs(std::initializer_list<const char*> names) {
  QStringList files;
  for (const char* name : names) files.append(QStringLiteral(":/%1.png").arg(QLatin1String(name)));
  return PngIcon(files);
}

}  // namespace

// Each is made once: Qt caches the pixmaps it renders from an icon under the
// icon's identity, so a new icon at every use would keep filling that cache.
const QIcon& ApplicationIcon() {
  // The window system is handed every size the icon has, so the larger images
  // are only read where a screen has more than one device pixel to the logical
  // one; elsewhere they would cost start-up time for nothing.
  static const QIcon icon = qGuiApp->devicePixelRatio() > 1
                                ? FromPngs({"moxula-16", "moxula-32", "moxula-48", "moxula-64",
                                            "moxula-128", "moxula-256"})
                                : FromPngs({"moxula-16", "moxula-32", "moxula-48"});
  return icon;
}

const QIcon& EuroPicture() {
  // The icon hands out the image with as many pixels as the screen asks for:
  // 64 at twice the logical size, 96 at three times.
  static const QIcon picture = FromPngs({"euro-16", "euro-32", "euro-32@2x", "euro-32@3x"});
  return picture;
}

}  // namespace moxula
