// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Ten thousand random key events, pastes, drops and context-menu commands
// into both boxes of the converter window. After every event neither box holds more than the user
// may type into it, as the test itself tracks it: past the limit only a text
// the program wrote there, and what deleting, undoing and redoing make of it,
// until the user adds something or the text is within the limit. Neither box
// ever holds a control character or a line break, and the other box shows
// what the conversion rules make of the current text: after the key's
// release, or at once for a change no key made (or what it showed, where
// nothing changed without a key).
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <array>

#include "amount_box.h"
#include "conversion/rules.h"
#include "converter_window.h"
#include "locale_conventions.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::Drop;
using testing::PasteFromTheMenu;

// What can be typed: digits, the separators of several locales, signs, bidi
// marks and exponents, and letters and digits of other scripts, emoji included.
const QStringList kCharacters = {
    "0",      "1",      "2",      "3",      "4",      "5",      "6",      "7",          "8",
    "9",      "0",      "9",      ",",      ".",      ",",      ".",      "'",          "\u2019",
    "\u202F", "\u00A0", " ",      "\t",     "-",      "+",      "e",      "E",          "a",
    "x",      "\u00F1", "\u20AC", "\u03B1", "\u0436", "\u0661", "\u4E2D", "\U0001F600", "\u2212",
    "\u2009", "\u200E", "\u066B", "\u066C", "\u06F1",
};

// What an event does to the text of the box it goes to.
enum class Edit { kNone, kInsertion, kDeletion, kUndoOrRedo };

struct KeyEdit {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Edit edit;
};

const std::array<KeyEdit, 6> kEditingKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier, Edit::kDeletion},
    {Qt::Key_Delete, Qt::NoModifier, Edit::kDeletion},
    {Qt::Key_Left, Qt::NoModifier, Edit::kNone},
    {Qt::Key_Right, Qt::NoModifier, Edit::kNone},
    {Qt::Key_Home, Qt::NoModifier, Edit::kNone},
    {Qt::Key_End, Qt::NoModifier, Edit::kNone},
}};

// The context menu's commands that change the text, as QLineEdit names them.
struct MenuEdit {
  const char* command;
  Edit edit;
};

const std::array<MenuEdit, 4> kMenuCommands = {{
    {"&Undo", Edit::kUndoOrRedo},
    {"&Redo", Edit::kUndoOrRedo},
    {"Cu&t", Edit::kDeletion},
    {"Delete", Edit::kDeletion},
}};

const std::array<KeyEdit, 7> kControlKeys = {{
    {Qt::Key_A, Qt::ControlModifier, Edit::kNone},
    {Qt::Key_C, Qt::ControlModifier, Edit::kNone},
    {Qt::Key_V, Qt::ControlModifier, Edit::kInsertion},
    {Qt::Key_X, Qt::ControlModifier, Edit::kDeletion},
    {Qt::Key_Z, Qt::ControlModifier, Edit::kUndoOrRedo},
    {Qt::Key_Y, Qt::ControlModifier, Edit::kUndoOrRedo},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Edit::kUndoOrRedo},
}};

// Text for the clipboard or a drop. `shown` is what a rule last wrote into
// the box it goes to: copying a result and pasting it back is what a user
// does, and it may be longer than the box takes.
QString OddText(QRandomGenerator& random, const QString& shown) {
  switch (random.bounded(16)) {
    case 0:
      return QString(int(random.bounded(1, 5000)), QLatin1Char('9'));  // very long
    case 1:
      return QStringLiteral("1\t2\n3\r4\u00005\u0001");  // control characters
    case 2:
      return QStringLiteral("\u0661\u0662\u066B\u0663 \u4E2D\u6587 \U0001F4B6");  // other scripts
    case 3:
      return QStringLiteral("-1.234,5");
    case 4:
      return QStringLiteral("-99999999999");  // converts to more than Pesetas takes
    case 5:
      return QStringLiteral("-9e15");  // converts to more than Euros takes
    case 6:
      return QStringLiteral("\u200E12,5\u200F\r\n");  // marks and a line break
    case 7:
      return QStringLiteral(" \u00A012\u20610\n");  // white space and a hidden mark
    case 8:
      return shown;
    case 9:
      return shown.mid(1);
    case 10:
      return QStringLiteral("1.234,56 \u20AC");  // a spreadsheet's currency cell
    case 11:
      return QStringLiteral("(1.234,56)");  // and its negative
    case 12:
      return QStringLiteral("123.456.789,50");  // too long only with its groups
    case 13:
      return QStringLiteral("1.000 ptas");
    case 14:
      return QStringLiteral("1234,56\n100\n7\n");  // a copied column
    default:
      return QString::number(random.bounded(100000)) + QStringLiteral(",5");
  }
}

bool HoldsControlOrLineBreak(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
  });
}

