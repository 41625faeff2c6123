// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What a user does at a window, written as steps in a test's table, and the
// runner that does them. Keys go to the window as the window system delivers
// them: to whichever widget has the focus when each event arrives, so that a
// press and its release can reach two different boxes.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "window_helpers.h"

namespace moxula::testing {

// A key as the window system delivers it.
struct Key {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

// The key named as QKeySequence writes it ("5", "Tab", "Ctrl+A", "Shift"),
// with the text Qt Test gives that key. Shift+Tab comes as Backtab, as from
// the window system. Key_unknown for a name that is no single key.
inline Key KeyNamed(const QString& name) {
  const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (sequence.count() != 1) return {};
  const QKeyCombination combination = sequence[0];
  if (combination.key() == Qt::Key_unknown) return {};
  if (combination.key() == Qt::Key_Tab && combination.keyboardModifiers() == Qt::ShiftModifier) {
    return {Qt::Key_Backtab, Qt::ShiftModifier, QString()};
  }
  const char ascii = QTest::keyToAscii(combination.key());
  return {combination.key(), combination.keyboardModifiers(),
          ascii != 0 ? QString(QLatin1Char(ascii)) : QString()};
}

inline void SendKey(QWindow* window, QEvent::Type type, const Key& key, bool autoRepeat = false) {
  qt_handleKeyEvent(window, type, key.key, key.modifiers, key.text, autoRepeat);
}

// Does each of `steps` at `window`, in turn:
//   type TEXT       each character's key pressed and released;
//   key NAME        the key named (as KeyNamed reads it) pressed and
//                   released, its modifiers pressed before it and released
//                   after it, as Qt Test clicks a key;
//   undo, redo      the platform's key combination for it;
//   paste TEXT      TEXT put on the clipboard, then Ctrl+V;
//   press NAME      the key pressed alone, and release NAME let go;
//   repeat NAME     an auto-repeated release and press while the key is held;
//   click NAME      the mouse puts the focus in the child named so;
//   menu            the focused widget's context menu opened from the
//                   keyboard, as the Menu key does;
//   about NAME      the About dialog opened, and the key pressed in it,
//                   which closes it.
// Gives what went wrong, empty once every step is done.
[[nodiscard]] inline QString RunSteps(QWidget& window, const QStringList& steps) {
  QWindow* handle = window.windowHandle();
  if (!handle) return QStringLiteral("the window is not shown");
  for (const QString& step : steps) {
    const QString action = step.section(' ', 0, 0);
    const QString what = step.section(' ', 1);
    const bool named = action == "key" || action == "press" || action == "release" ||
                       action == "repeat" || action == "about";
    const Key key = named ? KeyNamed(what) : Key{};
    if (named && key.key == Qt::Key_unknown) return QStringLiteral("unknown key in ") + step;
    if (action == "type") {
      for (const QChar c : what) QTest::keyClick(handle, c.toLatin1());
    } else if (action == "key") {
      QTest::keyClick(handle, key.key, key.modifiers);
    } else if (action == "undo" || action == "redo") {
      const QKeyCombination binding =
          QKeySequence::keyBindings(action == "undo" ? QKeySequence::Undo : QKeySequence::Redo)
              .first()[0];
      QTest::keyClick(handle, binding.key(), binding.keyboardModifiers());
    } else if (action == "paste") {
      QApplication::clipboard()->setText(what);
      QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
    } else if (action == "press") {
      SendKey(handle, QEvent::KeyPress, key);
    } else if (action == "release") {
      SendKey(handle, QEvent::KeyRelease, key);
    } else if (action == "repeat") {
      SendKey(handle, QEvent::KeyRelease, key, true);
      SendKey(handle, QEvent::KeyPress, key, true);
    } else if (action == "click") {
      QWidget* clicked = Child<QWidget>(window, qPrintable(what));
      QTest::mouseClick(clicked, Qt::LeftButton);
      if (QApplication::focusWidget() != clicked) return step + QStringLiteral(": no focus there");
    } else if (action == "menu") {
      QWidget* focused = QApplication::focusWidget();
      if (!focused) return step + QStringLiteral(": no focus");
      QContextMenuEvent open(QContextMenuEvent::Keyboard, focused->rect().center(),
                             focused->mapToGlobal(focused->rect().center()));
      QApplication::sendEvent(focused, &open);
      if (!QApplication::activePopupWidget()) return step + QStringLiteral(": no menu opened");
    } else if (action == "about") {
      const bool closed = OpenAbout(
          window, [&](QDialog& about) { SendKey(about.windowHandle(), QEvent::KeyPress, key); });
      if (!closed) return step + QStringLiteral(": the About dialog stayed open");
    } else {
      return QStringLiteral("unknown step ") + step;
    }
  }
  return QString();
}

}  // namespace moxula::testing
