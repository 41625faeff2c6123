// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
#include "menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <utility>

namespace moxula {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  // In the window itself, even on desktops that would move it elsewhere.
  setNativeMenuBar(false);
  // F10 anywhere in the window, the bar included, while nothing in it takes
  // the key for itself.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this, this, &MenuBar::ToggleKeyboard,
                            Qt::WindowShortcut);
  f10->setAutoRepeat(false);
}

// Styles draw the ground with the Window or Button colour and the caption with
// ButtonText; giving them the highlight colours there, and no selected state of
// their own to draw over it, highlights the command the same way in every style.
void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (!option->state.testFlag(QStyle::State_Selected)) return;
  QPalette& palette = option->palette;
  const QBrush ground = palette.brush(QPalette::Highlight);
  const QBrush ink = palette.brush(QPalette::HighlightedText);
  palette.setBrush(QPalette::Window, ground);
  palette.setBrush(QPalette::Button, ground);
  palette.setBrush(QPalette::ButtonText, ink);
  palette.setBrush(QPalette::WindowText, ink);
  option->state &= ~(QStyle::State_Selected | QStyle::State_Sunken | QStyle::State_HasFocus);
}

// The bar watches its window already, for Alt. Qt's own handling of Alt gives
// the focus back on Escape; this tells where from when a command takes it.
// While a command waits for its key to be let go, the bar watches every
// event of the application too.
bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
  if (chosen_) {
    switch (event->type()) {
      case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != chosenKey_ || key->isAutoRepeat()) break;
        RunChosen();
        return true;  // the key was the command's
      }
      case QEvent::KeyPress:  // another key first: the command goes before it
        if (static_cast<const QKeyEvent*>(event)->key() != chosenKey_) RunChosen();
        break;
      case QEvent::ApplicationStateChange:  // the release will not come here
        if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive) {
          RunChosen();
        }
        break;
      default:
        break;
    }
  }
  if (watched == window() && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && QApplication::focusWidget() != this) {
    returnFocus_ = QApplication::focusWidget();
  }
  return QMenuBar::eventFilter(watched, event);
}

void MenuBar::ToggleKeyboard() {
  if (hasFocus()) {
    GiveKeyboardBack();
  } else {
    TakeKeyboard();
  }
}

void MenuBar::TakeKeyboard() {
  const QList<QAction*> commands = actions();
  const auto first = std::find_if(commands.cbegin(), commands.cend(), [](const QAction* command) {
    return command->isVisible() && command->isEnabled() && !command->isSeparator();
  });
  if (first == commands.cend()) return;
  returnFocus_ = QApplication::focusWidget();
  keyboardFromF10_ = true;
  setFocus(Qt::MenuBarFocusReason);
  setActiveAction(*first);
}

// The focus goes first, for Qt's own keyboard mode, entered on Alt: QMenuBar
// leaves that mode when it loses the focus, unless a command is marked as
// open, which setActiveAction() does.
void MenuBar::GiveKeyboardBack() {
  keyboardFromF10_ = false;
  if (returnFocus_) {
    returnFocus_->setFocus(Qt::MenuBarFocusReason);
  } else {
    clearFocus();
  }
  if (activeAction()) setActiveAction(nullptr);
}

// Once the bar holds the keyboard from F10, QMenuBar moves with Left and
// Right, but chooses with Return and leaves with Escape only in its own
// keyboard mode, which styles without Alt navigation never enter. Here the
// focus goes back before the command runs, so that it is in the box while
// the About dialog is open and when it closes. In QMenuBar's own keyboard
// mode, entered on Alt, a command chosen with a key waits for its release
// too.
void MenuBar::keyPressEvent(QKeyEvent* event) {
  QAction* current = activeAction();
  const int key = event->key();
  const bool choosing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (current && choosing && (keyboardFromF10_ || hasFocus())) {
    GiveKeyboardBack();
    if (!event->isAutoRepeat()) RunOnRelease(current, key);
    event->accept();
    return;
  }
  if (!keyboardFromF10_ || !current) {
    QMenuBar::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::Cancel)) {
    GiveKeyboardBack();
  } else {
    QMenuBar::keyPressEvent(event);
    return;
  }
  event->accept();
}

// Every event passes the bar until the key is let go, wherever the focus is
// by then.
void MenuBar::RunOnRelease(QAction* command, int key) {
  chosen_ = command;
  chosenKey_ = key;
  qApp->installEventFilter(this);
}

void MenuBar::RunChosen() {
  qApp->removeEventFilter(this);
  const QPointer<QAction> command = std::exchange(chosen_, nullptr);
  if (command) command->activate(QAction::Trigger);
}

// Qt gives the focus back when the bar is left with Escape, but not when a
// command opens a dialog or the window loses the keyboard: then the window
// would come back with its focus in the bar, outside the keyboard mode, where
// typing does nothing. The box that had the focus gets it back instead.
void MenuBar::focusOutEvent(QFocusEvent* event) {
  QMenuBar::focusOutEvent(event);
  if (keyboardFromF10_) {
    keyboardFromF10_ = false;
    if (activeAction()) setActiveAction(nullptr);
  }
  if (returnFocus_ && window()->focusWidget() == this) returnFocus_->setFocus(Qt::OtherFocusReason);
}

void MenuBar::changeEvent(QEvent* event) {
  QMenuBar::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    emit heightMayChange();
  }
}

}  // namespace moxula