// The test's own account of the typing limit: while the box holds more than
// it takes, the texts it held since the program wrote one; empty otherwise.
struct Allowance {
  QSet<QString> held;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomEventsKeepTheBoxesConsistent_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("pastes");  // out of a hundred events
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << quint32(20021) << 8;
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << quint32(1999) << 8;
    QTest::newRow("es_ES, mostly pastes")
        << QLocale(QLocale::Spanish, QLocale::Spain) << quint32(7) << 40;
  }

  void randomEventsKeepTheBoxesConsistent() {
    QFETCH(QLocale, locale);
    QFETCH(quint32, seed);
    QFETCH(int, pastes);
    QRandomGenerator random(seed);
    const NumberConventions conventions = ConventionsFor(locale);
    Form1 window(locale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* euros = Child<AmountBox>(window, "Euros");
    auto* pesetas = Child<AmountBox>(window, "Pesetas");

    QHash<const AmountBox*, QString> shown;  // what a rule last wrote there
    QHash<const AmountBox*, Allowance> allowance;
    constexpr int kEvents = 10'000;
    for (int event = 0; event < kEvents; ++event) {
      const bool intoEuros = random.bounded(2u) == 0;
      AmountBox* box = intoEuros ? euros : pesetas;
      AmountBox* other = intoEuros ? pesetas : euros;
      box->setFocus();
      const QString before = box->text();
      const QString otherBefore = other->text();
      const Currency resultadoBefore = window.resultado();
      QSignalSpy withoutKey(box, &AmountBox::editedWithoutKey);
      Edit edit = Edit::kInsertion;

      const int rest = 100 - pastes;
      const int kind = int(random.bounded(100u));
      QString what;
      if (kind < rest * 55 / 100) {
        what = kCharacters[int(random.bounded(quint32(kCharacters.size())))];
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, what, Qt::NoModifier);
      } else if (kind < rest * 80 / 100) {
        const KeyEdit key = kEditingKeys[random.bounded(quint32(kEditingKeys.size()))];
        what = QKeySequence(key.key).toString();
        edit = key.edit;
        QTest::keyClick(box, key.key);
      } else if (kind < rest) {
        const KeyEdit key = kControlKeys[random.bounded(quint32(kControlKeys.size()))];
        what = QKeySequence(key.key | key.modifiers).toString();
        edit = key.edit;
        QTest::keyClick(box, key.key, key.modifiers);
      } else if (kind < rest + pastes / 4) {
        const MenuEdit command = kMenuCommands[random.bounded(quint32(kMenuCommands.size()))];
        if (random.bounded(2u) == 0) {
          box->setSelection(int(random.bounded(box->text().size() + 1)),
                            int(random.bounded(box->text().size() + 1)));
        }
        what = QStringLiteral("menu %1").arg(QString::fromLatin1(command.command));
        edit = command.edit;
        testing::ChooseFromTheMenu(box, command.command, random.bounded(2u) == 0);
      } else {
        // A paste replaces the whole amount as often as not.
        if (random.bounded(2u) == 0) box->selectAll();
        const QString text = OddText(random, shown[box]);
        what = QStringLiteral("%1 of \"%2\"");
        switch (random.bounded(4)) {
          case 0:
            Drop(box, text, QPoint(int(random.bounded(box->width())), box->height() / 2));
            what = what.arg(QStringLiteral("drop"), text.left(40));
            break;
          case 1:
            QApplication::clipboard()->setText(text);
            PasteFromTheMenu(box);
            what = what.arg(QStringLiteral("menu paste"), text.left(40));
            break;
          default:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            what = what.arg(QStringLiteral("Ctrl+V"), text.left(40));
        }
      }

      const QString context = QStringLiteral("event %1 (%2) into %3, seed %4, from \"%5\"")
                                  .arg(event)
                                  .arg(what, box->objectName())
                                  .arg(seed)
                                  .arg(before);
      const QString after = box->text();
      // Keys report on their release; anything else at once, once, and only a change.
      const bool byKey =
          !what.startsWith(QStringLiteral("menu")) && !what.startsWith(QStringLiteral("drop"));
      QVERIFY2(withoutKey.count() <= (byKey ? 0 : 1), qPrintable(context));
      const bool converted = byKey || withoutKey.count() == 1;
      if (!byKey && after != before) QVERIFY2(converted, qPrintable(context));
      const int limit = box->typingLimit();
      QSet<QString>& held = allowance[box].held;
      bool withinLimit = after.size() <= limit;
      switch (edit) {
        case Edit::kNone:
          withinLimit = after == before;
          break;
        case Edit::kInsertion:
          withinLimit = withinLimit || after == before;
          break;
        case Edit::kDeletion:
          withinLimit = withinLimit || (!held.isEmpty() && after.size() <= before.size());
          break;
        case Edit::kUndoOrRedo:
          withinLimit = withinLimit || held.contains(after);
          break;
      }
      QVERIFY2(withinLimit, qPrintable(context + QStringLiteral(": ") + after));
      QVERIFY2(!HoldsControlOrLineBreak(after), qPrintable(context));
      if (after.size() <= limit) {
        held.clear();
      } else {
        held.insert(after);
      }

      if (!converted) {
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
      if (change == OtherBox::kRewritten) {
        shown[other] = other->text();
        allowance[other].held = other->text().size() > other->typingLimit()
                                    ? QSet<QString>{other->text()}
                                    : QSet<QString>{};
      }
      QVERIFY2(window.resultado() == state.resultado, qPrintable(context));
    }
  }
};

}  // namespace moxula

QTEST_MAIN(moxula::MonkeyTest)
#include "monkey_test.moc"
