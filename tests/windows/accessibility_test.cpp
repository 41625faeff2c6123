// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What assistive technology is told: the result of every conversion in the
// description of the box being typed in, announced as it changes, and the
// About dialog's picture and word mark by name.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "about_dialog.h"
#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::kSpain;

// The description changes Qt announced, in order, for any object.
QList<QPair<QObject*, QString>> announced;

void NoteDescriptionChange(QAccessibleEvent* event) {
  if (event->type() != QAccessible::DescriptionChanged) return;
  const QAccessibleInterface* target = event->accessibleInterface();
  announced.append({event->object(), target ? target->text(QAccessible::Description) : QString()});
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
    QAccessible::installUpdateHandler(&NoteDescriptionChange);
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
    AmountBox* other = Child<AmountBox>(window, box == "Euros" ? "Pesetas" : "Euros");
    typed->setFocus();
    announced.clear();
    QTest::keyClicks(typed, keys);

    QCOMPARE(other->text(), shown);
    QCOMPARE(typed->accessibleDescription(), spoken);
    QCOMPARE(QAccessible::queryAccessibleInterface(typed)->text(QAccessible::Description), spoken);
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last(), qMakePair(static_cast<QObject*>(typed), spoken));
  }

  void announcesOnlyWhatChanged() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    announced.clear();
    QTest::keyClick(euros, '2');
    QCOMPARE(announced.size(), 1);
    // A key that changes nothing (Shift) says nothing new.
    QTest::keyClick(euros, Qt::Key_Shift);
    QCOMPARE(announced.size(), 1);

    // Typing in the other box moves the result there, and the first box no
    // longer speaks of an amount that has gone.
    pesetas->setFocus();
    QTest::keyClick(pesetas, '1');  // 3331 pesetas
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
};

}  // namespace moxula

QTEST_MAIN(moxula::AccessibilityTest)
#include "accessibility_test.moc"
