// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Amounts and number text: the arithmetic vocabulary of both conversions.
//
// Everything here is pure and stateless. The user's number conventions reach it
// as a `Separators` value passed in by the caller; nothing reads the machine's
// locale. Failures are returned, never thrown, as a `ConversionError` carrying
// the error number the converter window tests for.
#pragma once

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

// The user's number conventions, as UTF-8 text. Either separator may be
// several bytes long (U+202F between groups in French, U+2019 in Swiss German).
struct Separators {
  std::string decimal;
  std::string group;
};

// Reads the whole of `text` (UTF-8) as a decimal number:
//
//   [blanks] [+|-] digits [decimal [digits]] [(e|E) [+|-] digits] [blanks]
//
// where blanks are spaces and tabs, at least one digit stands before the
// exponent, and the digits before the decimal separator are either ungrouped
// or grouped as 1 to 3 digits followed by groups of exactly 3, each after a
// group separator. Where the group separator is a no-break, narrow no-break or
// thin space a plain space serves too; where it is U+2019 a plain apostrophe
// does. A group separator equal to the decimal separator is ignored.
//
// Gives the correctly rounded double; a magnitude too small for a double reads
// as zero of the same sign. Fails with 13 for anything else (the empty text,
// blanks only, a lone sign or separator, misplaced group separators, currency
// signs, text after the number) and with 6 for a magnitude too large.
Result<double> ReadNumber(std::string_view text, const Separators& separators);

// Scales `value` to ten-thousandths in double precision and takes the nearest
// count, an exact half going to the even neighbour. Fails with 6 when `value`
// is not finite or the count does not fit in a signed 64-bit integer.
Result<Currency> ToCurrency(double value);

// The nearest whole number, an exact half away from zero, with a minus sign
// when negative and no grouping; the empty text when it is zero.
std::string FormatWhole(Currency amount);

// Two decimal places, an exact half away from zero: an optional minus sign,
// the whole part with at least one digit and no grouping, the decimal
// separator exactly as given, and two digits. An amount that rounds to zero
// gives the unsigned zero.
std::string FormatFixed(Currency amount, const Separators& separators);

}  // namespace moxula
