// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "amount_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <string>
#include <utility>

#include "text_fit.h"

namespace moxula {

namespace {

// QLineEdit lays its text out in the contents of its frame less its text
// margins, and keeps this many pixels free on each side of that: Qt's
// QLineEditPrivate::horizontalMargin, declared in qlineedit_p.h and defined
// in qlineedit_p.cpp, the same in every style and not public.
constexpr int kLineEditSideMargin = 2;

// QLineEdit::paintEvent() counts a text as fitting when its width, rounded,
// plus one pixel for the cursor is no more than the width left inside those
// margins. The pixel is written there as a literal, whatever the style's
// PM_TextCursorWidth, which sets only how wide the cursor is drawn.
constexpr int kLineEditCursorPixels = 1;

std::uint16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
  std::uint16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

// The physical key where the platform tells it, so that a key pressed with
// Shift and released after it (Key_Exclam, then Key_1) is still the same key.
quint64 KeyIdentity(const QKeyEvent& event) {
  if (event.nativeScanCode() != 0) return (quint64{1} << 32) | event.nativeScanCode();
  return quint64(quint32(event.key()));
}

bool IsKeypadDecimal(const QKeyEvent& event) {
  return event.modifiers().testFlag(Qt::KeypadModifier) &&
         (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

// Whether QLineEdit may type the key's text. It types none for Ctrl and
// Ctrl+Shift, whose keys are its shortcuts (undo among them) even where the
// platform gives them a letter, nor a control character.
bool MayInsert(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  return !event.text().isEmpty() && event.text()[0].category() != QChar::Other_Control;
}

}  // namespace

AmountBox::AmountBox(int typingLimit, BoxCurrency currency, NumberConventions conventions,
                     QWidget* parent)
    : QLineEdit(parent),
      limit_(typingLimit),
      currency_(currency),
      conventions_(std::move(conventions)),
      designedFont_(font()) {
  // At the right whatever the text's direction: QLineEdit would turn a
  // right alignment to the left for a text that starts right-to-left, as a
  // negative amount in Arabic digits does with its sign's mark.
  setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  setValidator(&limit_);
  connect(this, &QLineEdit::textChanged, this, &AmountBox::TextChanged);
  connect(this, &QLineEdit::textEdited, this, &AmountBox::TextEdited);
  connect(this, &AmountBox::pasteRefused, this, [] { QApplication::beep(); });
}

int AmountBox::typingLimit() const { return limit_.limit(); }

void AmountBox::showText(const QString& text) {
  limit_.startWith(text);
  setText(text);
  fitting_ = true;
  FitText();
  // Too wide even at the floor: QLineEdit would show the end, where the
  // cursor is; the start, with the sign, tells more.
  if (fitting_ && !Fits(font(), text)) setCursorPosition(0);
}

void AmountBox::TextChanged(const QString& text) {
  if (limit_.committed(text)) {
    // Setting the text is how QLineEdit forgets its undo history. The text
    // stays the same, so nothing is told of it a second time.
    const int cursor = cursorPosition();
    {
      const QSignalBlocker sameText(this);
      setText(text);
    }
    setCursorPosition(cursor);
  }
  // The user's edits of a fitted text keep it fitted until it fits whole;
  // what the user types into the box is left as it is. (A text from
  // showText() is fitted here too when the one before was, and once more by
  // showText() itself.)
  if (fitting_) FitText();
}

QRect AmountBox::textRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins())
      .adjusted(kLineEditSideMargin, 0, -kLineEditSideMargin, 0);
}

int AmountBox::textRoom() const { return textRect().width() - kLineEditCursorPixels; }

bool AmountBox::Fits(const QFont& font, const QString& text) const {
  return FitsIn(font, text, textRoom());
}

void AmountBox::FitText() {
  const QString shown = text();
  // Measured once: a program text is fitted on every key release.
  fitting_ = !Fits(designedFont_, shown);
  const QFont fitted = fitting_ ? FittedFont(designedFont_, shown, textRoom()) : designedFont_;
  if (fitted == font()) return;
  settingFont_ = true;
  setFont(fitted);
  settingFont_ = false;
}

// A font set from outside is the box's own. While a text is fitted, the size
// in it is the fitted one, which the outside did not choose: the designed
// size stays.
void AmountBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange && !settingFont_) {
    const qreal designedPoints = designedFont_.pointSizeF();
    designedFont_ = font();
    if (fitting_) {
      designedFont_.setPointSizeF(designedPoints);
      FitText();
    }
  }
}

// What a paste of `text` puts into the box when `kept` characters of its own
// text stay beside it.
Paste AmountBox::Cleaned(const QString& text, int kept) const {
  const int room = std::max(0, typingLimit() - kept);
  return CleanPaste(text.toStdString(), currency_, conventions_, std::size_t(room));
}

