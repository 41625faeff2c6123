// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Amounts and number text: the arithmetic vocabulary of both conversions.
//
// Everything here is pure and stateless. The user's number conventions reach it
// as a `NumberConventions` value passed in by the caller; nothing reads the machine's
// locale. Failures are returned, never thrown, as a `ConversionError` carrying
// an error number, which the key-release rules (rules.h) test for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace moxula {

// An amount in ten-thousandths: every conversion result has exactly four
// decimal places. The count 0 is the only zero.
struct Currency {
  std::int64_t count = 0;

  friend constexpr bool operator==(Currency, Currency) = default;
};

// A numbered failure of reading, arithmetic or scaling.
class ConversionError {
 public:
  static constexpr int kOverflow = 6;
  static constexpr int kTypeMismatch = 13;

  constexpr explicit ConversionError(int number) noexcept : number_(number) {}
  constexpr int number() const noexcept { return number_; }

  friend constexpr bool operator==(ConversionError, ConversionError) = default;

 private:
  int number_;
};

// Either a value or the ConversionError that stopped it; shaped like the
// standard `expected` so that callers read naturally.
template <typename T>
class [[nodiscard]] Result {
 public:
  // Implicit, so that a function returns either its value or its error.
  constexpr Result(T value) : state_(std::move(value)) {}
  constexpr Result(ConversionError error) : state_(error) {}

  constexpr bool has_value() const noexcept { return state_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }

  // Only valid when has_value().
  constexpr const T& value() const { return std::get<0>(state_); }
  constexpr const T& operator*() const { return value(); }
  constexpr const T* operator->() const { return &value(); }
  // Only valid when !has_value().
  constexpr ConversionError error() const { return std::get<1>(state_); }

 private:
  std::variant<T, ConversionError> state_;
};

// The number conventions of the user's locale, all text in UTF-8. The
// defaults are the plain ASCII forms, grouped in threes.
struct NumberConventions {
  // Either separator may be several bytes long (U+202F between groups in
  // French, U+2019 in Swiss German, U+066B and U+066C in Arabic).
  std::string decimal = ".";
  std::string group = ",";
  // The sizes of the digit groups: `primaryGroup` digits in the group next to
  // the decimal separator, `secondaryGroup` in each group before it (3 and 3
  // in most locales, 3 and 2 in Indian grouping).
  std::size_t primaryGroup = 3;
  std::size_t secondaryGroup = 3;
  // The locale's ten digits, zero first; ASCII ones where the locale writes
  // ASCII digits.
  std::array<std::string, 10> digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // The locale's signs, as it writes them, bidi marks included.
  std::string minus = "-";
  std::string plus = "+";
};

// Reads the whole of `text` (UTF-8) as a decimal number:
//
//   [blanks] [sign] [digits] [decimal [digits]] [(e|E) [+|-] digits] [blanks]
//
// where at least one digit stands before the exponent.
//  - Blanks are spaces, tabs, U+00A0, U+202F and U+2009; each of the last
//    three only where it is not the locale's decimal separator.
//  - Digits are ASCII or the locale's own, one script for the whole number,
//    the exponent's digits included.
//  - The digits before the decimal separator are ungrouped, or grouped as
//    1 to 3 digits followed by groups of exactly 3, or in the locale's own
//    sizes: 1 to `secondaryGroup` digits, groups of `secondaryGroup`, and a
//    last group of `primaryGroup`. Each group stands after a group separator.
//  - Group separators come in two kinds, and one number uses one kind
//    throughout; within a kind its separators may be mixed.
//     - The locale's kind: its own separator. Where that is any of the four
//       spaces U+0020, U+00A0, U+202F and U+2009, every one of the four
//       serves; where it is U+2019 an ASCII apostrophe serves too, and where
//       it is U+066C an ASCII comma.
//     - The spaces' kind: the four spaces, in every locale where neither
//       its group nor its decimal separator is one of them (1 234,5 in
//       Spanish, 1 234.5 in English).
//    None of them counts where it is also a decimal separator.
//  - A decimal separator is the locale's own; where that is U+066B, an ASCII
//    point serves too, unless the locale's group separator is a point.
//  - A sign is one minus (ASCII, U+2212 or the locale's own) or one plus
//    (ASCII or the locale's own, unless it is also a minus), right before the
//    digits or the decimal separator. The bidi marks U+061C, U+200E and
//    U+200F right before or after it are ignored; the locale's signs count
//    without the marks they carry at either end.
//
// Gives the correctly rounded double; a magnitude too small for a double reads
// as zero of the same sign. Fails with 13 for anything else (the empty text,
// blanks only, a lone sign or separator, misplaced group separators, group
// separators of both kinds, digits of two scripts, marks away from the sign,
// blanks between the sign and the digits, currency signs, text after the
// number) and with 6 for a magnitude too large.
Result<double> ReadNumber(std::string_view text, const NumberConventions& conventions);

// Scales `value` to ten-thousandths in double precision and takes the nearest
// count, an exact half going to the even neighbour. Fails with 6 when `value`
// is not finite or the count does not fit in a signed 64-bit integer.
Result<Currency> ToCurrency(double value);

// The nearest whole number, an exact half away from zero, with a minus sign
// when negative and no grouping; the empty text when it is zero. Digits and
// minus sign as in FormatFixed.
std::string FormatWhole(Currency amount, const NumberConventions& conventions);

// Two decimal places, an exact half away from zero: an optional minus sign,
// the whole part with at least one digit and no grouping, the decimal
// separator exactly as given, and two digits. The digits are the locale's own
// where they are not ASCII, and the minus sign then is the locale's, exactly
// as given, bidi marks included; where the digits are ASCII, so is the minus
// sign, whatever the locale's. An amount that rounds to zero gives the
// unsigned zero.
std::string FormatFixed(Currency amount, const NumberConventions& conventions);

}  // namespace moxula
