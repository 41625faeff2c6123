// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The converter window as a Wayland client (the test runs under a headless
// weston, through with-weston): it starts, is shown, and converts as typed.
#include <QApplication>
#include <QtTest>

#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {

class WaylandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(PrepareApplication(*qApp));
  }

  void startsAndConverts() {
    Form1 window(testing::kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Moxula"));
    QCOMPARE(window.centralWidget()->size(), QSize(206, 97));
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window.focusWidget(),
             testing::Child<AmountBox>(window, "Euros"));
    QTest::keyClicks(testing::Child<AmountBox>(window, "Euros"), QStringLiteral("12,5"));
    QCOMPARE(testing::Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("2080"));
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::WaylandTest)
#include "wayland_test.moc"
