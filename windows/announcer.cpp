// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace moxula {
namespace {

QAccessibleInterface* AccessibleAnnouncer(const QString& /*className*/, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool accessible = (QAccessible::installFactory(&AccessibleAnnouncer), true);
  Q_UNUSED(accessible);
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(0, 0, 1, 1);
  hide();  // explicitly, so that showing the window does not show it
}

void Announcer::announce(const QString& text) {
  if (!isHidden() && accessibleName() == text) return;
  hide();
  setAccessibleName(text);
  show();
}

void Announcer::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace moxula
