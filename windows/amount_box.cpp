#include "amount_box.h"

#include <QKeyEvent>
#include <QValidator>
#include <utility>

namespace moxula {

// Qt's own maximum length also cuts the texts the program shows, so the limit
// is a validator instead: QLineEdit validates every change the user makes and
// undoes the ones it finds invalid. Past the limit the box may only hold the
// program's last text with characters taken out of it: what the user deletes,
// and what undo and redo bring back, but nothing the user adds.
class TypingLimit final : public QValidator {
 public:
  TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

  int limit() const { return limit_; }

  void setProgramText(const QString& text) { programText_ = text; }

  State validate(QString& input, int& /*pos*/) const override {
    return input.size() <= limit_ || IsTakenFrom(input, programText_) ? Acceptable : Invalid;
  }

 private:
  // Whether `part` is `whole` with none, some or all of its characters taken out.
  static bool IsTakenFrom(const QString& part, const QString& whole) {
    qsizetype next = 0;
    for (const QChar c : whole) {
      if (next < part.size() && part[next] == c) ++next;
    }
    return next == part.size();
  }

  int limit_;
  QString programText_;
};

namespace {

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

}  // namespace

AmountBox::AmountBox(int typingLimit, QString decimalSeparator, QWidget* parent)
    : QLineEdit(parent),
      limit_(new TypingLimit(typingLimit, this)),
      decimalSeparator_(std::move(decimalSeparator)) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(limit_);
}

int AmountBox::typingLimit() const { return limit_->limit(); }

void AmountBox::showText(const QString& text) {
  limit_->setProgramText(text);
  setText(text);
}

void AmountBox::keyPressEvent(QKeyEvent* event) {
  pressedHere_.insert(KeyIdentity(*event));
  if (!IsKeypadDecimal(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent decimal(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), decimalSeparator_,
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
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
  emit keyReleased(static_cast<std::uint16_t>(event->key() & 0xFFFF),
                   ShiftMask(event->modifiers()));
}

// A key still held when the focus leaves was pressed for another purpose;
// its release, wherever it goes, edits nothing here.
void AmountBox::focusOutEvent(QFocusEvent* event) {
  pressedHere_.clear();
  QLineEdit::focusOutEvent(event);
}

}  // namespace moxula
