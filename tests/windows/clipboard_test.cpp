// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Amounts as other programs put them on the clipboard, pasted every way a
// user pastes: Ctrl+V, Shift+Insert, the middle button, Ctrl+Shift+Insert,
// "Pegar" in the context menu, and a drop. Run on an X11 display (Xvfb),
// where the middle button and Ctrl+Shift+Insert paste the primary selection.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {

using testing::Child;
using testing::kPasteWays;
using testing::kSpain;
using testing::OtherBoxName;
using testing::PasteBy;

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareApplication(*qApp));
    QVERIFY2(QApplication::clipboard()->supportsSelection(), "no primary selection here");
  }

  // Each text goes into the box named, emptied after a key had converted
  // (so the other box shows "0"), in a Spanish window.
  void pastedAmountsConvert_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>(
        "shown");  // in the box after the paste; empty: refused, with the bell
    QTest::addColumn<QString>("other");  // in the other box

    // A spreadsheet's currency format, and its negative in parentheses.
    QTest::newRow("Calc, euros") << "Euros"
                                 << "1.234,56 \u20AC"
                                 << "1.234,56"
                                 << "205414";
    QTest::newRow("Calc, negative") << "Euros"
                                    << "(1.234,56)"
                                    << "-1.234,56"
                                    << "-205414";
    // A browser's copy of a web page's amounts.
    QTest::newRow("browser, space-grouped") << "Euros"
                                            << "1 234,56 \u20AC"
                                            << "1 234,56"
                                            << "205414";
    QTest::newRow("browser, EUR") << "Euros"
                                  << "12,50 EUR"
                                  << "12,50"
                                  << "2080";
    QTest::newRow("browser, sign first") << "Euros"
                                         << "\u20AC1.234,56"
                                         << "1.234,56"
                                         << "205414";
    QTest::newRow("browser, ptas") << "Pesetas"
                                   << "1.000 ptas"
                                   << "1.000"
                                   << "6,01";
    // A terminal's line, with its line break.
    QTest::newRow("terminal line") << "Euros"
                                   << "1.234,56\n"
                                   << "1.234,56"
                                   << "205414";
    // Every other cleaning, and the cleanings together.
    QTest::newRow("blank after the sign") << "Euros"
                                          << "- 1.234,56"
                                          << "-1.234,56"
                                          << "-205414";
    QTest::newRow("no-break space after the sign") << "Euros"
                                                   << "-\u00A01.234,56"
                                                   << "-1.234,56"
                                                   << "-205414";
    QTest::newRow("parentheses and sign") << "Euros"
                                          << "(1.234,56 \u20AC)"
                                          << "-1.234,56"
                                          << "-205414";
    QTest::newRow("minus and sign") << "Euros"
                                    << "-1.234,56 \u20AC"
                                    << "-1.234,56"
                                    << "-205414";
    QTest::newRow("Pts.") << "Pesetas"
                          << "1.000 Pts."
                          << "1.000"
                          << "6,01";
    QTest::newRow("peseta sign") << "Pesetas"
                                 << "\u20A7 1.000"
                                 << "1.000"
                                 << "6,01";
    QTest::newRow("long only with its groups") << "Pesetas"
                                               << "123.456.789,50"
                                               << "123456789,50"
                                               << "741990,25";
    // A mark of the other currency stays, and the amount is no number here.
    QTest::newRow("ptas into Euros") << "Euros"
                                     << "1.000 ptas"
                                     << "1.000 ptas"
                                     << "0";
    QTest::newRow("euro sign into Pts.") << "Pesetas"
                                         << "12,50 \u20AC"
                                         << "12,50 \u20AC"
                                         << "0";
    // Refused whole, with the bell.
    QTest::newRow("copied column") << "Euros"
                                   << "1234,56\n100\n7\n"
                                   << ""
                                   << "0";
    QTest::newRow("control character") << "Euros"
                                       << "12\t5"
                                       << ""
                                       << "0";
    QTest::newRow("too long") << "Pesetas"
                              << "12345678901234"
                              << ""
                              << "0";
  }

  void pastedAmountsConvert() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    const bool refused = shown.isEmpty();
    for (const QString& way : kPasteWays) {
      Form1 window(kSpain);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      AmountBox* into = Child<AmountBox>(window, qPrintable(box));
      AmountBox* otherBox = Child<AmountBox>(window, OtherBoxName(box));
      into->setFocus();
      QTest::keyClick(into, '7');
      QTest::keyClick(into, Qt::Key_Backspace);
      QCOMPARE(otherBox->text(), QStringLiteral("0"));
      QSignalSpy bell(into, &AmountBox::pasteRefused);
      QVERIFY2(PasteBy(way, into, pasted), qPrintable(way));
      const QString context = QStringLiteral("by ") + way + QStringLiteral(": ");
      QVERIFY2(into->text() == shown, qPrintable(context + into->text()));
      QVERIFY2(otherBox->text() == other, qPrintable(context + otherBox->text()));
      QVERIFY2(bell.count() == (refused ? 1 : 0), qPrintable(context));
    }
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::ClipboardTest)
#include "clipboard_test.moc"
