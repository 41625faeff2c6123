// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// A notice that a screen reader speaks as soon as it appears.
#pragma once

#include <QWidget>

class QString;

namespace moxula {

// An invisible one-pixel widget that assistive technology sees as a
// notification. Screen readers speak a notification when it is shown, by
// itself, whatever has the focus; so each new text is given by hiding the
// notice, naming it with the text and showing it again. It draws nothing,
// never takes the focus, lets the mouse through and starts hidden, so that
// nothing is spoken before the first text.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Has `text` spoken, unless it is what was spoken last.
  void announce(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace moxula