void AmountBox::PasteFrom(QClipboard::Mode mode) {
  const Paste paste =
      Cleaned(QGuiApplication::clipboard()->text(mode), int(text().size() - selectedText().size()));
  if (paste.outcome == Paste::Outcome::kRefused) emit pasteRefused();
  if (paste.outcome != Paste::Outcome::kInsert) return;
  SeparateUndoStep();
  {
    const Insertion insertion(limit_);
    insert(QString::fromStdString(paste.text));
  }
  SeparateUndoStep();
}

// A paste is an undo step of its own in QLineEdit, which ends a step when
// the cursor moves; replacing a selection starts one anyway.
void AmountBox::SeparateUndoStep() {
  if (hasSelectedText() || text().isEmpty()) return;
  const int cursor = cursorPosition();
  setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
  setCursorPosition(cursor);
}

// A change made in a key press of this box waits for that key's release (or
// for the focus to leave); any other is one no key release will report. A
// text set by the program is no edit at all.
void AmountBox::TextEdited() { (pressing_ ? pressEdited_ : unreported_) = true; }

// An event that reaches the box while its signals are blocked (as when it
// sets its own text again to forget its undo history) keeps the report for
// later, since the signal would go nowhere.
void AmountBox::ReportEdit() {
  if (signalsBlocked() || !std::exchange(unreported_, false)) return;
  emit editedWithoutKey();
}

// Whatever event changed the text (a click of the middle button, a drop, an
// input method's text), the change is reported once the event is handled.
bool AmountBox::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  ReportEdit();
  return handled;
}

void AmountBox::keyPressEvent(QKeyEvent* event) {
  const QScopedValueRollback pressing(pressing_, true);
  pressedHere_.insert(KeyIdentity(*event));
  if (event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the selection where the system has one, as in QLineEdit.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  const bool undoing = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
  const Insertion insertion(limit_, !undoing && MayInsert(*event));
  if (!IsKeypadDecimal(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent decimal(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(),
                    QString::fromStdString(conventions_.decimal), event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&decimal);
  event->setAccepted(decimal.isAccepted());
}

void AmountBox::keyReleaseEvent(QKeyEvent* event) {
  const quint64 key = KeyIdentity(*event);
  const bool pressedHere = pressedHere_.contains(key);
  // An auto-repeated release comes with its press; the key is still held.
  if (!event->isAutoRepeat()) pressedHere_.remove(key);
  QLineEdit::keyReleaseEvent(event);
  if (!pressedHere) return;
  pressEdited_ = false;
  emit keyReleased(static_cast<std::uint16_t>(event->key() & 0xFFFF),
                   ShiftMask(event->modifiers()));
}

// A key still held when the focus leaves was pressed for another purpose;
// its release, wherever it goes, edits nothing here. What the keys pressed
// here changed is then reported at once, since no release here will tell:
// a digit still held as Tab is pressed, in fast typing.
void AmountBox::focusOutEvent(QFocusEvent* event) {
  pressedHere_.clear();
  if (std::exchange(pressEdited_, false)) unreported_ = true;
  QLineEdit::focusOutEvent(event);
}

// A middle click pastes the selection where the system has one, as in QLineEdit.
void AmountBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// QLineEdit's own menu, whose "Pegar" pastes cleaned. Its commands run in
// the menu's events, not the box's: each reports its change itself.
void AmountBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The paste command, by its name where Qt names the commands (from Qt 6.8
  // on, at the latest), or else by its text before its shortcut.
  const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste") ||
        action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
      disconnect(action, nullptr, this, nullptr);
      connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    // After the command's own slot, connected before.
    connect(action, &QAction::triggered, this, &AmountBox::ReportEdit);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void AmountBox::dropEvent(QDropEvent* event) {
  // A drop goes in at the pointer, beside the whole text.
  const Paste paste = event->mimeData()->hasText()
                          ? Cleaned(event->mimeData()->text(), int(text().size()))
                          : Paste{};
  if (paste.outcome != Paste::Outcome::kInsert) {
    if (paste.outcome == Paste::Outcome::kRefused) emit pasteRefused();
    event->ignore();
    return;
  }
  QMimeData cleaned;
  cleaned.setText(QString::fromStdString(paste.text));
  QDropEvent drop(event->position(), event->possibleActions(), &cleaned, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  const QString before = this->text();
  {
    const Insertion insertion(limit_);
    QLineEdit::dropEvent(&drop);
  }
  // A refused drop is no drop: a source that moves its text keeps it.
  if (!drop.isAccepted() || this->text() == before) {
    event->ignore();
    return;
  }
  event->setDropAction(drop.dropAction());
  event->accept();
}

void AmountBox::inputMethodEvent(QInputMethodEvent* event) {
  const Insertion insertion(limit_);
  QLineEdit::inputMethodEvent(event);
}

}  // namespace moxula
