// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fuzzes ReadNumber with arbitrary separators and text.
//
// Input: one byte whose low and high nibbles give the lengths (0 to 4) of the
// decimal and the group separator, those separators' bytes, then the text.
//
// Properties: a text that ReadNumber accepts obeys the grammar, as a simple
// backtracking matcher written from the grammar sees it. Where the separators are sane
// (what a locale could give: distinct, neither a prefix of the other, no
// digit, blank, sign or exponent letter in them) the converse holds too, and
// the value is what strtod makes of the same digits, or error 6 where strtod
// overflows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/amounts.h"

namespace {

using moxula::ConversionError;
using moxula::Separators;

// The texts that may stand between digit groups.
std::vector<std::string> GroupTokens(const Separators& separators) {
  std::vector<std::string> tokens;
  const auto add = [&](const std::string& token) {
    if (!token.empty() && token != separators.decimal) tokens.push_back(token);
  };
  add(separators.group);
  const std::string& group = separators.group;
  if (group == "\u00A0" || group == "\u202F" || group == "\u2009") add(" ");
  if (group == "\u2019") add("'");
  return tokens;
}

// The number as the grammar reads it, in the form strtod takes.
struct Parsed {
  std::string sign;
  std::string digits;  // before the decimal separator, without group separators
  std::string fraction;
  std::string exponent;

  std::string Plain() const {
    return sign + (digits.empty() ? "0" : digits) + "." + fraction +
           (exponent.empty() ? "" : "e" + exponent);
  }
};

// A backtracking matcher written straight from the grammar: it tries every
// way of splitting the text, so it accepts whatever any reading could.
class Reference {
 public:
  Reference(std::string_view text, const Separators& separators)
      : text_(text), decimal_(separators.decimal), groups_(GroupTokens(separators)) {}

  std::optional<Parsed> Match() {
    Parsed parsed;
    if (Leading(0, parsed)) return found_;
    return std::nullopt;
  }

 private:
  bool Digit(std::size_t p) const { return p < text_.size() && text_[p] >= '0' && text_[p] <= '9'; }
  bool Blank(std::size_t p) const {
    return p < text_.size() && (text_[p] == ' ' || text_[p] == '\t');
  }
  bool At(std::size_t p, std::string_view token) const {
    return !token.empty() && text_.substr(std::min(p, text_.size())).starts_with(token);
  }
  std::size_t DigitsFrom(std::size_t p) const {
    std::size_t q = p;
    while (Digit(q)) ++q;
    return q - p;
  }

  bool Leading(std::size_t p, const Parsed& parsed) {
    for (std::size_t q = p;; ++q) {
      if (Sign(q, parsed)) return true;
      if (!Blank(q)) return false;
    }
  }

  bool Sign(std::size_t p, Parsed parsed) {
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
      Parsed signed_ = parsed;
      if (text_[p] == '-') signed_.sign = "-";
      if (Integer(p + 1, signed_)) return true;
    }
    return Integer(p, parsed);
  }

  bool Integer(std::size_t p, const Parsed& parsed) {
    if (Fraction(p, parsed)) return true;
    const std::size_t run = DigitsFrom(p);
    for (std::size_t length = 1; length <= run; ++length) {
      Parsed plain = parsed;
      plain.digits = std::string(text_.substr(p, length));
      if (Fraction(p + length, plain)) return true;
      if (length <= 3 && Groups(p + length, plain)) return true;
    }
    return false;
  }

  // One or more groups of three digits, each after a group separator.
  bool Groups(std::size_t p, const Parsed& parsed) {
    for (const std::string& token : groups_) {
      const std::size_t q = p + token.size();
      if (!At(p, token) || DigitsFrom(q) < 3) continue;
      Parsed grouped = parsed;
      grouped.digits += text_.substr(q, 3);
      if (Fraction(q + 3, grouped) || Groups(q + 3, grouped)) return true;
    }
    return false;
  }

