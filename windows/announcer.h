// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// A notice that a screen reader speaks as soon as it appears.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

class QAccessibleInterface;

namespace moxula {

// Has a screen reader speak a text by itself, whatever has the focus.
//
// From Qt 6.8 on, Qt hands assistive technology an announcement for that,
// and this widget, never shown, only sends it, from the control it is about:
// a screen reader may drop announcements that follow each other closely,
// but not those from the control with the focus. Before, it is an invisible
// one-pixel widget that assistive technology sees as a notification, which
// screen readers speak when it is shown; so each new text is given by hiding
// the notice, naming it with the text and showing it again. It draws
// nothing, never takes the focus, lets the mouse through and starts hidden,
// so that nothing is spoken before the first text.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Has `text`, about the control `about`, spoken, unless it is what was
  // spoken last.
  void announce(const QString& text, QWidget* about);

  // Whether Qt announces through its own event rather than a notification.
  static constexpr bool kQtAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

  // The notification as assistive technology sees it, for
  // QAccessible::installFactory().
  static QAccessibleInterface* Accessible(const QString& className, QObject* object);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString spoken_;
};

}  // namespace moxula
