// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The converter window's menu bar: commands that act when chosen, shown
// highlighted under the mouse and when chosen from the keyboard.
#pragma once

#include <QMenuBar>
#include <QPointer>

namespace moxula {

// A menu bar that
//  - paints the command under the mouse, or selected from the keyboard, in the
//    palette's highlight colours, whatever the style (Fusion and Windows draw
//    nothing for a selected command without a drop-down list);
//  - takes the keyboard on F10, whatever the style says of Alt: Left and
//    Right move, Return chooses, Escape (or F10 again) gives the focus back
//    to where it was;
//  - runs a command chosen with a key once the key is let go, as a button
//    pressed with Space clicks on its release: a screen reader then hears
//    the key before what the command opens, and does not cut that short to
//    echo it;
//  - tells when a change of font or style may have changed its height.
class MenuBar final : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void heightMayChange();

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ToggleKeyboard();
  void TakeKeyboard();
  void GiveKeyboardBack();
  void RunOnRelease(QAction* command, int key);
  void RunChosen();

  QPointer<QWidget> returnFocus_;  // where the focus was when the bar took the keyboard
  bool keyboardFromF10_ = false;   // the bar holds the keyboard, taken on F10
  QPointer<QAction> chosen_;       // chosen with `chosenKey_`, which is still held
  int chosenKey_ = 0;
};

}  // namespace moxula