  bool Fraction(std::size_t p, const Parsed& parsed) {
    if (Exponent(p, parsed)) return true;
    if (!At(p, decimal_)) return false;
    const std::size_t q = p + decimal_.size();
    const std::size_t run = DigitsFrom(q);
    for (std::size_t length = 0; length <= run; ++length) {
      Parsed fraction = parsed;
      fraction.fraction = std::string(text_.substr(q, length));
      if (Exponent(q + length, fraction)) return true;
    }
    return false;
  }

  bool Exponent(std::size_t p, const Parsed& parsed) {
    if (parsed.digits.empty() && parsed.fraction.empty()) return false;
    if (Trailing(p, parsed)) return true;
    if (p >= text_.size() || (text_[p] != 'e' && text_[p] != 'E')) return false;
    for (const bool withSign : {false, true}) {
      std::size_t q = p + 1;
      std::string sign;
      if (withSign) {
        if (q >= text_.size() || (text_[q] != '+' && text_[q] != '-')) continue;
        if (text_[q] == '-') sign = "-";
        ++q;
      }
      const std::size_t run = DigitsFrom(q);
      for (std::size_t length = 1; length <= run; ++length) {
        Parsed exponent = parsed;
        exponent.exponent = sign + std::string(text_.substr(q, length));
        if (Trailing(q + length, exponent)) return true;
      }
    }
    return false;
  }

  bool Trailing(std::size_t p, const Parsed& parsed) {
    while (Blank(p)) ++p;
    if (p != text_.size()) return false;
    found_ = parsed;
    return true;
  }

  std::string_view text_;
  std::string decimal_;
  std::vector<std::string> groups_;
  Parsed found_;
};

bool Sane(const Separators& separators) {
  std::vector<std::string> tokens = GroupTokens(separators);
  if (separators.decimal.empty() || tokens.empty()) return false;
  tokens.push_back(separators.decimal);
  for (const std::string& token : tokens) {
    if (token.find_first_of("0123456789 \t+-eE") != std::string::npos) return false;
    for (const std::string& other : tokens) {
      if (&token != &other && std::string_view(other).starts_with(token)) return false;
    }
  }
  return true;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t decimalLength = std::min<std::size_t>((data[0] & 15) % 5, size - 1);
  const std::size_t groupLength =
      std::min<std::size_t>((data[0] >> 4) % 5, size - 1 - decimalLength);
  const char* bytes = reinterpret_cast<const char*>(data) + 1;
  const Separators separators{std::string(bytes, decimalLength),
                              std::string(bytes + decimalLength, groupLength)};
  // The text is read in place, so a read past its end is one past the input.
  const std::string_view text(bytes + decimalLength + groupLength,
                              size - 1 - decimalLength - groupLength);

  const moxula::Result<double> read = moxula::ReadNumber(text, separators);
  const std::optional<Parsed> reference = Reference(text, separators).Match();
  if (read.has_value() && !reference) Fail("accepted a text outside the grammar");
  if (!read.has_value() && read.error().number() != ConversionError::kTypeMismatch &&
      read.error().number() != ConversionError::kOverflow) {
    Fail("an error number other than 13 and 6");
  }
  if (!Sane(separators)) return 0;

  if (!reference) {
    if (read.has_value() || read.error().number() != ConversionError::kTypeMismatch) {
      Fail("a text outside the grammar did not fail with 13");
    }
    return 0;
  }
  const double expected = std::strtod(reference->Plain().c_str(), nullptr);
  if (std::isinf(expected)) {
    if (read.has_value() || read.error().number() != ConversionError::kOverflow) {
      Fail("an overflowing number did not fail with 6");
    }
    return 0;
  }
  if (!read.has_value()) Fail("a number in the grammar was refused");
  if (*read != expected || std::signbit(*read) != std::signbit(expected)) {
    Fail("the value is not the correctly rounded double");
  }
  return 0;
}
