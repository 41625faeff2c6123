// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The typing limit of an amount box.
#pragma once

#include <QSet>
#include <QString>
#include <QValidator>

namespace moxula {

// Qt's own maximum length also cuts the texts the program shows, so the limit
// is a validator instead: QLineEdit validates every change and undoes the
// ones it finds invalid. A text the program shows may be longer than the
// limit. That allowance lasts while the box holds the program's text or one
// reached from it by deleting, undoing and redoing; it ends at the user's
// first insertion, and once the text is within the limit. Lengths are
// QString's, in UTF-16 code units.
class TypingLimit final : public QValidator {
 public:
  explicit TypingLimit(int limit, QObject* parent = nullptr);

  int limit() const { return limit_; }

  // The program is about to show `text`.
  void startWith(const QString& text);

  // The box now holds `text`. Returns true when that ends the allowance: the
  // undo history then still holds longer texts, which undo would bring back
  // through a path where QLineEdit keeps a refused text and stops validating.
  bool committed(const QString& text);

  // While set, the change being validated adds to the text.
  void setInserting(bool inserting) { inserting_ = inserting; }

  State validate(QString& input, int& pos) const override;

 private:
  int limit_;
  bool inserting_ = false;
  QString current_;
  QSet<QString> held_;  // while the allowance lasts: the texts held since the program's
};

// Marks the user's edit in progress as an insertion (or, with `inserting`
// false, as none) for as long as it lives.
class Insertion {
 public:
  explicit Insertion(TypingLimit& limit, bool inserting = true) : limit_(limit) {
    limit_.setInserting(inserting);
  }
  ~Insertion() { limit_.setInserting(false); }
  Insertion(const Insertion&) = delete;
  Insertion& operator=(const Insertion&) = delete;

 private:
  TypingLimit& limit_;
};

}  // namespace moxula
