// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The style the program's windows are drawn in.
#pragma once

#include <QProxyStyle>

namespace moxula {

// The style Qt chose (the desktop's, or the one named by -style or
// QT_STYLE_OVERRIDE), drawing everything as it does, with one picture made
// more cheaply.
//
// Every menu bar, as it is built, asks its style for the arrow of the button
// that lists the commands a narrow bar cannot show. Qt's own styles read that
// arrow from Qt's pictures through QIcon::addFile(), which has QImageReader
// guess each file's format, and the guess loads every installed image-format
// plugin, with the libraries they need, before it tries the built-in PNG
// reader: a millisecond and more of start-up, for a button that the
// converter's bar shows only at very large fonts. Where the base style is
// one of those, this style reads the same pictures with the built-in reader;
// any other style is asked for its own arrow, as before.
class ProgramStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  // Takes `base`, which the application's style usually is, for its own.
  explicit ProgramStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace moxula
