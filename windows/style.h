// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The style the program's windows are drawn in.
#pragma once

#include <QProxyStyle>

namespace moxula {

// The style Qt chose (the desktop's, or the one named by -style or
// QT_STYLE_OVERRIDE), drawing everything as it does, with one picture made
// only when it is first needed.
//
// Every menu bar, as it is built, asks its style for the arrow of the button
// that lists the commands a narrow bar cannot show. Qt's own styles read that
// arrow from Qt's pictures through QIcon::addFile(), which has QImageReader
// guess each file's format, and the guess loads every installed image-format
// plugin, with the libraries they need: a millisecond and more of start-up,
// for a button that the converter's bar shows only at very large fonts. This
// style hands the bar an icon that asks the base style for its arrow when
// the arrow is first measured or drawn, and from then on is that arrow.
class ProgramStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  // Takes `base`, which the application's style usually is, for its own.
  explicit ProgramStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace moxula
