// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
#include "menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionMenuItem>

namespace moxula {

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  // In the window itself, even on desktops that would move it elsewhere.
  setNativeMenuBar(false);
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

// The bar watches its window already, for Alt; F10 pressed anywhere in the
// window reaches the window when nothing else takes it.
bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window() && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && key->key() == Qt::Key_F10 &&
        key->modifiers() == Qt::NoModifier) {
      ToggleKeyboard();
      return true;
    }
    // Alt, or F10, is about to take the keyboard: remember from where.
    if (type == QEvent::ShortcutOverride && key->key() == Qt::Key_Alt &&
        QApplication::focusWidget() != this) {
      returnFocus_ = QApplication::focusWidget();
    }
  }
  return QMenuBar::eventFilter(watched, event);
}

// Qt enters and leaves the bar's keyboard mode on a lone Alt, which it knows by
// the shortcut override of its press followed by its release. F10 plays that
// pair, so that both keys leave the bar in the same state, with the same way
// back to the box that had the focus. (A key event of a modifier key reports
// its own modifier flipped: this press reports Alt held, as a real one does.)
void MenuBar::ToggleKeyboard() {
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(window(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &release);
}

// Qt gives the focus back when the bar is left with Escape, but not when a
// command opens a dialog or the window loses the keyboard: then the window
// would come back with its focus in the bar, outside the keyboard mode, where
// typing does nothing. The box that had the focus gets it back instead.
void MenuBar::focusOutEvent(QFocusEvent* event) {
  QMenuBar::focusOutEvent(event);
  if (returnFocus_ && window()->focusWidget() == this) returnFocus_->setFocus(Qt::OtherFocusReason);
}

void MenuBar::changeEvent(QEvent* event) {
  QMenuBar::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    emit heightMayChange();
  }
}

}  // namespace moxula
