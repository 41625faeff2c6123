// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "converter_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "amount_box.h"
#include "application.h"
#include "fonts.h"
#include "locale_conventions.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::Drop;
using testing::FirstInstalledFamily;
using testing::kSpain;
using testing::OpenAbout;
using testing::OtherBoxName;
using testing::RunEventLoop;

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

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

// A key as the window system delivers it: to whichever widget has the focus
// when the event arrives, so that a press and its release can reach two
// different boxes.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

Key KeyNamed(const QString& name) {
  if (name == "Tab") return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
  if (name == "Shift+Tab") return {Qt::Key_Backtab, Qt::ShiftModifier, QString()};
  if (name == "Shift") return {Qt::Key_Shift, Qt::NoModifier, QString()};
  if (name == "Escape") return {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
  if (name == "Return") return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
  if (name == "Left") return {Qt::Key_Left, Qt::NoModifier, QString()};
  if (name == "Alt") return {Qt::Key_Alt, Qt::NoModifier, QString()};
  if (name == "F10") return {Qt::Key_F10, Qt::NoModifier, QString()};
  if (name.size() == 1 && name[0].isDigit()) {
    return {Qt::Key(Qt::Key_0 + name[0].digitValue()), Qt::NoModifier, name};
  }
  return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

void SendKey(QWindow* window, QEvent::Type type, const Key& key, bool autoRepeat = false) {
  qt_handleKeyEvent(window, type, key.key, key.modifiers, key.text, autoRepeat);
}

// Opens the About dialog and presses `key` in it, which closes it; returns
// once the dialog has closed. False if it was still open five seconds later.
bool PressInAbout(const Form1& window, const Key& key) {
  return OpenAbout(window,
                   [&](QDialog& about) { SendKey(about.windowHandle(), QEvent::KeyPress, key); });
}

}  // namespace

class ConverterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

  void opensEmptyWithTheFocusInEuros() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Moxula"));
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QString());
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QString());
    QCOMPARE(window.resultado(), Currency{});
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
  }

  void speaksSpanishAndShowsItsIcon() {
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Pegar"));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int size : {16, 32, 48}) QVERIFY(sizes.contains(QSize(size, size)));
  }

  void menuBarHoldsTheTwoCommands() {
    Form1 window(kSpain);
    const QList<QAction*> commands = window.menuBar()->actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0], Child<QAction>(window, "parasalir"));
    QCOMPARE(commands[0]->text(), QStringLiteral("Salir"));
    QCOMPARE(commands[1], Child<QAction>(window, "Autor"));
    QCOMPARE(commands[1]->text(), QStringLiteral("Acerca de..."));
    for (QAction* command : commands) {
      QVERIFY(!command->menu());
      QVERIFY(command->shortcut().isEmpty());
    }
  }

  void labelsNameTheBoxesInTheRightFaces() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));  // the faces are in place by then
    const auto* euros = Child<QLabel>(window, "E");
    const auto* pesetas = Child<QLabel>(window, "P");
    QCOMPARE(euros->text(), QStringLiteral("Euros"));
    QCOMPARE(pesetas->text(), QStringLiteral("Pts."));
    QCOMPARE(euros->buddy(), Child<AmountBox>(window, "Euros"));
    QCOMPARE(pesetas->buddy(), Child<AmountBox>(window, "Pesetas"));
    QCOMPARE(Child<AmountBox>(window, "Euros")->accessibleName(), QStringLiteral("Euros"));
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->accessibleName(), QStringLiteral("Pesetas"));
    // The designed faces where installed, else the first installed of their
    // metric-compatible stand-ins, never a face of another kind.
    QCOMPARE(SerifFamilies().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(SansSerifFamilies().value(0), QStringLiteral("MS Sans Serif"));
    const QWidget* box = Child<AmountBox>(window, "Euros");
    for (const auto& [control, families] :
         {std::pair{static_cast<const QWidget*>(euros), SerifFamilies()},
          std::pair{static_cast<const QWidget*>(pesetas), SerifFamilies()},
          std::pair{box, SansSerifFamilies()}}) {
      QVERIFY(!FirstInstalledFamily(families).isEmpty());
      QCOMPARE(control->fontInfo().family(), FirstInstalledFamily(families));
    }
    QVERIFY(euros->fontInfo().bold());
  }

  void convertsKeyByKey_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");  // in the other box after each key

    QTest::newRow("es euros 1,5") << kSpain << "Euros"
                                  << "1,5" << QStringList{"166", "166", "250"};
    QTest::newRow("es euros point refused") << kSpain << "Euros"
                                            << "12.5" << QStringList{"166", "1997", "0", "0"};
    QTest::newRow("es euros -0,5") << kSpain << "Euros"
                                   << "-0,5" << QStringList{"0", "", "", "-83"};
    QTest::newRow("en euros 12.5") << kUnitedStates << "Euros"
                                   << "12.5" << QStringList{"166", "1997", "1997", "2080"};
    QTest::newRow("en_IN euros 1,00,000")
        << QLocale(QStringLiteral("en_IN")) << "Euros"
        << "1,00,000" << QStringList{"166", "0", "0", "0", "0", "0", "0", "16638600"};
    QTest::newRow("es pesetas 94") << kSpain << "Pesetas"
                                   << "94" << QStringList{"0,05", "0,57"};
    QTest::newRow("es pesetas 166.386")
        << kSpain << "Pesetas"
        << "166.386" << QStringList{"0,01", "0,10", "1,00", "0", "0", "0", "1000,00"};
    QTest::newRow("en pesetas 1,000") << kUnitedStates << "Pesetas"
                                      << "1,000" << QStringList{"0.01", "0", "0", "0", "6.01"};
  }

  void convertsKeyByKey() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    Form1 window(locale);
    window.show();
    AmountBox* typed = Child<AmountBox>(window, qPrintable(box));
    AmountBox* other = Child<AmountBox>(window, OtherBoxName(box));
    for (qsizetype i = 0; i < keys.size(); ++i) {
      QTest::keyClick(typed, keys[i].toLatin1());
      QCOMPARE(other->text(), shown[i]);
    }
    // Rewriting the other box never ran the other rule back.
    QCOMPARE(typed->text(), keys);
  }

  void emptyingTheBoxShowsZero() {
    Form1 window(kSpain);
    window.show();
    QTest::keyClick(Child<AmountBox>(window, "Euros"), '2');
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("333"));
    QCOMPARE(window.resultado(), Currency{3'327'720});
    QTest::keyClick(Child<AmountBox>(window, "Euros"), Qt::Key_Backspace);
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), QString());
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("0"));
  }

  void refusesTypingPastTheLimit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("full");  // as many characters as may be typed
    QTest::newRow("Euros") << "Euros"
                           << "999999999999,9";
    QTest::newRow("Pesetas") << "Pesetas"
                             << "1111111111111";
  }

  void refusesTypingPastTheLimit() {
    QFETCH(QString, box);
    QFETCH(QString, full);
    Form1 window(kSpain);
    window.show();
    AmountBox* typed = Child<AmountBox>(window, qPrintable(box));
    AmountBox* other = Child<AmountBox>(window, OtherBoxName(box));
    QTest::keyClicks(typed, full);
    QCOMPARE(typed->text(), full);

    other->setText(QStringLiteral("borrado"));
    QTest::keyClick(typed, '1');
    QCOMPARE(typed->text(), full);
    // The refused key's release still converted the unchanged text.
    QCOMPARE(other->text(), QStringLiteral("Sobrepasado"));
  }

  void showsALongResultWholeAndLetsItBeShortened() {
    Form1 window(kSpain);
    window.show();
    QTest::keyClicks(Child<AmountBox>(window, "Euros"), QStringLiteral("-99999999999"));
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    QCOMPARE(pesetas->text(), QStringLiteral("-16638599999834"));  // 15 characters

    // Past the limit the user can take characters out, undo and redo, but
    // cannot add any.
    pesetas->setFocus();
    QTest::keyClick(pesetas, Qt::Key_End);
    QTest::keyClick(pesetas, '5');
    QCOMPARE(pesetas->text(), QStringLiteral("-16638599999834"));
    QTest::keyClick(pesetas, Qt::Key_Backspace);
    QCOMPARE(pesetas->text(), QStringLiteral("-1663859999983"));
    QTest::keyClick(pesetas, '5');
    QCOMPARE(pesetas->text(), QStringLiteral("-1663859999983"));
    QTest::keyClick(pesetas, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pesetas->text(), QStringLiteral("-16638599999834"));
    QTest::keyClick(pesetas, '5');
    QCOMPARE(pesetas->text(), QStringLiteral("-16638599999834"));

    // Once within the limit, typing works up to it again.
    for (int i = 0; i < 3; ++i) QTest::keyClick(pesetas, Qt::Key_Backspace);
    QTest::keyClick(pesetas, '7');
    QCOMPARE(pesetas->text(), QStringLiteral("-166385999997"));
    QTest::keyClick(pesetas, '7');
    QCOMPARE(pesetas->text(), QStringLiteral("-166385999997"));
  }

  // Steps into one box: "type TEXT", "key KEYS" (as Qt names them),
  // "undo", "redo" and "paste TEXT" (with the keys).
  void longResultAllowsOnlyDeletingUndoAndRedo_data() {
    QTest::addColumn<QString>("typedIn");  // the other box, typed into first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");  // what the rule wrote into `box`
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");  // what `box` holds afterwards

    const auto pesetas = [](const char* name) -> QTestData& {
      return QTest::newRow(name) << "Euros"
                                 << "-99999999999"
                                 << "Pesetas"
                                 << "-16638599999834";
    };
    pesetas("emptied, then typed again")
        << QStringList{"key Ctrl+A", "key Backspace", "type -16638599999834"} << "-166385999998";
    pesetas("emptied, then pasted again")
        << QStringList{"key Ctrl+A", "key Backspace", "paste 16638599999834"} << "";
    pesetas("pasted over the whole text")
        << QStringList{"key Ctrl+A", "paste 16638599999834"} << "-16638599999834";
    pesetas("a deleted character typed back")
        << QStringList{"key End", "key Backspace", "type 4"} << "-1663859999983";
    pesetas("undo and redo while longer than the limit")
        << QStringList{"key End", "key Backspace", "undo", "redo", "undo", "type 5"}
        << "-16638599999834";
    pesetas("deleted into the limit, then undone")
        << QStringList{"key End", "key Backspace", "key Backspace", "undo", "type 5"}
        << "-166385999998";
    pesetas("replaced by a typed amount")
        << QStringList{"key Ctrl+A", "type 12345678901234"} << "1234567890123";
    QTest::newRow("Euros emptied, then typed again")
        << "Pesetas"
        << "-9e15"
        << "Euros"
        << "-54091089394540,40"
        << QStringList{"key Ctrl+A", "key Delete", "type -54091089394540,40"} << "-5409108939454";
  }

  void longResultAllowsOnlyDeletingUndoAndRedo() {
    QFETCH(QString, typedIn);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    Form1 window(kSpain);
    window.show();
    QTest::keyClicks(Child<AmountBox>(window, qPrintable(typedIn)), typed);
    AmountBox* edited = Child<AmountBox>(window, qPrintable(box));
    QCOMPARE(edited->text(), shown);
    edited->setFocus();
    for (const QString& step : steps) {
      const QString action = step.section(' ', 0, 0);
      const QString what = step.section(' ', 1);
      if (action == "type") {
        QTest::keyClicks(edited, what);
      } else if (action == "key") {
        const QKeyCombination key = QKeySequence(what)[0];
        QTest::keyClick(edited, key.key(), key.keyboardModifiers());
      } else if (action == "undo" || action == "redo") {
        const QKeyCombination key =
            QKeySequence::keyBindings(action == "undo" ? QKeySequence::Undo : QKeySequence::Redo)
                .first()[0];
        QTest::keyClick(edited, key.key(), key.keyboardModifiers());
      } else if (action == "paste") {
        QApplication::clipboard()->setText(what);
        QTest::keyClick(edited, Qt::Key_V, Qt::ControlModifier);
      } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
      }
    }
    QCOMPARE(edited->text(), text);
  }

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

  void pastingWithKeysConvertsOnRelease() {
    Form1 window(kSpain);
    window.show();
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    QApplication::clipboard()->setText(QStringLiteral("12,5"));
    QTest::keyClick(euros, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(euros->text(), QStringLiteral("12,5"));
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("2080"));

    // A paste that would not fit is refused whole: part of a number is
    // another number.
    QApplication::clipboard()->setText(QStringLiteral("1234567890,123"));
    QTest::keyClick(euros, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(euros->text(), QStringLiteral("12,5"));
  }

  // Each text goes into Euros every way but the middle click (which the
  // offscreen platform lacks, and the clipboard test tries on X11): over
  // "7" selected whole, or dropped into the box emptied. Either converts the
  // result at once, a key combination on its release.
  void pastesAndDropsAreCleaned_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("euros");  // empty: nothing goes in
    QTest::addColumn<QString>("pesetas");

    QTest::newRow("line break after") << "12,5\n"
                                      << "12,5"
                                      << "2080";
    QTest::newRow("CR LF after") << "12,5\r\n"
                                 << "12,5"
                                 << "2080";
    QTest::newRow("line break before") << "\n12,5"
                                       << "12,5"
                                       << "2080";
    QTest::newRow("LRM before") << "\u200E12,5"
                                << "12,5"
                                << "2080";
    QTest::newRow("RLM after") << "12,5\u200F"
                               << "12,5"
                               << "2080";
    QTest::newRow("no-break space before") << "\u00A012,5"
                                           << "12,5"
                                           << "2080";
    QTest::newRow("tabs, spaces and ideographic space") << " \t12,5 \u3000"
                                                        << "12,5"
                                                        << "2080";
    QTest::newRow("NEL after") << "12,5\u0085"
                               << "12,5"
                               << "2080";
    QTest::newRow("marks inside") << "1\u200B2\u200C,\u200D5\uFEFF"
                                  << "12,5"
                                  << "2080";
    QTest::newRow("isolates around") << "\u2066-12,5\u2069"
                                     << "-12,5"
                                     << "-2080";
    QTest::newRow("ALM, LRE-less marks") << "\u061C12,5\u2067\u2068"
                                         << "12,5"
                                         << "2080";
    QTest::newRow("marks hiding a line break") << "12,5\u200E\n\u200F"
                                               << "12,5"
                                               << "2080";
    QTest::newRow("fits once cleaned") << " 1234567890,12\r\n"
                                       << "1234567890,12"
                                       << "Sobrepasado";
    QTest::newRow("too long once cleaned") << "\u200E1234567890,1234\n"
                                           << ""
                                           << "1165";
    QTest::newRow("line break inside") << "12\n5"
                                       << ""
                                       << "1165";
    QTest::newRow("line separator inside") << "12\u20285"
                                           << ""
                                           << "1165";
    QTest::newRow("tab inside") << "12\t5"
                                << ""
                                << "1165";
    QTest::newRow("NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral("5") << ""
                         << "1165";
    QTest::newRow("ESC before") << "\x1b"
                                   "12"
                                << ""
                                << "1165";
    QTest::newRow("BEL after") << "12\a"
                               << ""
                               << "1165";
    QTest::newRow("DEL") << "12\x7f"
                         << ""
                         << "1165";
    QTest::newRow("C1 control") << "\u009B12"
                                << ""
                                << "1165";
    QTest::newRow("nothing left") << "\n \u200B\r\n"
                                  << ""
                                  << "1165";
  }

  void pastesAndDropsAreCleaned() {
    QFETCH(QString, pasted);
    QFETCH(QString, euros);
    QFETCH(QString, pesetas);
    const bool refused = euros.isEmpty();
    // Nothing left once cleaned is no refusal: the box takes no text, as
    // from an empty clipboard, and the bell stays silent.
    const bool rings = refused && qstrcmp(QTest::currentDataTag(), "nothing left") != 0;
    for (const QString& way : testing::kPasteWays) {
      if (way == "middle click") continue;
      Form1 window(kSpain);
      window.show();
      AmountBox* box = Child<AmountBox>(window, "Euros");
      QTest::keyClick(box, '7');
      const bool drop = way == "drop";
      if (drop) QTest::keyClick(box, Qt::Key_Backspace);
      box->selectAll();
      const QString before = box->text();
      const QString shownBefore = Child<AmountBox>(window, "Pesetas")->text();
      QSignalSpy bell(box, &AmountBox::pasteRefused);
      QVERIFY(testing::PasteBy(way, box, pasted));
      const QString context = QStringLiteral("by ") + way;
      QVERIFY2(box->text() == (refused ? before : euros),
               qPrintable(context + QStringLiteral(": ") + box->text()));
      // A refused paste leaves the box as it was, its selection too.
      if (refused && !drop) QVERIFY2(box->hasSelectedText(), qPrintable(context));
      // The key combination's release converts the unchanged text again.
      const QString converted = !refused ? pesetas : shownBefore;
      QVERIFY2(
          Child<AmountBox>(window, "Pesetas")->text() == converted,
          qPrintable(context + QStringLiteral(": ") + Child<AmountBox>(window, "Pesetas")->text()));
      QVERIFY2(bell.count() == (rings ? 1 : 0), qPrintable(context));
    }
  }

  void undoTakesBackOnlyThePaste() {
    Form1 window(kSpain);
    window.show();
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    QTest::keyClicks(euros, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral(",5\n"));
    QTest::keyClick(euros, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(euros, QStringLiteral("0"));
    QCOMPARE(euros->text(), QStringLiteral("12,50"));
    QTest::keyClick(euros, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(euros->text(), QStringLiteral("12,5"));
    QTest::keyClick(euros, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(euros->text(), QStringLiteral("12"));
  }

  // Each of the context menu's commands that change the text, chosen with
  // the mouse or from the keyboard, converts at once and once: the Return
  // that chose it, released in the box, is not the box's key. The box holds
  // "12", then ",5" pasted with Ctrl+V, and "2" on the clipboard.
  void menuCommandsConvertAtOnce_data() {
    QTest::addColumn<QStringList>("commands");  // untranslated, as QLineEdit names them
    QTest::addColumn<int>("selectFrom");        // -1: no selection
    QTest::addColumn<QStringList>("euros");     // after each command
    QTest::addColumn<QStringList>("pesetas");
    QTest::newRow("Deshacer, Rehacer") << QStringList{"&Undo", "&Redo"} << -1
                                       << QStringList{"12", "12,5"} << QStringList{"1997", "2080"};
    QTest::newRow("Cortar") << QStringList{"Cu&t"} << 0 << QStringList{""} << QStringList{"0"};
    QTest::newRow("Borrar") << QStringList{"Delete"} << 3 << QStringList{"12,"}
                            << QStringList{"1997"};
    QTest::newRow("Pegar") << QStringList{"&Paste"} << 0 << QStringList{"2"} << QStringList{"333"};
    QTest::newRow("Pegar, Deshacer") << QStringList{"&Paste", "&Undo"} << 2
                                     << QStringList{"122", "12,5"} << QStringList{"20299", "2080"};
  }

  void menuCommandsConvertAtOnce() {
    QFETCH(QStringList, commands);
    QFETCH(int, selectFrom);
    QFETCH(QStringList, euros);
    QFETCH(QStringList, pesetas);
    for (const bool byKeyboard : {false, true}) {
      Form1 window(kSpain);
      window.show();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      AmountBox* box = Child<AmountBox>(window, "Euros");
      AmountBox* other = Child<AmountBox>(window, "Pesetas");
      QTest::keyClicks(box, QStringLiteral("12"));
      QApplication::clipboard()->setText(QStringLiteral(",5"));
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      QApplication::clipboard()->setText(QStringLiteral("2"));
      if (selectFrom >= 0) box->setSelection(selectFrom, int(box->text().size()) - selectFrom);
      QSignalSpy edits(box, &AmountBox::editedWithoutKey);
      QSignalSpy releases(box, &AmountBox::keyReleased);
      for (qsizetype i = 0; i < commands.size(); ++i) {
        const QString context = commands[i] + (byKeyboard ? QStringLiteral(" by keyboard")
                                                          : QStringLiteral(" by mouse"));
        QVERIFY2(testing::ChooseFromTheMenu(box, qPrintable(commands[i]), byKeyboard),
                 qPrintable(context));
        QVERIFY2(box->text() == euros[i], qPrintable(context + QStringLiteral(": ") + box->text()));
        QVERIFY2(other->text() == pesetas[i],
                 qPrintable(context + QStringLiteral(": ") + other->text()));
        QVERIFY2(edits.count() == i + 1, qPrintable(context));
      }
      QCOMPARE(releases.count(), 0);
      // The next key converts on its release, as ever, and only there.
      QTest::keyClick(box, Qt::Key_Shift);
      QCOMPARE(edits.count(), commands.size());
      QCOMPARE(releases.count(), 1);
    }
  }

  // A key combination's change converts on the release alone; a drop
  // converts at once. Neither runs the rule twice, and the text a rule
  // writes into the other box runs none.
  void eachChangeConvertsOnce() {
    Form1 window(kSpain);
    window.show();
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    AmountBox* pesetas = Child<AmountBox>(window, "Pesetas");
    QSignalSpy edits(euros, &AmountBox::editedWithoutKey);
    QSignalSpy otherEdits(pesetas, &AmountBox::editedWithoutKey);
    QSignalSpy otherReleases(pesetas, &AmountBox::keyReleased);
    QApplication::clipboard()->setText(QStringLiteral("12,5"));
    QTest::keyClick(euros, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pesetas->text(), QStringLiteral("2080"));
    QCOMPARE(edits.count(), 0);
    euros->clear();
    testing::Drop(euros, QStringLiteral("2"), euros->rect().center());
    QCOMPARE(euros->text(), QStringLiteral("2"));
    QCOMPARE(pesetas->text(), QStringLiteral("333"));
    QCOMPARE(edits.count(), 1);
    QCOMPARE(otherEdits.count(), 0);
    QCOMPARE(otherReleases.count(), 0);
  }

  void keypadDecimalTypesTheLocalesSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pesetas");
    QTest::newRow("es point") << kSpain << int(Qt::Key_Period) << "1,5"
                              << "250";
    QTest::newRow("es comma") << kSpain << int(Qt::Key_Comma) << "1,5"
                              << "250";
    QTest::newRow("en point") << kUnitedStates << int(Qt::Key_Period) << "1.5"
                              << "250";
    QTest::newRow("en comma") << kUnitedStates << int(Qt::Key_Comma) << "1.5"
                              << "250";
    QTest::newRow("ar_EG point") << QLocale(QStringLiteral("ar_EG")) << int(Qt::Key_Period) << "1٫5"
                                 << "٢٥٠";
  }

  void keypadDecimalTypesTheLocalesSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, pesetas);
    Form1 window(locale);
    window.show();
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    QTest::keyClick(euros, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(euros, Qt::Key(key), Qt::KeypadModifier);
    QTest::keyClick(euros, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(euros->text(), text);
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), pesetas);
  }

  // Each step is "type TEXT" (keys pressed and released), "press KEY",
  // "release KEY", "repeat KEY" (an auto-repeated release and press while
  // the key is held), "click BOX" (the mouse puts the focus there) or
  // "about KEY" (KEY pressed in the About dialog closes it) or "menu" (the
  // box's context menu opened from the keyboard, as the Menu key does).
  void convertsOnlyForKeysPressedInTheBox_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("euros");
    QTest::addColumn<QString>("pesetas");

    for (const auto& [typed, pesetas] :
         {std::pair{"1,234", "205"}, std::pair{"0,003", ""}, std::pair{"1e3", "166386"},
          std::pair{"100000000", "Sobrepasado"}}) {
      QTest::addRow("Tab there and back after %s", typed)
          << QStringList{QStringLiteral("type ") + typed,
                         "press Tab",
                         "release Tab",
                         "press Shift",
                         "press Shift+Tab",
                         "release Shift+Tab",
                         "release Shift"}
          << typed << pesetas;
    }
    QTest::newRow("Tab, then typing in Pesetas converts")
        << QStringList{"type 1,234", "press Tab", "release Tab", "type 94"} << "0,57"
        << "94";
    // What a key still held changed converts as the focus leaves, since its
    // release there edits nothing.
    QTest::newRow("key pressed in Euros, released in Pesetas")
        << QStringList{"type 1,2", "press 5", "click Pesetas", "release 5"} << "1,25"
        << "208";
    QTest::newRow("digit still held as Tab is pressed")
        << QStringList{"type 12,", "press 5", "press Tab", "release 5", "release Tab"} << "12,5"
        << "2080";
    QTest::newRow("Shift still held as Tab is pressed, no edit")
        << QStringList{"click Pesetas", "type 1001",     "click Euros", "press Shift",
                       "press Tab",     "release Shift", "release Tab"}
        << "6,02"
        << "1001";
    QTest::newRow("Shift pressed in Pesetas, released in Euros")
        << QStringList{"click Pesetas", "type 94", "press Shift", "click Euros", "release Shift"}
        << "0,57"
        << "94";
    QTest::newRow("key released after the focus went there and back")
        << QStringList{"type 2", "press 5", "click Pesetas", "click Euros", "release 5"} << "25"
        << "4160";
    QTest::newRow("Escape closing the About dialog")
        << QStringList{"type 1,234", "click Pesetas", "about Escape", "release Escape"} << "1,234"
        << "205";
    QTest::newRow("Return closing the About dialog")
        << QStringList{"type 1,234", "click Pesetas", "about Return", "release Return"} << "1,234"
        << "205";
    QTest::newRow("Alt into the menu bar and back")
        << QStringList{"type 1,234",  "click Pesetas", "press Alt",
                       "release Alt", "press Alt",     "release Alt"}
        << "1,234"
        << "205";
    QTest::newRow("Escape out of the menu bar")
        << QStringList{"type 1,234",  "click Pesetas", "press Alt",
                       "release Alt", "press Escape",  "release Escape"}
        << "1,234"
        << "205";
    QTest::newRow("F10 into the menu bar and back")
        << QStringList{"type 1,234",  "click Pesetas", "press F10",
                       "release F10", "press F10",     "release F10"}
        << "1,234"
        << "205";
    QTest::newRow("Escape out of the menu bar entered with F10")
        << QStringList{"type 1,234",  "click Pesetas", "press F10",
                       "release F10", "press Escape",  "release Escape"}
        << "1,234"
        << "205";
    QTest::newRow("Escape closing the context menu")
        << QStringList{"type 1,234", "click Pesetas", "menu", "press Escape", "release Escape"}
        << "1,234"
        << "205";
    QTest::newRow("auto-repeat, still held")
        << QStringList{"press 1", "repeat 1", "repeat 1"} << "111"
        << "1830";
    QTest::newRow("auto-repeat, released")
        << QStringList{"press 1", "repeat 1", "repeat 1", "release 1"} << "111"
        << "18469";
  }

  void convertsOnlyForKeysPressedInTheBox() {
    QFETCH(QStringList, steps);
    QFETCH(QString, euros);
    QFETCH(QString, pesetas);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWindow* handle = window.windowHandle();
    for (const QString& step : steps) {
      const QString action = step.section(' ', 0, 0);
      const QString what = step.section(' ', 1);
      const Key key = KeyNamed(what);
      QVERIFY2(
          action == "type" || action == "click" || action == "menu" || key.key != Qt::Key_unknown,
          qPrintable(QStringLiteral("unknown key in ") + step));
      if (action == "type") {
        for (const QChar c : what) QTest::keyClick(handle, c.toLatin1());
      } else if (action == "press") {
        SendKey(handle, QEvent::KeyPress, key);
      } else if (action == "release") {
        SendKey(handle, QEvent::KeyRelease, key);
      } else if (action == "repeat") {
        SendKey(handle, QEvent::KeyRelease, key, true);
        SendKey(handle, QEvent::KeyPress, key, true);
      } else if (action == "click") {
        QTest::mouseClick(Child<AmountBox>(window, qPrintable(what)), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, qPrintable(what)));
      } else if (action == "menu") {
        QWidget* box = QApplication::focusWidget();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, box->rect().center(),
                               box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &open);
        QVERIFY(QApplication::activePopupWidget());
      } else if (action == "about") {
        QVERIFY2(PressInAbout(window, key), qPrintable(step));
      } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
      }
    }
    QCOMPARE(Child<AmountBox>(window, "Euros")->text(), euros);
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), pesetas);
  }

  // Where the platform gives scan codes, they pair a press with its release
  // whatever Shift made of the key: Shift+1 presses Key_Exclam, and with
  // Shift let go first, the release is Key_1's.
  void pairsAPressAndItsReleaseByTheirScanCode_data() {
    QTest::addColumn<quint32>("releasedScanCode");  // the press has scan code 10
    QTest::addColumn<QString>("pesetas");
    QTest::newRow("the key pressed") << quint32(10) << "0";  // "12!" is not a number
    QTest::newRow("another key") << quint32(11) << "1997";   // still the rule's answer to 12
  }

  void pairsAPressAndItsReleaseByTheirScanCode() {
    QFETCH(quint32, releasedScanCode);
    QFETCH(QString, pesetas);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* euros = Child<AmountBox>(window, "Euros");
    QTest::keyClicks(euros, QStringLiteral("12"));
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), QStringLiteral("1997"));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0, 0,
                    QStringLiteral("!"));
    QApplication::sendEvent(euros, &press);
    QCOMPARE(euros->text(), QStringLiteral("12!"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, releasedScanCode, 0, 0,
                      QStringLiteral("1"));
    QApplication::sendEvent(euros, &release);
    QCOMPARE(Child<AmountBox>(window, "Pesetas")->text(), pesetas);
  }

  void tabMovesBetweenTheTwoBoxesOnly() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Pesetas"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Euros"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Child<AmountBox>(window, "Pesetas"));
    QCOMPARE(window.menuBar()->focusPolicy(), Qt::NoFocus);
  }

  void keepsItsLayoutWhenResized() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->size(), QSize(206, 97));
    for (const QSize size : {QSize(206, 97), QSize(640, 480)}) {
      window.resize(size.width(), size.height() + window.menuBar()->height());
      QCOMPARE(Child<AmountBox>(window, "Euros")->geometry(), QRect(8, 8, 137, 33));
      QCOMPARE(Child<AmountBox>(window, "Pesetas")->geometry(), QRect(8, 48, 137, 33));
      QCOMPARE(Child<QLabel>(window, "E")->geometry(), QRect(152, 16, 57, 25));
      QCOMPARE(Child<QLabel>(window, "P")->geometry(), QRect(152, 56, 41, 25));
    }
  }

  void endsTheEventLoop_data() {
    QTest::addColumn<bool>("throughSalir");
    QTest::newRow("Salir") << true;
    QTest::newRow("close request") << false;
  }

  void endsTheEventLoop() {
    QFETCH(bool, throughSalir);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, &window, [&] {
      if (throughSalir) {
        Child<QAction>(window, "parasalir")->trigger();
      } else {
        window.windowHandle()->close();
      }
    });
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!window.isVisible());
  }

  void conventionsComeFromTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");
    QTest::addColumn<QString>("digits");  // zero to nine
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QString>("plus");
    const QString ascii = QStringLiteral("0123456789");
    // Qt writes 1234.567 here, but groups of three further up.
    QTest::newRow("es_ES") << kSpain << ","
                           << "." << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("en_US") << kUnitedStates << "."
                           << "," << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << ","
                           << "\u202F" << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << "."
                           << "\u2019" << 3 << 3 << ascii << "-"
                           << "+";
    QTest::newRow("sv_SE") << QLocale(QStringLiteral("sv_SE")) << ","
                           << "\u00A0" << 3 << 3 << ascii << "\u2212"
                           << "+";
    QTest::newRow("en_IN") << QLocale(QStringLiteral("en_IN")) << "."
                           << "," << 3 << 2 << ascii << "-"
                           << "+";
    QTest::newRow("ar_EG") << QLocale(QStringLiteral("ar_EG")) << "\u066B"
                           << "\u066C" << 3 << 3
                           << "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
                           << "\u061C-"
                           << "\u061C+";
    QTest::newRow("fa_IR") << QLocale(QStringLiteral("fa_IR")) << "\u066B"
                           << "\u066C" << 3 << 3
                           << "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"
                           << "\u200E\u2212"
                           << "\u200E+";
    // Digits beyond the first 65,536 code points, in Indian grouping.
    QTest::newRow("ccp_BD") << QLocale(QStringLiteral("ccp_BD")) << "."
                            << "," << 3 << 2
                            << QString::fromUcs4(
                                   U"\U00011136\U00011137\U00011138\U00011139\U0001113A"
                                   U"\U0001113B\U0001113C\U0001113D\U0001113E\U0001113F")
                            << "-"
                            << "+";
    // Qt gives the C locale for a name it does not know, not its default one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTest::newRow("unknown name") << QLocale(QStringLiteral("qq_ZZ@roto")) << "."
                                  << "," << 3 << 3 << ascii << "-"
                                  << "+";
    QLocale::setDefault(before);
  }

  void conventionsComeFromTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(int, primary);
    QFETCH(int, secondary);
    QFETCH(QString, digits);
    QFETCH(QString, minus);
    QFETCH(QString, plus);
    const NumberConventions conventions = ConventionsFor(locale);
    QCOMPARE(QString::fromStdString(conventions.decimal), decimal);
    QCOMPARE(QString::fromStdString(conventions.group), group);
    QCOMPARE(conventions.primaryGroup, std::size_t(primary));
    QCOMPARE(conventions.secondaryGroup, std::size_t(secondary));
    QString written;
    for (const std::string& digit : conventions.digits) written += QString::fromStdString(digit);
    QCOMPARE(written, digits);
    QCOMPARE(QString::fromStdString(conventions.minus), minus);
    QCOMPARE(QString::fromStdString(conventions.plus), plus);
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::ConverterWindowTest)
#include "converter_window_test.moc"
