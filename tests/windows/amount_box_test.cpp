// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The amount box: its typing limit, and the long results a user may only
// shorten, undo and redo; what is pasted, dropped or committed by an input
// method, cleaned and converted; its context menu's commands; the keypad's
// decimal key; and which key releases convert.

#include "amount_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest>

#ifdef MOXULA_HAVE_QT_GUI_PRIVATE
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <optional>
#include <utility>
#endif

#include "application.h"
#include "converter_window.h"
#include "steps.h"
#include "window_helpers.h"

namespace moxula {

using testing::Child;
using testing::kSpain;
using testing::kUnitedStates;
using testing::OtherBoxName;
using testing::RunSteps;

#ifdef MOXULA_HAVE_QT_GUI_PRIVATE
namespace {

// While it lives, the platform's theme with X11's key bindings, which make
// Ctrl+Shift+Insert a paste: a platform with those keys and no selection,
// as Wayland is under a compositor without a primary selection.
class X11Keys final : public QPlatformTheme {
 public:
  X11Keys() : platform_(std::exchange(QGuiApplicationPrivate::platform_theme, this)) {}
  ~X11Keys() override { QGuiApplicationPrivate::platform_theme = platform_; }
  X11Keys(const X11Keys&) = delete;
  X11Keys& operator=(const X11Keys&) = delete;

  QVariant themeHint(ThemeHint hint) const override {
    if (hint == KeyboardScheme) return int(X11KeyboardScheme);
    return platform_ ? platform_->themeHint(hint) : QPlatformTheme::themeHint(hint);
  }
  const QPalette* palette(Palette type) const override {
    return platform_ ? platform_->palette(type) : nullptr;
  }
  const QFont* font(Font type) const override {
    return platform_ ? platform_->font(type) : nullptr;
  }

 private:
  QPlatformTheme* platform_;
};

}  // namespace
#endif

class AmountBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PrepareApplication(*qApp)); }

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

  // Steps, as RunSteps() reads them, into the box that the rule wrote.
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
    const QString failed = RunSteps(window, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(edited->text(), text);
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

  // Each text goes into Euros every way but the two from the selection,
  // the middle click and Ctrl+Shift+Insert (which the offscreen platform
  // lacks, and the clipboard test tries on X11): over "7" selected whole, or
  // dropped into the box emptied. Either converts the result at once, a key
  // combination on its release.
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
      if (way == "middle click" || way == "Ctrl+Shift+Insert") continue;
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

  // Ctrl+Shift+Insert pastes where the platform's keys make it a paste, as
  // X11's do (on X11 and on Wayland): from the selection where the platform
  // has one, as the clipboard test tries on X11, else from the clipboard,
  // cleaned. The offscreen platform has no selection and Windows' keys,
  // where it pastes nothing. Either way, the key's release converts what
  // the box then holds: "7" selected whole, the other box then "borrado",
  // which only a conversion replaces.
  void ctrlShiftInsertPastesTheClipboardWithoutASelection_data() {
    QTest::addColumn<bool>("x11Keys");
    QTest::addColumn<QString>("euros");    // after the press
    QTest::addColumn<QString>("pesetas");  // after the release
    QTest::newRow("the offscreen platform's keys")
        << false << QStringLiteral("7") << QStringLiteral("1165");
#ifdef MOXULA_HAVE_QT_GUI_PRIVATE
    QTest::newRow("X11's keys") << true << QStringLiteral("12,5") << QStringLiteral("2080");
#endif
  }

  void ctrlShiftInsertPastesTheClipboardWithoutASelection() {
    QFETCH(bool, x11Keys);
    QFETCH(QString, euros);
    QFETCH(QString, pesetas);
    QVERIFY(!QApplication::clipboard()->supportsSelection());
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    AmountBox* box = Child<AmountBox>(window, "Euros");
    AmountBox* other = Child<AmountBox>(window, "Pesetas");
    QTest::keyClick(box, '7');
    box->selectAll();
    other->setText(QStringLiteral("borrado"));
    QApplication::clipboard()->setText(QStringLiteral(" 12,5\n"));
    QString failed;
    {
#ifdef MOXULA_HAVE_QT_GUI_PRIVATE
      std::optional<X11Keys> keys;
      if (x11Keys) keys.emplace();
#endif
      failed = RunSteps(window, {"press Ctrl+Shift+Insert"});
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(box->text(), euros);
    QCOMPARE(other->text(), QStringLiteral("borrado"));
    failed = RunSteps(window, {"release Ctrl+Shift+Insert"});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(other->text(), pesetas);
  }

  // What an input method commits goes in whole or not at all, as a paste
  // does, and converts at once, since no key release of the box tells of
  // it. Text still being composed is not yet the box's, and converts
  // nothing. The commit goes to the box that the steps leave with the
  // focus; the other box then holds "borrado", which only a conversion
  // replaces.
  void inputMethodTextKeepsTheLimitAndConverts_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");   // in the box afterwards
    QTest::addColumn<QString>("other");  // in the other box afterwards

    const auto row = [](const char* name, const QStringList& steps, const char* preedit,
                        const char* commit, const char* text, const char* other) {
      QTest::newRow(name) << steps << QString::fromUtf8(preedit) << QString::fromUtf8(commit)
                          << QString::fromUtf8(text) << QString::fromUtf8(other);
    };
    row("Euros", {"type 12"}, "", "3,5", "123,5", "20549");
    row("Euros filled to the limit", {"type 999999999999"}, "", ",9", "999999999999,9",
        "Sobrepasado");
    row("Euros, one past the limit", {"type 999999999999"}, "", ",99", "999999999999", "borrado");
    row("Pesetas", {"click Pesetas", "type 9"}, "", "4", "94", "0,57");
    row("Pesetas, one past the limit", {"click Pesetas", "type 1111111111111"}, "", "1",
        "1111111111111", "borrado");
    // Past the limit a result may only be shortened: a character put back
    // is an insertion.
    row("into a shortened long result",
        {"type -99999999999", "click Pesetas", "key End", "key Backspace"}, "", "4",
        "-1663859999983", "borrado");
    row("still composing", {"type 12"}, "3", "", "12", "borrado");
  }

  void inputMethodTextKeepsTheLimitAndConverts() {
    QFETCH(QStringList, steps);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, text);
    QFETCH(QString, other);
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString failed = RunSteps(window, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    auto* composed = qobject_cast<AmountBox*>(QApplication::focusWidget());
    QVERIFY(composed);
    AmountBox* rewritten = Child<AmountBox>(window, OtherBoxName(composed->objectName()));
    rewritten->setText(QStringLiteral("borrado"));
    const QString before = composed->text();
    QSignalSpy edits(composed, &AmountBox::editedWithoutKey);

    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(composed, &event);
    QCOMPARE(composed->text(), text);
    QCOMPARE(rewritten->text(), other);
    QCOMPARE(edits.count(), text == before ? 0 : 1);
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

  // Steps at the window, as RunSteps() reads them, from Euros with the focus.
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
    const QString failed = RunSteps(window, steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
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
};

}  // namespace moxula

QTEST_MAIN(moxula::AmountBoxTest)
#include "amount_box_test.moc"
