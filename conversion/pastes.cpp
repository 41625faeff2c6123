// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "pastes.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "characters.h"
#include "utf8.h"

namespace moxula {
namespace {

// `text` as well-formed UTF-8 without its invisible marks: each byte that
// starts no well-formed sequence becomes U+FFFD, so that every later step
// may take the text apart code point by code point.
std::string WithoutInvisibleMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint point = FirstCodePoint(text.substr(i));
    if (!IsInvisibleMark(point.value)) AppendUtf8(out, point.value);
    i += point.length;
  }
  return out;
}

std::string_view WithoutWhiteSpaceAtEnds(std::string_view text) {
  while (!text.empty()) {
    const CodePoint first = FirstCodePoint(text);
    if (!IsWhiteSpace(first.value)) break;
    text.remove_prefix(first.length);
  }
  while (!text.empty()) {
    const CodePoint last = LastCodePoint(text);
    if (!IsWhiteSpace(last.value)) break;
    text.remove_suffix(last.length);
  }
  return text;
}

bool HoldsControlOrLineBreak(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint point = FirstCodePoint(text.substr(i));
    if (IsControlOrLineBreak(point.value)) return true;
    i += point.length;
  }
  return false;
}

constexpr std::array<std::string_view, 4> kEuroMarks = {"euros", "euro", "eur", "\u20AC"};
// Longer marks first, so that "ptas." is not taken for "ptas" and a point.
constexpr std::array<std::string_view, 9> kPesetaMarks = {
    "pesetas", "peseta", "ptas.", "ptas", "pts.", "pts", "pta", "esp", "\u20A7"};

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether `text` is `mark` but for the case of its ASCII letters. Every mark
// is whole characters, and so is a part of the text that matches one.
bool SameIgnoringCase(std::string_view text, std::string_view mark) {
  return std::equal(text.begin(), text.end(), mark.begin(), mark.end(),
                    [](char a, char b) { return AsciiLower(a) == b; });
}

// Takes one of the box's marks off the start of `text` (or the end, with
// `atEnd`), with the blanks beside it, where something is left.
bool TakeMark(std::string_view& text, BoxCurrency currency, bool atEnd) {
  const std::span<const std::string_view> marks =
      currency == BoxCurrency::kEuros ? std::span<const std::string_view>(kEuroMarks)
                                      : std::span<const std::string_view>(kPesetaMarks);
  for (const std::string_view mark : marks) {
    if (text.size() <= mark.size()) continue;
    const std::string_view part =
        atEnd ? text.substr(text.size() - mark.size()) : text.substr(0, mark.size());
    if (!SameIgnoringCase(part, mark)) continue;
    const std::string_view rest = WithoutWhiteSpaceAtEnds(
        atEnd ? text.substr(0, text.size() - mark.size()) : text.substr(mark.size()));
    if (rest.empty()) return false;
    text = rest;
    return true;
  }
  return false;
}

bool TakeMarkAtAnEnd(std::string_view& text, BoxCurrency currency) {
  return TakeMark(text, currency, false) || TakeMark(text, currency, true);
}

// Whether `text` starts with `start`, which is not empty: an empty sign or
// separator of a locale that has none starts nothing.
bool Starts(std::string_view text, std::string_view start) {
  return !start.empty() && text.starts_with(start);
}

// The sign that starts `text`, taken off with the blanks after it, where
// something is left; empty if there is none. The locale's signs count as
// they stand in a paste cleaned of its marks.
std::string TakeSign(std::string_view& text, const NumberConventions& conventions) {
  const std::string signs[] = {"-", "+", std::string(kMinusSign),
                               WithoutInvisibleMarks(conventions.minus),
                               WithoutInvisibleMarks(conventions.plus)};
  for (const std::string& sign : signs) {
    if (!Starts(text, sign)) continue;
    const std::string_view rest = WithoutWhiteSpaceAtEnds(text.substr(sign.size()));
    if (rest.empty()) return {};
    text = rest;
    return sign;
  }
  return {};
}

