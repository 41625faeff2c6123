// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The windows on a screen of two device pixels to the logical one (the test
// runs with QT_SCALE_FACTOR=2): the same logical layout, the About picture
// drawn from its 64-pixel image rather than the 32-pixel one blown up, and
// window icons up to 256 pixels.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QtTest>

#include "about_dialog.h"
#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

QImage Scaled(const char* path, int size) {
  return QImageReader(QString::fromLatin1(path))
      .read()
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The sum of the differences of two images of one size, channel by channel.
qint64 Difference(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  qint64 sum = 0;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      const QRgb p = left.pixel(x, y);
      const QRgb q = right.pixel(x, y);
      sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) +
             qAbs(qAlpha(p) - qAlpha(q));
    }
  }
  return sum;
}

}  // namespace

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

  void givesTheWindowSystemIconsForTheDevicePixels() {
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256}) QVERIFY(sizes.contains(QSize(size, size)));
    // A 48-pixel icon at twice the pixels is drawn from the 128-pixel image,
    // not blown up from the 48-pixel one: it is far nearer the first scaled to
    // 96 pixels than the second (Qt scales in its own way, so not exactly).
    const QImage drawn = QApplication::windowIcon().pixmap(48).toImage();
    QCOMPARE(drawn.size(), QSize(96, 96));
    const qint64 fromLarge = Difference(drawn, Scaled(":/moxula-128.png", 96));
    const qint64 blownUp = Difference(drawn, Scaled(":/moxula-48.png", 96));
    QVERIFY2(fromLarge * 5 < blownUp,
             qPrintable(QStringLiteral("%1 against %2").arg(fromLarge).arg(blownUp)));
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
