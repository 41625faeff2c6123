// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Ten thousand random key events and pastes into both boxes of the converter
// window. After every event neither box holds more than the user may type
// into it (past the limit, only the program's last text there, with
// characters taken out), and the other box shows what the conversion rules
// make of the current text (or what it showed, where no key was released).
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QtTest>
#include <array>

#include "amount_box.h"
#include "conversion/rules.h"
#include "converter_window.h"
#include "locale_conventions.h"
#include "window_helpers.h"

namespace moxula {
namespace {

// What can be typed: digits, the separators of several locales, signs, bidi
// marks and exponents, and letters and digits of other scripts, emoji included.
const QStringList kCharacters = {
    "0",      "1",      "2",      "3",      "4",      "5",      "6",      "7",          "8",
    "9",      "0",      "9",      ",",      ".",      ",",      ".",      "'",          "\u2019",
    "\u202F", "\u00A0", " ",      "\t",     "-",      "+",      "e",      "E",          "a",
    "x",      "\u00F1", "\u20AC", "\u03B1", "\u0436", "\u0661", "\u4E2D", "\U0001F600", "\u2212",
    "\u2009", "\u200E", "\u066B", "\u066C", "\u06F1",
};

const std::array<Qt::Key, 6> kEditingKeys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                             Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};

const std::array<Qt::Key, 5> kControlKeys = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z};

QString OddClipboardText(QRandomGenerator& random) {
  switch (random.bounded(6)) {
    case 0:
      return QString(int(random.bounded(1, 5000)), QLatin1Char('9'));  // very long
    case 1:
      return QStringLiteral("1\t2\n3\r4\u00005\u0001");  // control characters
    case 2:
      return QStringLiteral("\u0661\u0662\u066B\u0663 \u4E2D\u6587 \U0001F4B6");  // other scripts
    case 3:
      return QStringLiteral("-1.234,5");
    case 4:
      return QStringLiteral("-99999999999");  // converts to more than a box may take
    default:
      return QString::number(random.bounded(100000)) + QStringLiteral(",5");
  }
}

using testing::Child;

// Whether `part` is `whole` with none, some or all of its characters taken out.
bool IsTakenFrom(const QString& part, const QString& whole) {
  qsizetype next = 0;
  for (const QChar c : whole) {
    if (next < part.size() && part[next] == c) ++next;
  }
  return next == part.size();
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomEventsKeepTheBoxesConsistent_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << quint32(20021);
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << quint32(1999);
  }

  void randomEventsKeepTheBoxesConsistent() {
    QFETCH(QLocale, locale);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const NumberConventions conventions = ConventionsFor(locale);
    Form1 window(locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* euros = Child<AmountBox>(window, "Euros");
    auto* pesetas = Child<AmountBox>(window, "Pesetas");

    QHash<const AmountBox*, QString> programText;  // what a rule last wrote there
    constexpr int kEvents = 10'000;
    for (int event = 0; event < kEvents; ++event) {
      const bool intoEuros = random.bounded(2u) == 0;
      AmountBox* box = intoEuros ? euros : pesetas;
      AmountBox* other = intoEuros ? pesetas : euros;
      box->setFocus();
      const QString otherBefore = other->text();
      const Currency resultadoBefore = window.resultado();
      bool released = true;

      const quint32 kind = random.bounded(100u);
      QString what;
      if (kind < 55) {
        what = kCharacters[int(random.bounded(quint32(kCharacters.size())))];
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, what, Qt::NoModifier);
      } else if (kind < 80) {
        const Qt::Key key = kEditingKeys[random.bounded(quint32(kEditingKeys.size()))];
        what = QKeySequence(key).toString();
        QTest::keyClick(box, key);
      } else if (kind < 92) {
        const Qt::Key key = kControlKeys[random.bounded(quint32(kControlKeys.size()))];
        what = QStringLiteral("Ctrl+") + QChar(key);
        QTest::keyClick(box, key, Qt::ControlModifier);
      } else if (kind < 97) {
        QApplication::clipboard()->setText(OddClipboardText(random));
        what = QStringLiteral("Ctrl+V of odd text");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      } else {
        QApplication::clipboard()->setText(OddClipboardText(random));
        what = QStringLiteral("paste without a key");
        box->paste();
        released = false;
      }

      const QString context = QStringLiteral("event %1 (%2) into %3, seed %4")
                                  .arg(event)
                                  .arg(what, box->objectName())
                                  .arg(seed);
      QVERIFY2(
          box->text().size() <= box->typingLimit() || IsTakenFrom(box->text(), programText[box]),
          qPrintable(context + QStringLiteral(": ") + box->text()));

      if (!released) {
        QVERIFY2(other->text() == otherBefore, qPrintable(context));
        continue;
      }
      ConverterState state{euros->text().toStdString(), pesetas->text().toStdString(),
                           resultadoBefore};
      std::string& expected = intoEuros ? state.pesetas : state.euros;
      expected = otherBefore.toStdString();
      const OtherBox change = intoEuros ? Euros_KeyUp(state, conventions, 0, 0)
                                        : Pesetas_KeyUp(state, conventions, 0, 0);
      QVERIFY2(other->text() == QString::fromStdString(expected),
               qPrintable(context + QStringLiteral(": ") + other->text()));
      if (change == OtherBox::kRewritten) programText[other] = other->text();
      QVERIFY2(window.resultado() == state.resultado, qPrintable(context));
    }
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::MonkeyTest)
#include "monkey_test.moc"
