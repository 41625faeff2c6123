// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fuzzes ReadNumber with locale conventions and arbitrary text.
//
// Input: three bytes that pick the conventions, each part from the values
// Qt's locales really have (written out below, as the fuzzer runs without
// Qt), then the text. Byte 0 picks the decimal and the group separator,
// byte 1 the digits and the group sizes, byte 2 the minus and plus signs.
// Mixing parts of different locales makes conventions no locale has, such as
// a point for both separators, which the grammar must still settle.
//
// Properties: a text that ReadNumber accepts obeys the grammar, as a simple
// backtracking matcher written from the grammar sees it, and the converse;
// the value is what strtod makes of the same digits, or error 6 where strtod
// overflows; no error number other than 13 and 6.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/amounts.h"

namespace {

using moxula::ConversionError;
using moxula::NumberConventions;

const std::array<std::string_view, 3> kDecimals = {".", ",", "\u066B"};
const std::array<std::string_view, 7> kGroups = {",",      ".",      "\u00A0", "\u202F",
                                                 "\u2019", "\u066C", "\u2E41"};
// The zero of each script; the other nine digits follow it.
const std::array<char32_t, 10> kZeros = {U'0',          U'\u0660',    U'\u06F0', U'\u09E6',
                                         U'\u0966',     U'\u1040',    U'\u0F20', U'\u1C50',
                                         U'\U00011136', U'\U0001E950'};
const std::array<std::pair<std::size_t, std::size_t>, 2> kGroupSizes = {{{3, 3}, {3, 2}}};
const std::array<std::string_view, 7> kMinus = {
    "-", "\u2212", "\u061C-", "\u200E-\u200E", "\u200E-", "\u200F-", "\u200E\u2212"};
const std::array<std::string_view, 5> kPlus = {"+", "\u061C+", "\u200E+\u200E", "\u200E+",
                                               "\u200F+"};

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

NumberConventions Conventions(const std::uint8_t* header) {
  NumberConventions conventions;
  conventions.decimal = kDecimals[header[0] % kDecimals.size()];
  conventions.group = kGroups[header[0] / kDecimals.size() % kGroups.size()];
  const char32_t zero = kZeros[header[1] % kZeros.size()];
  for (std::size_t d = 0; d < 10; ++d) {
    conventions.digits[d] = Utf8(zero + static_cast<char32_t>(d));
  }
  const auto [primary, secondary] = kGroupSizes[header[1] / kZeros.size() % kGroupSizes.size()];
  conventions.primaryGroup = primary;
  conventions.secondaryGroup = secondary;
  conventions.minus = kMinus[header[2] % kMinus.size()];
  conventions.plus = kPlus[header[2] / kMinus.size() % kPlus.size()];
  return conventions;
}

const std::vector<std::string> kSpaces = {" ", "\u00A0", "\u202F", "\u2009"};
const std::vector<std::string> kMarks = {"\u061C", "\u200E", "\u200F"};

bool Contains(const std::vector<std::string>& tokens, std::string_view token) {
  return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

std::string WithoutMarks(std::string sign) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string& mark : kMarks) {
      if (sign.starts_with(mark)) {
        sign.erase(0, mark.size());
        trimmed = true;
      }
      if (sign.ends_with(mark)) {
        sign.erase(sign.size() - mark.size());
        trimmed = true;
      }
    }
  }
  return sign;
}

// What may stand for each part of a number, as the grammar lists it.
struct Vocabulary {
  explicit Vocabulary(const NumberConventions& conventions)
      : primary(conventions.primaryGroup), secondary(conventions.secondaryGroup) {
    std::vector<std::string> groupings;
    if (Contains(kSpaces, conventions.group)) {
      groupings = kSpaces;
    } else {
      groupings = {conventions.group};
      if (conventions.group == "\u2019") groupings.push_back("'");
      if (conventions.group == "\u066C") groupings.push_back(",");
    }
    decimals = {conventions.decimal};
    if (conventions.decimal == "\u066B" && !Contains(groupings, ".")) decimals.push_back(".");
    for (const std::string& token : groupings) {
      if (!Contains(decimals, token)) groups.push_back(token);
    }
    minus = {"-", "\u2212", WithoutMarks(conventions.minus)};
    for (const std::string& token : {std::string("+"), WithoutMarks(conventions.plus)}) {
      if (!Contains(minus, token)) plus.push_back(token);
    }
    if (static_cast<unsigned char>(conventions.digits[0][0]) >= 0x80) {
      local.assign(conventions.digits.begin(), conventions.digits.end());
    }
  }

  std::size_t primary;
  std::size_t secondary;
  std::vector<std::string> decimals;
  std::vector<std::string> groups;
  std::vector<std::string> minus;
  std::vector<std::string> plus;
  std::vector<std::string> local;  // the locale's digits, where not ASCII
};

enum class Script { kUnknown, kAscii, kLocal };

// The number as the grammar reads it, in the form strtod takes.
struct Parsed {
  Script script = Script::kUnknown;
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
  Reference(std::string_view text, const NumberConventions& conventions)
      : text_(text), words_(conventions) {}

  std::optional<Parsed> Match() {
    for (std::size_t p = 0;; ++p) {
      if (Sign(p, Parsed{})) return found_;
      if (!Blank(p)) return std::nullopt;
    }
  }

 private:
  bool Blank(std::size_t p) const {
    return p < text_.size() && (text_[p] == ' ' || text_[p] == '\t');
  }
  bool At(std::size_t p, std::string_view token) const {
    return !token.empty() && text_.substr(std::min(p, text_.size())).starts_with(token);
  }

