// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "typing_limit.h"

namespace moxula {
namespace {

// Whether `part` is `whole` with none, some or all of its characters taken out.
bool IsTakenFrom(const QString& part, const QString& whole) {
  qsizetype next = 0;
  for (const QChar c : whole) {
    if (next < part.size() && part[next] == c) ++next;
  }
  return next == part.size();
}

}  // namespace

TypingLimit::TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

void TypingLimit::startWith(const QString& text) {
  held_.clear();
  if (text.size() > limit_) held_.insert(text);
  current_ = text;
}

bool TypingLimit::committed(const QString& text) {
  current_ = text;
  if (held_.isEmpty()) return false;
  if (text.size() > limit_) {
    held_.insert(text);
    return false;
  }
  held_.clear();
  return true;
}

QValidator::State TypingLimit::validate(QString& input, int& /*pos*/) const {
  if (input.size() <= limit_) return Acceptable;
  if (held_.isEmpty() || inserting_) return Invalid;
  // Undo and redo return to a text held before; a deletion takes characters
  // out of the current one.
  return held_.contains(input) || IsTakenFrom(input, current_) ? Acceptable : Invalid;
}

}  // namespace moxula
