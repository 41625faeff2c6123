// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "about_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include <unistd.h>

#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "fonts.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::FirstInstalledFamily;
using testing::kSpain;
using testing::OpenAbout;

// The process's resident memory, from Linux's /proc.
qint64 ResidentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  void opensModallyAndClosesEachWay_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");  // Aceptar accepts; the close box rejects
    QTest::newRow("click on Aceptar") << "click" << int(QDialog::Accepted);
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
    QTest::newRow("Escape") << "escape" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
  }

  void opensModallyAndClosesEachWay() {
    QFETCH(QString, way);
    QFETCH(int, result);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(Child<AmountBox>(window, "Euros"), '2');

    for (int opening = 1; opening <= 2; ++opening) {
      QString caption;
      bool modal = false;
      bool ownFocus = false;
      bool transient = false;
      bool isAbout = false;
      QString eurosWhileOpen;
      int finished = -2;
      const bool closed = OpenAbout(window, [&](QDialog& about) {
        isAbout = qobject_cast<frmAbout*>(&about) != nullptr;
        caption = about.windowTitle();
        modal = about.isModal() && about.isVisible();
        transient = about.parentWidget() == &window;
        ownFocus = about.focusWidget() == Child<QPushButton>(about, "cmdOK");
        // Typing at the converter window goes nowhere while the dialog is open.
        QTest::keyClick(window.windowHandle(), Qt::Key_7);
        eurosWhileOpen = Child<AmountBox>(window, "Euros")->text();
        QObject::connect(&about, &QDialog::finished, [&](int code) { finished = code; });
        auto* aceptar = Child<QPushButton>(about, "cmdOK");
        if (way == "click") QTest::mouseClick(aceptar, Qt::LeftButton);
        if (way == "enter") QTest::keyClick(about.focusWidget(), Qt::Key_Return);
        if (way == "escape") QTest::keyClick(about.focusWidget(), Qt::Key_Escape);
        if (way == "close") about.windowHandle()->close();
      });
      QVERIFY2(closed, qPrintable(QStringLiteral("opening %1 did not close").arg(opening)));
      QVERIFY(isAbout);
      QCOMPARE(caption, QStringLiteral("Acerca de Moxula"));
      QVERIFY(modal);
      QVERIFY(transient);
      QVERIFY(ownFocus);
      QCOMPARE(eurosWhileOpen, QStringLiteral("2"));
      QCOMPARE(finished, result);
      QVERIFY(window.findChildren<frmAbout*>().isEmpty());
      QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QStringLiteral("2"));
      QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("333"));
    }

    // With the dialog gone, the same typing reaches the converter window again.
    QTest::keyClick(window.windowHandle(), Qt::Key_7);
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QStringLiteral("27"));
  }

  void aThousandOpeningsLeaveNothingBehind() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto openAndClose = [&] {
      return OpenAbout(window, [](QDialog& about) { Child<QPushButton>(about, "cmdOK")->click(); });
    };
    // The first openings load fonts and pictures that Qt keeps for good.
    for (int opening = 0; opening < 20; ++opening) QVERIFY(openAndClose());
    const qsizetype widgets = QApplication::allWidgets().size();
    const qint64 before = ResidentBytes();

    for (int opening = 0; opening < 1000; ++opening) QVERIFY(openAndClose());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const qint64 after = ResidentBytes();
    qInfo("resident memory before %lld KiB, after a thousand openings %lld KiB", before / 1024,
          after / 1024);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
#ifndef MOXULA_SANITIZED
    // AddressSanitizer keeps freed memory in quarantine, so only a plain
    // build can tell growth; allocators keep some slack, a leak grows on.
    QVERIFY2(after - before < 512 * 1024, "memory grew with the openings");
