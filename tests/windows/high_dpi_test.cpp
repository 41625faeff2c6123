// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows on a screen of two device pixels to the logical one (the test
// runs with QT_SCALE_FACTOR=2): the same logical layout, and the About
// picture drawn from its 64-pixel image rather than the 32-pixel one blown up.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QtTest>

#include "about_dialog.h"
#include "amount_box.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareApplication(*qApp));
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
  }

  void drawsThePictureFromItsDoubleSizeImage() {
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto* picture = testing::Child<QLabel>(about, "picIcon");
    QCOMPARE(picture->geometry(), QRect(8, 8, 32, 32));  // logical pixels, as designed
    const QPixmap drawn = picture->pixmap();
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    QCOMPARE(drawn.size(), QSize(64, 64));
    const QImage expected = QImageReader(QStringLiteral(":/euro-32@2x.png"))
                                .read()
                                .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32), expected);

    // On screen too: the grabbed dialog holds the image's own pixels, edges
    // and all, where a scaled 32-pixel picture would have only two colours.
    const QImage grabbed = about.grab().toImage();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    QSet<QRgb> greys;
    for (int y = 16; y < 80; ++y) {
      for (int x = 16; x < 80; ++x) greys.insert(grabbed.pixel(x, y));
    }
    QVERIFY2(greys.size() > 4, "the picture is not antialiased at twice the size");
  }

  void keepsTheLogicalLayout() {
    Form1 window(testing::kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->size(), QSize(206, 97));
    QCOMPARE(testing::Child<AmountBox>(window, "Euros")->geometry(), QRect(8, 8, 137, 33));
    QCOMPARE(window.grab().toImage().size(), window.size() * 2);
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::HighDpiTest)
#include "high_dpi_test.moc"
