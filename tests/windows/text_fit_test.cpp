// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fitting a long text into its box: a result too wide for the box is shown
// whole at the largest smaller size that fits, its start in view past the
// smallest size, at the designed size again once it fits, and at the right
// of the box; what the user types keeps the designed size.

#include <QFontMetricsF>
#include <QtTest>

#include "amount_box.h"
#include "application.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::kSpain;
using testing::OtherBoxName;

// What the user sees of the box's text once painted: whether its first and
// its last character are in view.
struct InView {
  bool first;
  bool last;
};

InView InViewOf(AmountBox& box) {
  box.grab();  // QLineEdit scrolls its text when it paints
  const QRect text = box.textRect();
  return {box.cursorPositionAt(QPoint(text.left(), text.center().y())) == 0,
          box.cursorPositionAt(QPoint(text.right(), text.center().y())) == box.text().size()};
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  void longResultIsShownWholeAtASizeThatFits_data() {
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("smaller");  // than the designed size

    QTest::newRow("euros over the limit") << "Euros"
                                          << "-99999999999"
                                          << "-16638599999834" << true;
    QTest::newRow("largest euros") << "Euros"
                                   << "-5,5e12"
                                   << "-915123000000000" << true;
    QTest::newRow("pesetas over the limit") << "Pesetas"
                                            << "-9e15"
                                            << "-54091089394540,40" << true;
    QTest::newRow("thirteen characters of pesetas") << "Pesetas"
                                                    << "-999999999999"
                                                    << "-6010121043,83" << true;
    QTest::newRow("euro limit") << "Euros"
                                << "99999999"
                                << "16638599834" << false;
    QTest::newRow("peseta limit") << "Pesetas"
                                  << "9999999999"
                                  << "60101210,43" << false;
    QTest::newRow("negative peseta limit") << "Pesetas"
                                           << "-9999999999"
                                           << "-60101210,43" << false;
    QTest::newRow("Sobrepasado") << "Euros"
                                 << "100000000"
                                 << "Sobrepasado" << false;
  }

  void longResultIsShownWholeAtASizeThatFits() {
    QFETCH(QString, typedIn);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, smaller);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* box = Child<AmountBox>(window, OtherBoxName(typedIn));
    const QFont designed = box->font();
    QCOMPARE(designed.pointSizeF(), 13.5);
    QTest::keyClicks(Child<AmountBox>(window, qPrintable(typedIn)), typed);
    QCOMPARE(box->text(), shown);

    // In whole pixels, as the text is drawn.
    const int room = box->textRoom();
    const auto pixels = [&](const QFont& font) {
      return qRound(QFontMetricsF(font).horizontalAdvance(shown));
    };
    const QString size = QString::number(box->font().pointSizeF());
    QVERIFY2(pixels(box->font()) <= room, qPrintable(size));
    QCOMPARE(box->font().pointSizeF() < 13.5, smaller);
    QCOMPARE(box->font().family(), designed.family());
    const InView seen = InViewOf(*box);
    QVERIFY(seen.first);
    QVERIFY(seen.last);
    if (smaller) {
      // The largest size that fits: a quarter point more would not.
      QFont larger = box->font();
      larger.setPointSizeF(larger.pointSizeF() + 0.25);
      QVERIFY2(pixels(larger) > room, qPrintable(size));
      QVERIFY(pixels(designed) > room);
    }

    // The next result that fits is shown at the designed size again.
    QTest::keyClick(Child<AmountBox>(window, qPrintable(typedIn)), Qt::Key_Home);
    QTest::keyClick(Child<AmountBox>(window, qPrintable(typedIn)), Qt::Key_Delete);
    QCOMPARE(box->font(), designed);
  }

  void longResultShortenedByTheUserReturnsToTheDesignedSize() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    const QFont designed = pesetas->font();
    QTest::keyClicks(Child<AmountBox>(window, "Euros"), QStringLiteral("-99999999999"));
    QVERIFY(pesetas->font().pointSizeF() < 13.5);
    pesetas->setFocus();
    QTest::keyClick(pesetas, Qt::Key_End);
    while (qRound(QFontMetricsF(designed).horizontalAdvance(pesetas->text())) >
           pesetas->textRoom()) {
      QVERIFY(pesetas->font().pointSizeF() < 13.5);
      QTest::keyClick(pesetas, Qt::Key_Backspace);
    }
    QCOMPARE(pesetas->font(), designed);
    QVERIFY(InViewOf(*pesetas).first);
  }

  // A font change from outside (the desktop's, through the window) while a
  // long result is shown smaller must not make the smaller size the box's
  // own: the next result that fits would stay small.
  void fontChangeWhileFittedKeepsTheDesignedSize() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    QTest::keyClicks(euros, QStringLiteral("-99999999999"));
    QVERIFY(pesetas->font().pointSizeF() < 13.5);

    QFont changed = window.font();
    changed.setHintingPreference(QFont::PreferNoHinting);
    changed.setStretch(QFont::SemiExpanded);  // wider: the result still does not fit
    window.setFont(changed);
    const qreal fitted = pesetas->font().pointSizeF();
    QTest::keyClick(euros, Qt::Key_Home);
    for (int i = 0; i < 9; ++i) QTest::keyClick(euros, Qt::Key_Delete);  // 999: fits
    const qreal shown = pesetas->font().pointSizeF();
    QVERIFY2(fitted < 13.5, qPrintable(QString::number(fitted)));
    QCOMPARE(shown, 13.5);
  }

  void textTooLongAtTheFloorShowsItsStart() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    const QString text = QStringLiteral("-") + QString(40, QLatin1Char('8'));
    pesetas->showText(text);
    QCOMPARE(pesetas->font().pointSizeF(), 7.0);
    QVERIFY(QFontMetricsF(pesetas->font()).horizontalAdvance(text) > pesetas->textRect().width());
    const InView seen = InViewOf(*pesetas);
    QVERIFY(seen.first);
    QVERIFY(!seen.last);
  }

  // A result stands at the right of its box as every other text does, also
  // where the locale's minus sign starts it with a right-to-left mark.
  void resultsStandAtTheRight_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pesetas");
    QTest::addColumn<QString>("euros");
    QTest::newRow("es negative") << kSpain << "-1000"
                                 << "-6,01";
    QTest::newRow("ar_EG positive") << QLocale(QStringLiteral("ar_EG")) << "1000"
                                    << "\u0666\u066B\u0660\u0661";
    QTest::newRow("ar_EG negative") << QLocale(QStringLiteral("ar_EG")) << "-1000"
                                    << "\u061C-\u0666\u066B\u0660\u0661";
    QTest::newRow("fa_IR negative") << QLocale(QStringLiteral("fa_IR")) << "-1000"
                                    << "\u200E\u2212\u06F6\u066B\u06F0\u06F1";
  }

  void resultsStandAtTheRight() {
    QFETCH(QLocale, locale);
    QFETCH(QString, pesetas);
    QFETCH(QString, euros);
    Form1 window(locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* result = Child<AmountBox>(window, "Euros");
    AmountBox* typed = Child<AmountBox>(window, "Pesetas");
    typed->setFocus();  // and no cursor drawn in the result
    QTest::keyClicks(typed, pesetas);
    QCOMPARE(result->text(), euros);
    const QImage drawn = result->grab().toImage();
    // The middle of the text's line, clear of the frame.
    const QRect text = result->textRect().adjusted(0, 4, 0, -4);
    const QRgb ground = result->palette().color(QPalette::Base).rgb();
    int left = text.right();
    int right = text.left();
    for (int y = text.top(); y <= text.bottom(); ++y) {
      for (int x = text.left(); x <= text.right(); ++x) {
        if (drawn.pixel(x, y) == ground) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    QVERIFY2(left > text.center().x() && right >= text.right() - 8,
             qPrintable(QStringLiteral("ink from %1 to %2 in %3 to %4")
                            .arg(left)
                            .arg(right)
                            .arg(text.left())
                            .arg(text.right())));
  }

  void textTheUserTypesKeepsTheDesignedSize() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    const QFont designed = euros->font();
    QTest::keyClicks(euros, QStringLiteral("99999999999999"));  // as many as may be typed
    QCOMPARE(euros->font(), designed);
    // Wider than the box, it scrolls as in any line edit, keeping the end
    // where the user types in view.
    QVERIFY(QFontMetricsF(designed).horizontalAdvance(euros->text()) > euros->textRect().width());
    const InView seen = InViewOf(*euros);
    QVERIFY(!seen.first);
    QVERIFY(seen.last);
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::TextFitTest)
#include "text_fit_test.moc"