#endif
  }

  void showsItsTextsInTheirFaces() {
    QWidget owner;
    frmAbout about(&owner);
    const struct {
      const char* name;
      const char* text;
      const QStringList& families;  // the designed face first
    } labels[] = {
        {"Label2(0)", "P", ExtraBoldSerifFamilies()},
        {"L12(1)", "esetas", SerifFamilies()},
        {"Label2(1)", "E", ExtraBoldSerifFamilies()},
        {"L14(0)", "uros", SerifFamilies()},
        {"lblTitle", "Aplicación de conversión", SansSerifFamilies()},
        {"Label2(2)", "Freeware", SansSerifFamilies()},
        {"lblDescription", "Autor:  Quorvel", SerifFamilies()},
    };
    for (const auto& [name, text, families] : labels) {
      const auto* label = Child<QLabel>(about, name);
      QCOMPARE(label->text(), QString::fromUtf8(text));
      // The designed face where installed, else the first installed stand-in.
      QVERIFY2(!FirstInstalledFamily(families).isEmpty(), name);
      QCOMPARE(label->fontInfo().family(), FirstInstalledFamily(families));
    }
    QVERIFY(QFontInfo(Child<QLabel>(about, "Label2(0)")->font()).bold());
    QVERIFY(QFontInfo(Child<QLabel>(about, "lblDescription")->font()).italic());
    QCOMPARE(Child<QPushButton>(about, "cmdOK")->text(), QStringLiteral("Aceptar"));
    QVERIFY(Child<QPushButton>(about, "cmdOK")->isDefault());

    const auto* picture = Child<QLabel>(about, "picIcon");
    QCOMPARE(picture->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!picture->pixmap().isNull());
  }

  // Every control inside the dialog's client area, but the capital P of the
  // logo, designed to reach a pixel past its top (-15 twips, in pixels at 96
  // dots per inch): the one control where a conversion of negative twips
  // shows, so its place is checked exactly. The logo's capitals lie over the
  // rest of their words by design, and lblTitle over Label2(2): controls may
  // overlap.
  void placesEachControlAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("outside");  // where designed outside; null: inside
    for (const char* name : {"picIcon", "cmdOK", "Label2(0)", "L12(1)", "Label2(1)", "L14(0)",
                             "lblTitle", "Label2(2)", "lblDescription"}) {
      const QRect outside = qstrcmp(name, "Label2(0)") == 0 ? QRect(47, -1, 17, 25) : QRect();
      QTest::newRow(name) << QString::fromLatin1(name) << outside;
    }
  }

  void placesEachControlAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, outside);
    QWidget owner;
    frmAbout about(&owner);
    QCOMPARE(about.size(), QSize(149, 131));
    const QRect geometry = Child<QWidget>(about, qPrintable(name))->geometry();
    if (outside.isNull()) {
      QCOMPARE(geometry.intersected(about.rect()), geometry);  // all of it inside
    } else {
      QCOMPARE(geometry, outside);
    }
  }

  void hasAFixedFrameWithOnlyACloseBox() {
    QWidget owner;
    frmAbout about(&owner);
    QCOMPARE(about.minimumSize(), QSize(149, 131));
    QCOMPARE(about.maximumSize(), QSize(149, 131));
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  // The grey line one pixel high, the white one under it from a pixel
  // further right, both to the same end.
  void drawsAnEtchedRuleAboveTheButton() {
    QWidget owner;
    frmAbout about(&owner);
    const QImage image = about.grab().toImage();
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb face = about.palette().color(about.backgroundRole()).rgb();
    const struct {
      QPoint at;
      QRgb colour;
    } pixels[] = {
        {{5, 100}, face},   {{6, 100}, grey}, {{75, 100}, grey}, {{143, 100}, grey},
        {{144, 100}, face}, {{6, 101}, face}, {{7, 101}, white}, {{143, 101}, white},
        {{144, 101}, face}, {{75, 99}, face}, {{75, 102}, face},
    };
    for (const auto& [at, colour] : pixels) {
      const QByteArray where = QByteArray::number(at.x()) + ", " + QByteArray::number(at.y());
      QVERIFY2(image.pixel(at) == colour, where.constData());
    }
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::AboutDialogTest)
#include "about_dialog_test.moc"
