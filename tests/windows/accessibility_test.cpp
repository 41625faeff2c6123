// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What assistive technology is told: the result of every conversion, given
// once for each new result for a screen reader to speak by itself (as Qt's
// announcement from Qt 6.8 on, as a notification before, when it is kept in
// the description of the box being typed in as well); the About dialog's
// picture and word mark by name, and its texts in its description.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "about_dialog.h"
#include "amount_box.h"
#include "announcer.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::kSpain;
using testing::OtherBoxName;

// The description changes Qt announced, in order, for any object.
QList<QPair<QObject*, QString>> announced;

// What Qt handed a screen reader to speak by itself, in order, for any
// object: its announcements, or the texts of the notifications it showed.
QStringList notified;

void NoteEvent(QAccessibleEvent* event) {
  const QAccessibleInterface* target = event->accessibleInterface();
  if (event->type() == QAccessible::DescriptionChanged)
    announced.append(
        {event->object(), target ? target->text(QAccessible::Description) : QString()});
  if (event->type() == QAccessible::ObjectShow && target &&
      target->role() == QAccessible::Notification)
    notified.append(target->text(QAccessible::Name));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement)
    notified.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#endif
}

// The names of an interface's children, in order.
QStringList ChildNames(const QAccessibleInterface& parent) {
  QStringList names;
  for (int i = 0; i < parent.childCount(); ++i)
    names.append(parent.child(i)->text(QAccessible::Name));
  return names;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareApplication(*qApp));
    // As when a screen reader listens: Qt tells nothing otherwise. Only the
    // platform's own bridge to assistive technology can say so, through Qt's
    // platform interface.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(&NoteEvent);
  }

  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

  void describesTheResultInTheTypedBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");  // in the other box
    QTest::addColumn<QString>("spoken");

    QTest::newRow("euros") << "Euros"
                           << "2"
                           << "333"
                           << "333 pesetas";
    QTest::newRow("pesetas") << "Pesetas"
                             << "333"
                             << "2,00"
                             << "2,00 euros";
    QTest::newRow("one peseta") << "Euros"
                                << "0,006"
                                << "1"
                                << "1 peseta";
    QTest::newRow("negative") << "Euros"
                              << "-1"
                              << "-166"
                              << "-166 pesetas";
    QTest::newRow("euros over the limit") << "Euros"
                                          << "100000000"
                                          << "Sobrepasado"
                                          << "Sobrepasado";
    QTest::newRow("pesetas over the limit") << "Pesetas"
                                            << "10000000000"
                                            << "Sobrepasado"
                                            << "Sobrepasado";
    QTest::newRow("euros not a number") << "Euros"
                                        << "x"
                                        << "0"
                                        << "0 pesetas";
    QTest::newRow("pesetas not a number") << "Pesetas"
                                          << "1e"
                                          << "0"
                                          << "0 euros";
    // Under half a peseta the peseta box is left empty: no money at all.
    QTest::newRow("under half a peseta") << "Euros"
                                         << "-0,001"
                                         << ""
                                         << "0 pesetas";
  }

  void describesTheResultInTheTypedBox() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* typed = Child<AmountBox>(window, qPrintable(box));
    AmountBox* other = Child<AmountBox>(window, OtherBoxName(box));
    typed->setFocus();
    announced.clear();
    notified.clear();
    QTest::keyClicks(typed, keys);

    QCOMPARE(other->text(), shown);
    QVERIFY(!notified.isEmpty());
    QCOMPARE(notified.last(), spoken);
    // Where Qt announces, a description would be spoken as well.
    const QString described = Announcer::kQtAnnounces ? QString() : spoken;
    QCOMPARE(typed->accessibleDescription(), described);
    QCOMPARE(QAccessible::queryAccessibleInterface(typed)->text(QAccessible::Description),
             described);
    if (Announcer::kQtAnnounces) {
      QCOMPARE(announced.size(), 0);
    } else {
      QVERIFY(!announced.isEmpty());
      QCOMPARE(announced.last(), qMakePair(static_cast<QObject*>(typed), spoken));
    }
  }

  // Each result is given once, when it differs from the last one given; a
  // release that leaves it as it was gives nothing.
  void notifiesEachNewResultOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");  // then Left, Shift and End, which change nothing
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("euros") << "Euros"
                           << "12,5" << QStringList{"166 pesetas", "1997 pesetas", "2080 pesetas"};
    QTest::newRow("decimals that change nothing")
        << "Euros"
        << "0,006" << QStringList{"0 pesetas", "1 peseta"};
    QTest::newRow("pesetas") << "Pesetas"
                             << "1234"
                             << QStringList{"0,01 euros", "0,07 euros", "0,74 euros", "7,42 euros"};
    QTest::newRow("pesetas not a number") << "Pesetas"
                                          << "1e" << QStringList{"0,01 euros", "0 euros"};
    QTest::newRow("not a number, twice") << "Euros"
                                         << "xy" << QStringList{"0 pesetas"};
    QTest::newRow("a result that comes back")
        << "Euros"
        << "1\b1" << QStringList{"166 pesetas", "0 pesetas", "166 pesetas"};
    QTest::newRow("over the limit")
        << "Pesetas"
        << "99999999999\b"
        << QStringList{"0,05 euros",        "0,60 euros",      "6,00 euros",
                       "60,10 euros",       "601,01 euros",    "6010,12 euros",
                       "60101,20 euros",    "601012,10 euros", "6010121,04 euros",
                       "60101210,43 euros", "Sobrepasado",     "60101210,43 euros"};
  }

  void notifiesEachNewResultOnce() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* typed = Child<AmountBox>(window, qPrintable(box));
    typed->setFocus();
    notified.clear();
    QTest::keyClicks(typed, keys);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_End}) QTest::keyClick(typed, key);
    QCOMPARE(notified, expected);
  }

  // The announcer speaks and does nothing else: nothing of it is seen,
  // clicked or reached with Tab, and nothing is said before the first result.
  // Where it shows notices, each text has one of its own, and only the last
  // one stays: a screen reader that comes late to the showing of one reads
  // the text it was shown with, never a newer one.
  void theAnnouncerIsOnlyHeard() {
    Form1 window(kSpain);
    notified.clear();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(notified.isEmpty());
    const auto notices = [&] { return window.findChildren<QWidget*>(QStringLiteral("notice")); };
    QVERIFY(notices().isEmpty());
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    // Where a notice goes: the top-left pixel of the client area.
    const QRect place(window.centralWidget()->mapTo(&window, QPoint(0, 0)), QSize(1, 1));
    const QImage before = window.grab(place).toImage();
    QTest::keyClick(euros, 'x');
    QCOMPARE(notified, QStringList{"0 pesetas"});
    QCOMPARE(window.grab(place).toImage(), before);
    if (Announcer::kQtAnnounces) {
      QVERIFY(notices().isEmpty());  // Qt's announcement needs no widget
      return;
    }
    QCOMPARE(notices().size(), 1);
    QWidget* first = notices().first();
    QVERIFY(first->isVisible());
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(first);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("0 pesetas"));
    QCOMPARE(notification->rect().size(), QSize(1, 1));
    QVERIFY(!notification->state().focusable);
    QVERIFY(first->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(qobject_cast<AmountBox*>(QApplication::focusWidget()));
    }

    const QPointer<QWidget> gone(first);
    euros->setFocus();
    QTest::keyClicks(euros, "\b2");
    QCOMPARE(notified, (QStringList{"0 pesetas", "333 pesetas"}));
    QVERIFY(gone);  // until the event loop deletes it
    QVERIFY(!gone->isVisible());
    QCOMPARE(gone->accessibleName(), QStringLiteral("0 pesetas"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    QCOMPARE(notices().size(), 1);
    QCOMPARE(notices().first()->accessibleName(), QStringLiteral("333 pesetas"));
  }

  void announcesOnlyWhatChanged() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    announced.clear();
    notified.clear();
    QTest::keyClick(euros, '2');
    // A key that changes nothing (Shift) says nothing new.
    QTest::keyClick(euros, Qt::Key_Shift);
    QCOMPARE(notified, QStringList{"333 pesetas"});
    QCOMPARE(announced.size(), Announcer::kQtAnnounces ? 0 : 1);

    // Typing in the other box moves the result there, and the first box no
    // longer speaks of an amount that has gone.
    pesetas->setFocus();
    QTest::keyClick(pesetas, '1');  // 3331 pesetas
    if (Announcer::kQtAnnounces) {
      // Nothing is described, so nothing is said twice.
      QCOMPARE(announced.size(), 0);
      QCOMPARE(notified.last(), QStringLiteral("20,02 euros"));
      return;
    }
    QCOMPARE(pesetas->accessibleDescription(), QStringLiteral("20,02 euros"));
    QCOMPARE(euros->accessibleDescription(), QString());
    QCOMPARE(announced.size(), 3);
    QCOMPARE(announced[1], qMakePair(static_cast<QObject*>(euros), QString()));
    QCOMPARE(announced[2],
             qMakePair(static_cast<QObject*>(pesetas), QStringLiteral("20,02 euros")));
  }

  void readsTheAboutDialogAsDesigned() {
    QWidget owner;
    frmAbout about(&owner);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&about);
    QVERIFY(dialog);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    const QStringList names = ChildNames(*dialog);
    // The word mark reads as two words, not as "P", "esetas", "E", "uros".
    for (const char* name : {"Pesetas", "Euros", "Aceptar", "Símbolo del euro",
                             "Aplicación de conversión", "Freeware", "Autor:  Quorvel"}) {
      QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    }
    for (const char* fragment : {"P", "esetas", "E", "uros"}) {
      QVERIFY2(!names.contains(QString::fromLatin1(fragment)), fragment);
    }
    QCOMPARE(names.size(), 7);

    // Each child knows its place among its siblings.
    for (int i = 0; i < dialog->childCount(); ++i) {
      QCOMPARE(dialog->indexOfChild(dialog->child(i)), i);
      QCOMPARE(dialog->child(i)->parent(), dialog);
    }
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(Child<QLabel>(about, "picIcon"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Símbolo del euro"));
  }

  // Opening the dialog, a screen reader speaks its caption and description:
  // every text of the dialog, in reading order. It would read a text that
  // labels nothing instead, so each text says it labels the dialog.
  void describesTheAboutDialogInReadingOrder() {
    QWidget owner;
    frmAbout about(&owner);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Acerca de Moxula"));
    QCOMPARE(dialog->text(QAccessible::Description),
             QStringLiteral("Símbolo del euro. Pesetas. Euros. Aplicación de conversión. "
                            "Freeware. Autor:  Quorvel"));
    for (int i = 0; i < dialog->childCount(); ++i) {
      QAccessibleInterface* part = dialog->child(i);
      if (part->role() != QAccessible::StaticText) continue;
      const auto relations = part->relations(QAccessible::Labelled);
      QVERIFY2(relations.size() == 1 && relations.first().first->object() == &about,
               qPrintable(part->text(QAccessible::Name)));
    }
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::AccessibilityTest)
#include "accessibility_test.moc"
