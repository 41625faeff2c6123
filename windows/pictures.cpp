// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <initializer_list>

namespace moxula {
namespace {

// Reads ":/<name>-<size>.png" for each size with Qt's built-in PNG reader.
// Left to guess the format, Qt would first load and ask each of its image
// plugins, which costs more at start-up than decoding the pictures.
QIcon FromPngs(const char* name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    QImageReader reader(QStringLiteral(":/%1-%2.png").arg(QLatin1String(name)).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

// Each is made once: Qt caches the pixmaps it renders from an icon under the
// icon's identity, so a new icon at every use would keep filling that cache.
const QIcon& ApplicationIcon() {
  static const QIcon icon = FromPngs("moxula", {16, 32, 48});
  return icon;
}

const QIcon& EuroPicture() {
  static const QIcon picture = FromPngs("euro", {16, 32});
  return picture;
}

}  // namespace moxula
