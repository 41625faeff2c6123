// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace moxula {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(0, 0, 1, 1);
  hide();  // explicitly, so that showing the window does not show it
}

void Announcer::announce(const QString& text, QWidget* about) {
  if (!spoken_.isNull() && spoken_ == text) return;
  spoken_ = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(about, text);
  QAccessible::updateAccessibility(&event);
#else
  Q_UNUSED(about);
  hide();
  setAccessibleName(text);
  show();
#endif
}

QAccessibleInterface* Announcer::Accessible(const QString& /*className*/, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

void Announcer::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace moxula
