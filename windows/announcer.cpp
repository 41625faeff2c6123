// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace moxula {
namespace {

// One text shown as a notification.
class Notice final : public QWidget {
  Q_OBJECT

 public:
  Notice(const QString& text, QWidget* area) : QWidget(area) {
    setObjectName(QStringLiteral("notice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    setAccessibleName(text);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {}
};

}  // namespace

Announcer::Announcer(QWidget* area) : QObject(area), area_(area) {}

void Announcer::announce(const QString& text, QWidget* about) {
  // A null QString compares equal to an empty one, so without the isNull() test a first text that
  // is empty would count as already spoken. Only the last text is remembered: A, A, B, A is
  // announced as A, B, A.
  if (!spoken_.isNull() && spoken_ == text) return;
  spoken_ = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(about, text);
  QAccessible::updateAccessibility(&event);
#else
  Q_UNUSED(about);
  // The QPointer turns null by itself if the notice was already destroyed, for example along with
  // its area. The old notice is hidden at once, but deleteLater() leaves its destruction to the
  // event loop.
  if (notice_) {
    notice_->hide();
    notice_->deleteLater();
  }
  notice_ = new Notice(text, area_);
  notice_->show();
#endif
}

QAccessibleInterface* Announcer::Accessible(const QString& /*className*/, QObject* object) {
  // For any object that is not a Notice the cast gives null, and returning nullptr lets Qt go on
  // to its other accessibility factories.
  auto* notice = qobject_cast<Notice*>(object);
  return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

}  // namespace moxula

#include "announcer.moc"
