// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "amounts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace moxula {
namespace {

constexpr double kScale = 10'000.0;  // ten-thousandths in a unit
// 2^63 and -2^63 are exact doubles; the counts that fit lie in [-2^63, 2^63).
constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kThinSpace = "\u2009";
constexpr std::string_view kRightSingleQuote = "\u2019";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The texts that may stand between digit groups: the locale's own separator
// and the plain character a keyboard types for it, never the decimal one.
class GroupSeparators {
 public:
  explicit GroupSeparators(const Separators& separators) : decimal_(separators.decimal) {
    const std::string_view group = separators.group;
    Add(group);
    if (group == kNoBreakSpace || group == kNarrowNoBreakSpace || group == kThinSpace) {
      Add(" ");
    } else if (group == kRightSingleQuote) {
      Add("'");
    }
  }

  // The length of the separator that starts `rest` and is followed by a
  // digit, or 0 when there is none.
  std::size_t MatchBeforeDigit(std::string_view rest) const {
    for (std::size_t i = 0; i < size_; ++i) {
      const std::string_view token = tokens_[i];
      if (rest.size() > token.size() && rest.starts_with(token) && IsDigit(rest[token.size()])) {
        return token.size();
      }
    }
    return 0;
  }

 private:
  void Add(std::string_view token) {
    if (!token.empty() && token != decimal_) tokens_[size_++] = token;
  }

  std::string_view decimal_;
  std::array<std::string_view, 2> tokens_{};
  std::size_t size_ = 0;
};

// Walks a text once, copying the parts of a number into the plain form
// that std::from_chars reads: [-]digits[.digits][e[-]digits].
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::string_view Rest() const { return text_.substr(pos_); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }

  // Consumes `c` if it is next.
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Consumes `token` if it is next; an empty token never matches.
  bool Take(std::string_view token) {
    if (token.empty() || !Rest().starts_with(token)) return false;
    pos_ += token.size();
    return true;
  }

  void Skip(std::size_t count) { pos_ += count; }

  // Consumes a run of ASCII digits, appends it to `out`, returns its length.
  std::size_t TakeDigits(std::string& out) {
    const std::size_t start = pos_;
    while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    out.append(text_.substr(start, pos_ - start));
    return pos_ - start;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The number written in `plain` (the scanner's output) lies at or above 1 in
// magnitude; only asked of a number too far from 1 for a double, so the sign
// of its decimal order tells an overflow from an underflow.
bool AtLeastOne(std::string_view plain) {
  const std::size_t e = plain.find('e');
  const std::string_view mantissa = plain.substr(0, e);
  const std::size_t first = mantissa.find_first_not_of("-0.");
  if (first == std::string_view::npos) return false;  // zero
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  // Decimal order of the first significant digit, before the exponent.
  std::int64_t order = first < point ? static_cast<std::int64_t>(point - first - 1)
                                     : -static_cast<std::int64_t>(first - point);
  if (e != std::string_view::npos) {
    std::string_view exponent = plain.substr(e + 1);
    const bool negative = exponent.starts_with('-');
    if (negative) exponent.remove_prefix(1);
    // Saturate: a billion orders of magnitude already settles the question.
    std::int64_t magnitude = 0;
    for (const char c : exponent) {
      magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), 1'000'000'000);
    }
    order += negative ? -magnitude : magnitude;
  }
  return order >= 0;
}

// Divides a count by an even `unit`, rounding an exact half away from zero.
constexpr std::int64_t DivideRoundingHalfAway(std::int64_t count, std::int64_t unit) {
  const std::int64_t half = unit / 2;
  std::int64_t quotient = count / unit;
  const std::int64_t remainder = count % unit;  // has the sign of count
  if (remainder >= half) ++quotient;
  if (remainder <= -half) --quotient;
  return quotient;
}

void AppendInteger(std::string& out, std::uint64_t value) {
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)ec;  // the buffer holds any 64-bit value
  out.append(buffer.data(), end);
}

std::uint64_t Magnitude(std::int64_t value) {
  // Negating in unsigned arithmetic is exact for the most negative value too.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

Result<double> ReadNumber(std::string_view text, const Separators& separators) {
  const ConversionError mismatch(ConversionError::kTypeMismatch);
  const GroupSeparators groups(separators);
  NumberScanner scan(text);
  std::string plain;
  plain.reserve(text.size() + 2);

  scan.SkipBlanks();
  if (scan.Take('-')) {
    plain += '-';
  } else {
    scan.Take('+');
  }

  const std::size_t leading = scan.TakeDigits(plain);
  std::size_t digits = leading;
  while (const std::size_t length = groups.MatchBeforeDigit(scan.Rest())) {
    if (leading == 0 || leading > 3) return mismatch;
    scan.Skip(length);
    const std::size_t group = scan.TakeDigits(plain);
    if (group != 3) return mismatch;
    digits += group;
  }

  if (scan.Take(std::string_view(separators.decimal))) {
    plain += '.';
    digits += scan.TakeDigits(plain);
  }
  if (digits == 0) return mismatch;

  if (scan.Take('e') || scan.Take('E')) {
    plain += 'e';
    if (scan.Take('-')) {
      plain += '-';
    } else {
      scan.Take('+');
    }
    if (scan.TakeDigits(plain) == 0) return mismatch;
  }

  scan.SkipBlanks();
  if (!scan.AtEnd()) return mismatch;

  double value = 0.0;
  const char* const end = plain.data() + plain.size();
  const auto [stop, ec] = std::from_chars(plain.data(), end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // libstdc++ reports underflow and overflow alike and leaves `value` alone.
    if (AtLeastOne(plain)) return ConversionError(ConversionError::kOverflow);
    return plain.starts_with('-') ? -0.0 : 0.0;
  }
  if (ec != std::errc() || stop != end) return mismatch;  // the scanner's form always reads
  return value;
}

Result<Currency> ToCurrency(double value) {
  const double scaled = value * kScale;
  if (!std::isfinite(scaled)) return ConversionError(ConversionError::kOverflow);
  // nearbyint rounds in the current mode, which is never changed: half to even.
  const double nearest = std::nearbyint(scaled);
  if (nearest < -kTwoTo63 || nearest >= kTwoTo63)
    return ConversionError(ConversionError::kOverflow);
  return Currency{static_cast<std::int64_t>(nearest)};
}

std::string FormatWhole(Currency amount) {
  const std::int64_t whole = DivideRoundingHalfAway(amount.count, 10'000);
  std::string text;
  if (whole == 0) return text;
  if (whole < 0) text += '-';
  AppendInteger(text, Magnitude(whole));
  return text;
}

std::string FormatFixed(Currency amount, const Separators& separators) {
  const std::int64_t cents = DivideRoundingHalfAway(amount.count, 100);
  const std::uint64_t magnitude = Magnitude(cents);
  const std::uint64_t fraction = magnitude % 100;
  std::string text;
  if (cents < 0) text += '-';
  AppendInteger(text, magnitude / 100);
  text += separators.decimal;
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

}  // namespace moxula