  // The digit of `script` at p: its ASCII form and where it ends.
  std::optional<std::pair<char, std::size_t>> DigitAt(std::size_t p, Script script) const {
    if (script == Script::kAscii) {
      if (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') return {{text_[p], p + 1}};
      return std::nullopt;
    }
    for (std::size_t d = 0; d < words_.local.size(); ++d) {
      if (At(p, words_.local[d])) return {{static_cast<char>('0' + d), p + words_.local[d].size()}};
    }
    return std::nullopt;
  }

  // A run of digits and the parse with them added.
  struct Run {
    Parsed parsed;
    std::size_t end;     // where the run ends in the text
    std::size_t length;  // how many digits it holds
  };

  // Every run of digits of the number's script (of either, while it has
  // none yet) that starts at p, with them added to `part`: runs of every
  // length from one digit up.
  std::vector<Run> Runs(std::size_t p, const Parsed& parsed, std::string Parsed::*part) const {
    std::vector<Run> runs;
    for (const Script script : {Script::kAscii, Script::kLocal}) {
      if (parsed.script != Script::kUnknown && parsed.script != script) continue;
      Parsed longer = parsed;
      longer.script = script;
      std::size_t length = 0;
      for (std::size_t q = p; const auto digit = DigitAt(q, script);) {
        longer.*part += digit->first;
        q = digit->second;
        runs.push_back({longer, q, ++length});
      }
    }
    return runs;
  }

  // Positions reachable from p over bidi marks, p itself included.
  std::vector<std::size_t> Marks(std::size_t p) const {
    std::vector<std::size_t> reach = {p};
    for (std::size_t i = 0; i < reach.size(); ++i) {
      for (const std::string& mark : kMarks) {
        if (At(reach[i], mark)) reach.push_back(reach[i] + mark.size());
      }
    }
    return reach;
  }

  bool Sign(std::size_t p, const Parsed& parsed) {
    if (Integer(p, parsed)) return true;
    for (const std::size_t q : Marks(p)) {
      for (const bool negative : {true, false}) {
        for (const std::string& sign : negative ? words_.minus : words_.plus) {
          if (!At(q, sign)) continue;
          Parsed signed_ = parsed;
          if (negative) signed_.sign = "-";
          for (const std::size_t r : Marks(q + sign.size())) {
            if (Integer(r, signed_)) return true;
          }
        }
      }
    }
    return false;
  }

  bool Integer(std::size_t p, const Parsed& parsed) {
    if (Fraction(p, parsed)) return true;
    for (const auto& [run, end, length] : Runs(p, parsed, &Parsed::digits)) {
      if (Fraction(end, run)) return true;
      if (length <= 3 && Threes(end, run)) return true;
      if (length <= words_.secondary && Own(end, run)) return true;
    }
    return false;
  }

  // A group separator, then exactly `size` digits: the parses with them.
  std::vector<Run> Group(std::size_t p, const Parsed& parsed, std::size_t size) const {
    std::vector<Run> groups;
    for (const std::string& token : words_.groups) {
      if (!At(p, token)) continue;
      for (const Run& run : Runs(p + token.size(), parsed, &Parsed::digits)) {
        if (run.length == size) groups.push_back(run);
      }
    }
    return groups;
  }

  // One or more groups of three digits.
  bool Threes(std::size_t p, const Parsed& parsed) {
    for (const auto& [grouped, end, length] : Group(p, parsed, 3)) {
      if (Fraction(end, grouped) || Threes(end, grouped)) return true;
    }
    return false;
  }

  // Groups of the secondary size, then one of the primary size.
  bool Own(std::size_t p, const Parsed& parsed) {
    for (const auto& [grouped, end, length] : Group(p, parsed, words_.primary)) {
      if (Fraction(end, grouped)) return true;
    }
    for (const auto& [grouped, end, length] : Group(p, parsed, words_.secondary)) {
      if (Own(end, grouped)) return true;
    }
    return false;
  }

  bool Fraction(std::size_t p, const Parsed& parsed) {
    if (Exponent(p, parsed)) return true;
    for (const std::string& decimal : words_.decimals) {
      if (!At(p, decimal)) continue;
      const std::size_t q = p + decimal.size();
      if (Exponent(q, parsed)) return true;
      for (const auto& [fraction, end, length] : Runs(q, parsed, &Parsed::fraction)) {
        if (Exponent(end, fraction)) return true;
      }
    }
    return false;
  }

  bool Exponent(std::size_t p, const Parsed& parsed) {
    if (parsed.digits.empty() && parsed.fraction.empty()) return false;
    if (Trailing(p, parsed)) return true;
    if (p >= text_.size() || (text_[p] != 'e' && text_[p] != 'E')) return false;
    for (const bool withSign : {false, true}) {
      std::size_t q = p + 1;
      Parsed signed_ = parsed;
      if (withSign) {
        if (q >= text_.size() || (text_[q] != '+' && text_[q] != '-')) continue;
        if (text_[q] == '-') signed_.exponent = "-";
        ++q;
      }
      for (const auto& [exponent, end, length] : Runs(q, signed_, &Parsed::exponent)) {
        if (Trailing(end, exponent)) return true;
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
  Vocabulary words_;
  Parsed found_;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 3;
  if (size < kHeader) return 0;
  const NumberConventions conventions = Conventions(data);
  // The text is read in place, so a read past its end is one past the input.
  const std::string_view text(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

  const moxula::Result<double> read = moxula::ReadNumber(text, conventions);
  const std::optional<Parsed> reference = Reference(text, conventions).Match();
  if (!read.has_value() && read.error().number() != ConversionError::kTypeMismatch &&
      read.error().number() != ConversionError::kOverflow) {
    Fail("an error number other than 13 and 6");
  }
  if (!reference) {
    if (read.has_value()) Fail("accepted a text outside the grammar");
    if (read.error().number() != ConversionError::kTypeMismatch) {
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
