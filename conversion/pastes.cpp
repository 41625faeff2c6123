// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "pastes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "utf8.h"

namespace moxula {
namespace {

// The length of `points` as the boxes count it, in UTF-16 code units.
std::size_t Utf16Length(std::u32string_view points) {
  return points.size() + std::size_t(std::count_if(points.begin(), points.end(),
                                                   [](char32_t p) { return p > 0xFFFF; }));
}

// Zero-width spaces and joiners, direction marks and isolates, the byte-order
// mark: documents and web pages put them around numbers unseen.
bool IsInvisibleMark(char32_t p) {
  return (p >= 0x200B && p <= 0x200F) || p == 0x061C || (p >= 0x2066 && p <= 0x2069) || p == 0xFEFF;
}

// Unicode's White_Space: the blanks, the line breaks and the spaces of every width.
bool IsWhiteSpace(char32_t p) {
  return (p >= 0x09 && p <= 0x0D) || p == 0x20 || p == 0x85 || p == 0xA0 || p == 0x1680 ||
         (p >= 0x2000 && p <= 0x200A) || p == 0x2028 || p == 0x2029 || p == 0x202F || p == 0x205F ||
         p == 0x3000;
}

// C0, DEL and C1 controls, and the two Unicode line breaks.
bool IsControlOrLineBreak(char32_t p) {
  return p < 0x20 || (p >= 0x7F && p <= 0x9F) || p == 0x2028 || p == 0x2029;
}

std::u32string_view Trimmed(std::u32string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::array<std::u32string_view, 4> kEuroMarks = {U"euros", U"euro", U"eur", U"\u20AC"};
// Longer marks first, so that "ptas." is not taken for "ptas" and a point.
constexpr std::array<std::u32string_view, 9> kPesetaMarks = {
    U"pesetas", U"peseta", U"ptas.", U"ptas", U"pts.", U"pts", U"pta", U"esp", U"\u20A7"};

char32_t AsciiLower(char32_t p) { return p >= U'A' && p <= U'Z' ? p - U'A' + U'a' : p; }

bool SameIgnoringCase(std::u32string_view text, std::u32string_view mark) {
  return std::equal(text.begin(), text.end(), mark.begin(), mark.end(),
                    [](char32_t a, char32_t b) { return AsciiLower(a) == b; });
}

// Takes one of the box's marks off the start of `text` (or the end, with
// `atEnd`), with the blanks beside it, where something is left.
bool TakeMark(std::u32string_view& text, BoxCurrency currency, bool atEnd) {
  const auto takeFrom = [&](const auto& marks) {
    for (const std::u32string_view mark : marks) {
      if (text.size() <= mark.size()) continue;
      const std::u32string_view part =
          atEnd ? text.substr(text.size() - mark.size()) : text.substr(0, mark.size());
      if (!SameIgnoringCase(part, mark)) continue;
      const std::u32string_view rest =
          Trimmed(atEnd ? text.substr(0, text.size() - mark.size()) : text.substr(mark.size()));
      if (rest.empty()) return false;
      text = rest;
      return true;
    }
    return false;
  };
  return currency == BoxCurrency::kEuros ? takeFrom(kEuroMarks) : takeFrom(kPesetaMarks);
}

bool TakeMarkAtAnEnd(std::u32string_view& text, BoxCurrency currency) {
  return TakeMark(text, currency, false) || TakeMark(text, currency, true);
}

// Whether `text` starts with `start`, which is not empty: an empty sign or
// separator of a locale that has none starts nothing.
bool Starts(std::u32string_view text, std::u32string_view start) {
  return !start.empty() && text.starts_with(start);
}

// A locale's sign as it stands in a cleaned paste: without its bidi marks.
std::u32string WithoutMarks(std::string_view sign) {
  std::u32string points = DecodeUtf8(sign);
  std::erase_if(points, IsInvisibleMark);
  return points;
}

// The sign that starts `text`, taken off with the blanks after it, where
// something is left; empty if there is none.
std::u32string TakeSign(std::u32string_view& text, const NumberConventions& conventions) {
  const std::u32string signs[] = {U"-", U"+", U"\u2212", WithoutMarks(conventions.minus),
                                  WithoutMarks(conventions.plus)};
  for (const std::u32string& sign : signs) {
    if (!Starts(text, sign)) continue;
    const std::u32string_view rest = Trimmed(text.substr(sign.size()));
    if (rest.empty()) return {};
    text = rest;
    return sign;
  }
  return {};
}

// Step 4 of the contract, on a text already without marks, blanks at its
// ends and controls.
std::u32string CleanAmount(std::u32string_view text, BoxCurrency currency,
                           const NumberConventions& conventions) {
  bool marked = TakeMarkAtAnEnd(text, currency);
  bool negative = false;
  if (text.size() > 2 && text.front() == U'(' && text.back() == U')') {
    std::u32string_view inside = Trimmed(text.substr(1, text.size() - 2));
    if (!inside.empty()) {
      marked = marked || TakeMarkAtAnEnd(inside, currency);
      text = inside;
      negative = true;
    }
  }
  std::u32string sign = negative ? U"-" : TakeSign(text, conventions);
  if (!marked && !sign.empty()) TakeMark(text, currency, false);
  return sign + std::u32string(text);
}

// The text without any of the separators that may stand between digit
// groups in these conventions.
std::u32string WithoutGroupSeparators(std::u32string_view text,
                                      const NumberConventions& conventions) {
  const std::u32string decimal = DecodeUtf8(conventions.decimal);
  std::u32string separators[] = {DecodeUtf8(conventions.group),
                                 U" ",
                                 U"\u00A0",
                                 U"\u202F",
                                 U"\u2009",
                                 U"\u2019",
                                 U"'",
                                 U"\u066C",
                                 U","};
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto found = std::find_if(
        std::begin(separators), std::end(separators), [&](const std::u32string& separator) {
          return separator != decimal && Starts(text.substr(i), separator);
        });
    if (found == std::end(separators)) {
      out += text[i++];
    } else {
      i += found->size();
    }
  }
  return out;
}

bool ReadsAlike(std::u32string_view a, std::u32string_view b,
                const NumberConventions& conventions) {
  const Result<double> first = ReadNumber(EncodeUtf8(a), conventions);
  const Result<double> second = ReadNumber(EncodeUtf8(b), conventions);
  return first && second && *first == *second;
}

}  // namespace

Paste CleanPaste(std::string_view text, BoxCurrency currency, const NumberConventions& conventions,
                 std::size_t room) {
  std::u32string points = DecodeUtf8(text);
  std::erase_if(points, IsInvisibleMark);
  const std::u32string_view trimmed = Trimmed(points);
  if (trimmed.empty()) return {Paste::Outcome::kNothing, {}};
  if (std::any_of(trimmed.begin(), trimmed.end(), IsControlOrLineBreak)) {
    return {Paste::Outcome::kRefused, {}};
  }
  std::u32string amount = CleanAmount(trimmed, currency, conventions);
  if (!ReadNumber(EncodeUtf8(amount), conventions)) amount = trimmed;
  if (Utf16Length(amount) <= room) return {Paste::Outcome::kInsert, EncodeUtf8(amount)};
  const std::u32string ungrouped = WithoutGroupSeparators(amount, conventions);
  if (ungrouped.size() < amount.size() && Utf16Length(ungrouped) <= room &&
      ReadsAlike(amount, ungrouped, conventions)) {
    return {Paste::Outcome::kInsert, EncodeUtf8(ungrouped)};
  }
  return {Paste::Outcome::kRefused, {}};
}

}  // namespace moxula
