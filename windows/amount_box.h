// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The single-line box in which an amount is typed.
#pragma once

#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QSet>
#include <QString>
#include <cstdint>

#include "conversion/amounts.h"
#include "conversion/pastes.h"
#include "typing_limit.h"

namespace moxula {

// A right-aligned line edit that
//  - refuses an edit by the user (typed, pasted, dropped or composed) that
//    would leave its text longer than the typing limit, while showText()
//    shows a text of any length whole, and the user may delete from it;
//  - shows a program text too wide for it at the largest smaller size that
//    fits, down to 7 points, and past that with its start in view, so that
//    a long result is never read without its sign; its own font returns
//    once the text fits again;
//  - cleans what is pasted or dropped into it as CleanPaste() says (line
//    breaks, invisible marks, a mark of its own currency, accounting
//    parentheses, and group separators where only they make it too long),
//    and rings the desktop's bell when it refuses one;
//  - types the locale's decimal separator for the numeric keypad's decimal
//    key, whatever character the keyboard layout gives that key;
//  - reports the release of every key pressed while it had the focus, after
//    the release has been handled; a release whose press went elsewhere (the
//    Tab that moved the focus in, the Escape that closed a dialog) is not an
//    edit of this box and is not reported;
//  - reports, right after it, every change of its text by the user that no
//    key release in it will report: a paste with the middle button, a drop,
//    a command of its context menu, a text committed by an input method.
//    What a key press changes is reported by that key's release alone,
//    unless the focus leaves before a release of a key pressed here: then
//    it is reported as the focus leaves. showText() reports nothing.
class AmountBox final : public QLineEdit {
  Q_OBJECT

 public:
  // Pastes are cleaned for `currency` and read in `conventions`, whose
  // decimal separator the keypad's decimal key types.
  AmountBox(int typingLimit, BoxCurrency currency, NumberConventions conventions,
            QWidget* parent = nullptr);

  int typingLimit() const;

  // Replaces the text without raising any key event.
  void showText(const QString& text);

  // Where QLineEdit draws the text, in the box's coordinates: the contents of
  // its frame, less its text margins and its own margin on each side.
  QRect textRect() const;
  // The widest text, in whole pixels, that QLineEdit shows whole, without
  // scrolling: textRect() less the pixel it keeps for the cursor.
  int textRoom() const;

 signals:
  // `keyCode` is the low 16 bits of Qt's key code; `shift` the modifiers
  // held, 1 for Shift, 2 for Ctrl and 4 for Alt. The window hands both to
  // the conversion rules, which take them and convert alike for every key.
  void keyReleased(std::uint16_t keyCode, std::uint16_t shift);
  // The user changed the text, and no key release will tell.
  void editedWithoutKey();
  // A paste or a drop was refused whole; the box rings the bell.
  void pasteRefused();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PasteFrom(QClipboard::Mode mode);
  Paste Cleaned(const QString& text, int kept) const;
  void TextEdited();
  void ReportEdit();
  void SeparateUndoStep();
  void TextChanged(const QString& text);
  void FitText();
  bool Fits(const QFont& font, const QString& text) const;

  TypingLimit limit_;         // the box's validator
  bool pressing_ = false;     // a key press is being handled
  bool unreported_ = false;   // the user changed the text, and no key release will tell
  bool pressEdited_ = false;  // a key press changed the text, and no release has told yet
  BoxCurrency currency_;
  NumberConventions conventions_;
  QSet<quint64> pressedHere_;  // keys pressed while the box had the focus, not yet released
  QFont designedFont_;
  bool fitting_ = false;  // the text came from the program and is fitted to the box
  // FitText() is setting the font. A flag and not a signal blocker: what
  // it keeps apart is the FontChange event that follows, not a signal.
  bool settingFont_ = false;
};

}  // namespace moxula
