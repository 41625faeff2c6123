// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Texts that a screen reader speaks as soon as they are given.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QAccessibleInterface;

namespace moxula {

// Has a screen reader speak a text by itself, whatever has the focus.
//
// From Qt 6.8 on, Qt hands assistive technology an announcement for that,
// sent from the control the text is about: a screen reader may drop
// announcements that follow each other closely, but not those from the
// control with the focus.
//
// Before, each text is shown as a notification, which screen readers speak
// when it is shown: an invisible one-pixel widget, named "notice", in the
// area the announcer was given. It draws nothing, never takes the focus and
// lets the mouse through. Each text gets a notice of its own, and the one
// before goes: a screen reader reads a notice's name when it comes to the
// event of its showing, which may be after the next text was given, and a
// notice that had been renamed would have it speak the newer text twice.
class Announcer final : public QObject {
  Q_OBJECT

 public:
  // Notices, where there are any, go in `area`.
  explicit Announcer(QWidget* area);

  // Has `text`, about the control `about`, spoken, unless it is what was
  // spoken last.
  void announce(const QString& text, QWidget* about);

  // Whether Qt announces through its own event rather than a notification.
  static constexpr bool kQtAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

  // A notice as assistive technology sees it, for QAccessible::installFactory().
  static QAccessibleInterface* Accessible(const QString& className, QObject* object);

 private:
  QWidget* area_;
  QPointer<QWidget> notice_;  // the last text's notice
  QString spoken_;
};

}  // namespace moxula