// Whether `text` ends in a digit, ASCII or the locale's.
bool EndsInDigit(std::string_view text, const NumberConventions& conventions) {
  if (!text.empty() && text.back() >= '0' && text.back() <= '9') return true;
  return std::any_of(
      conventions.digits.begin(), conventions.digits.end(),
      [&](const std::string& digit) { return !digit.empty() && text.ends_with(digit); });
}

// Takes off a minus (ASCII or U+2212) that follows the last digit, as
// accounting programs write a negative amount.
bool TakeTrailingMinus(std::string_view& text, const NumberConventions& conventions) {
  for (const std::string_view minus : {std::string_view("-"), kMinusSign}) {
    if (!text.ends_with(minus)) continue;
    const std::string_view rest = text.substr(0, text.size() - minus.size());
    if (!EndsInDigit(rest, conventions)) return false;
    text = rest;
    return true;
  }
  return false;
}

// Step 4 of the contract, on a text already without marks, blanks at its
// ends and controls.
std::string CleanAmount(std::string_view text, BoxCurrency currency,
                        const NumberConventions& conventions) {
  bool marked = TakeMarkAtAnEnd(text, currency);
  bool negative = false;
  if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
    std::string_view inside = WithoutWhiteSpaceAtEnds(text.substr(1, text.size() - 2));
    if (!inside.empty()) {
      marked = marked || TakeMarkAtAnEnd(inside, currency);
      text = inside;
      negative = true;
    }
  } else {
    negative = TakeTrailingMinus(text, conventions);
  }
  std::string sign = negative ? "-" : TakeSign(text, conventions);
  if (!marked && !sign.empty()) TakeMark(text, currency, false);
  return sign.append(text);
}

// The text without any of the separators that may stand between digit
// groups in these conventions. Each separator is whole characters, so it
// can only match where a character starts.
std::string WithoutGroupSeparators(std::string_view text, const NumberConventions& conventions) {
  std::array<std::string_view, 1 + kGroupSpaces.size() + 2 * kGroupStandIns.size()> separators{};
  auto next = separators.begin();
  *next++ = conventions.group;
  next = std::copy(kGroupSpaces.begin(), kGroupSpaces.end(), next);
  for (const auto& [separator, ascii] : kGroupStandIns) {
    *next++ = separator;
    *next++ = ascii;
  }
  const std::string_view decimal = conventions.decimal;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto found =
        std::find_if(separators.begin(), separators.end(), [&](std::string_view separator) {
          return separator != decimal && Starts(text.substr(i), separator);
        });
    if (found == separators.end()) {
      out += text[i++];
    } else {
      i += found->size();
    }
  }
  return out;
}

bool ReadsAlike(std::string_view a, std::string_view b, const NumberConventions& conventions) {
  const Result<double> first = ReadNumber(a, conventions);
  const Result<double> second = ReadNumber(b, conventions);
  return first && second && *first == *second;
}

}  // namespace

Paste CleanPaste(std::string_view text, BoxCurrency currency, const NumberConventions& conventions,
                 std::size_t room) {
  const std::string unmarked = WithoutInvisibleMarks(text);
  const std::string_view trimmed = WithoutWhiteSpaceAtEnds(unmarked);
  if (trimmed.empty()) return {Paste::Outcome::kNothing, {}};
  if (HoldsControlOrLineBreak(trimmed)) return {Paste::Outcome::kRefused, {}};
  std::string amount = CleanAmount(trimmed, currency, conventions);
  if (!ReadNumber(amount, conventions)) amount = trimmed;
  if (Utf16Length(amount) <= room) return {Paste::Outcome::kInsert, std::move(amount)};
  std::string ungrouped = WithoutGroupSeparators(amount, conventions);
  if (ungrouped.size() < amount.size() && Utf16Length(ungrouped) <= room &&
      ReadsAlike(amount, ungrouped, conventions)) {
    return {Paste::Outcome::kInsert, std::move(ungrouped)};
  }
  return {Paste::Outcome::kRefused, {}};
}

}  // namespace moxula
