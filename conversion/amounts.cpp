// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "amounts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "characters.h"

namespace moxula {
namespace {

using namespace std::string_view_literals;

constexpr double kScale = 10'000.0;  // ten-thousandths in a unit
// 2^63 and -2^63 are exact doubles; the counts that fit lie in [-2^63, 2^63).
constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The length of the one of the four spaces that starts `rest`, or 0.
std::size_t SpaceLength(std::string_view rest) {
  if (rest.empty()) return 0;
  if (rest[0] == ' ') return 1;
  if (IsAscii(rest[0])) return 0;  // as most texts are
  for (const std::string_view space : kGroupSpaces) {
    if (rest.starts_with(space)) return space.size();
  }
  return 0;
}

// Whether `text` is one of the four spaces.
bool IsSpace(std::string_view text) { return !text.empty() && SpaceLength(text) == text.size(); }

// The length of the bidi mark that starts `rest`, or 0.
std::size_t MarkLength(std::string_view rest) {
  if (rest.empty() || IsAscii(rest[0])) return 0;  // as most texts are
  for (const std::string_view mark : kSignMarks) {
    if (rest.starts_with(mark)) return mark.size();
  }
  return 0;
}

// A locale's sign without the bidi marks at either end.
std::string_view WithoutEndMarks(std::string_view sign) {
  while (const std::size_t length = MarkLength(sign)) sign.remove_prefix(length);
  // Every mark ends in a byte that is not ASCII.
  for (bool trimmed = !sign.empty() && !IsAscii(sign.back()); trimmed;) {
    trimmed = false;
    for (const std::string_view mark : kSignMarks) {
      if (sign.ends_with(mark)) {
        sign.remove_suffix(mark.size());
        trimmed = true;
      }
    }
  }
  return sign;
}

// A few texts that may each stand for one part of a number. They point into
// the conventions or into constants, so building one costs no allocation.
// It is built from exactly `Capacity` texts, the empty ones standing for
// none, so it can never be given more than it holds.
template <std::size_t Capacity>
class Tokens {
 public:
  explicit Tokens(const std::array<std::string_view, Capacity>& texts) {
    for (const std::string_view text : texts) {
      if (!text.empty()) tokens_[size_++] = text;
    }
  }

  bool Has(std::string_view token) const {
    for (std::size_t i = 0; i < size_; ++i) {
      if (tokens_[i] == token) return true;
    }
    return false;
  }

  // `token`, or the empty text when it is one of these.
  std::string_view Unless(std::string_view token) const { return Has(token) ? ""sv : token; }

  // The length of the longest token that starts `rest`, or 0.
  std::size_t Match(std::string_view rest) const {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      if (tokens_[i].size() > longest && rest.starts_with(tokens_[i])) longest = tokens_[i].size();
    }
    return longest;
  }

 private:
  std::array<std::string_view, Capacity> tokens_;
  std::size_t size_ = 0;
};

// Which digits a number is written in; set by its first digit.
enum class Script { kUnknown, kAscii, kLocal };

// The locale's digits where they are not ASCII, or none.
const std::array<std::string, 10>* LocalDigits(const NumberConventions& conventions) {
  const std::string& zero = conventions.digits[0];
  return !zero.empty() && !IsAscii(zero[0]) ? &conventions.digits : nullptr;
}

// The two kinds of group separator, of which one number uses one.
enum class GroupKind { kNone, kLocale, kSpace };

// The decimal separators: the locale's, and an ASCII point for U+066B unless
// a point groups.
Tokens<2> Decimals(std::string_view decimal, std::string_view group) {
  const bool point = decimal == kArabicDecimal && group != "."sv;
  return Tokens<2>({decimal, point ? "."sv : ""sv});
}

// The group separators of the locale's kind, none of them a decimal one.
Tokens<4> LocaleGroups(std::string_view group, const Tokens<2>& decimals) {
  if (IsSpace(group)) {
    return Tokens<4>({decimals.Unless(kGroupSpaces[0]), decimals.Unless(kGroupSpaces[1]),
                      decimals.Unless(kGroupSpaces[2]), decimals.Unless(kGroupSpaces[3])});
  }
  std::string_view standIn;
  for (const auto& [separator, ascii] : kGroupStandIns) {
    if (group == separator) standIn = ascii;
  }
  return Tokens<4>({decimals.Unless(group), decimals.Unless(standIn), ""sv, ""sv});
}

// What may stand for each part of a number in the given conventions: the
// locale's own texts and the plain characters that serve for them. Built on
// every reading, so it only compares a few short texts.
class Vocabulary {
 public:
  explicit Vocabulary(const NumberConventions& conventions)
      : primary_(conventions.primaryGroup),
        secondary_(conventions.secondaryGroup),
        decimals_(Decimals(conventions.decimal, conventions.group)),
        groups_(LocaleGroups(conventions.group, decimals_)),
        spacesGroup_(!IsSpace(conventions.group) && !IsSpace(conventions.decimal)),
        minus_({"-"sv, kMinusSign, WithoutEndMarks(conventions.minus)}),
        plus_({minus_.Unless("+"sv), minus_.Unless(WithoutEndMarks(conventions.plus))}),
        // ASCII digits are read as ASCII whatever the locale says.
        digits_(LocalDigits(conventions)) {}

  // The length of the blank that starts `rest`, or 0.
  std::size_t Blank(std::string_view rest) const {
    if (rest.empty()) return 0;
    if (IsBlank(rest[0])) return 1;
    const std::size_t length = SpaceLength(rest);
    return length != 0 && !decimals_.Has(rest.substr(0, length)) ? length : 0;
  }

  // The length and kind of the group separator that starts `rest`, or a
  // length of 0.
  std::pair<std::size_t, GroupKind> Group(std::string_view rest) const {
    const std::size_t locale = groups_.Match(rest);
    const std::size_t space = spacesGroup_ ? SpaceLength(rest) : 0;
    if (locale == 0 && space == 0) return {0, GroupKind::kNone};
    return locale >= space ? std::pair{locale, GroupKind::kLocale}
                           : std::pair{space, GroupKind::kSpace};
  }

  std::size_t Decimal(std::string_view rest) const { return decimals_.Match(rest); }
  std::size_t Minus(std::string_view rest) const { return minus_.Match(rest); }
  std::size_t Plus(std::string_view rest) const { return plus_.Match(rest); }

  // The locale digit, when not ASCII, that starts `rest`: its value and
  // length, or a length of 0.
  std::pair<char, std::size_t> LocalDigit(std::string_view rest) const {
    if (digits_ == nullptr) return {'0', 0};
    // The ten digits of a script follow each other, mostly in the last byte:
    // try the digit that the last byte points to before all ten. A reading
    // of the Persian amount in the benchmark runs about a sixth fewer
    // instructions with it.
    const std::string_view zero = (*digits_)[0];
    if (rest.size() >= zero.size()) {
      const auto guess =
          static_cast<std::size_t>(static_cast<unsigned char>(rest[zero.size() - 1]) -
                                   static_cast<unsigned char>(zero.back()));
      if (guess < digits_->size() && rest.starts_with((*digits_)[guess])) {
        return {static_cast<char>('0' + guess), (*digits_)[guess].size()};
      }
    }
    for (std::size_t d = 0; d < digits_->size(); ++d) {
      const std::string_view digit = (*digits_)[d];
      if (!digit.empty() && !IsAscii(digit[0]) && rest.starts_with(digit)) {
        return {static_cast<char>('0' + d), digit.size()};
      }
    }
    return {'0', 0};
  }

  bool DigitStarts(std::string_view rest) const {
    return !rest.empty() && (IsDigit(rest[0]) || (!IsAscii(rest[0]) && LocalDigit(rest).second));
  }

  std::size_t PrimaryGroup() const { return primary_; }
  std::size_t SecondaryGroup() const { return secondary_; }

 private:
  std::size_t primary_;
  std::size_t secondary_;
  Tokens<2> decimals_;
  Tokens<4> groups_;  // of the locale's kind
  bool spacesGroup_;  // whether the spaces' kind groups too
  Tokens<3> minus_;
  Tokens<2> plus_;
  const std::array<std::string, 10>* digits_;  // when they are not ASCII
};

// Follows the sizes of the digit groups of a number as they are read, and
// tells whether they keep to one of the two accepted patterns, where d is a
// digit, G a group separator, s `secondaryGroup` and p `primaryGroup`:
//
//   threes:  d{1,3} (G d{3})+
//   own:     d{1,s} (G d{s})* G d{p}
//
// Both are followed at once, each by a flag that stays true while the groups
// read so far can still become that pattern. Digits without any separator
// need no pattern.
class GroupPattern {
 public:
  // `leading` is the number of digits before the first group separator.
  GroupPattern(const Vocabulary& vocabulary, std::size_t leading)
      : primary_(vocabulary.PrimaryGroup()),
        secondary_(vocabulary.SecondaryGroup()),
        threes_(leading >= 1 && leading <= 3),
        own_(leading >= 1 && leading <= secondary_) {}

  // Takes the size of the next group; false once no pattern can fit.
  bool Next(std::size_t size) {
    if (pending_) {  // the group before was not the last one
      threes_ = threes_ && last_ == 3;
      own_ = own_ && last_ == secondary_;
    }
    pending_ = true;
    last_ = size;
    return threes_ || own_;
  }

  // Whether the groups read so far fit, the last one included; true when
  // there were none.
  bool Complete() const {
    return !pending_ || (threes_ && last_ == 3) || (own_ && last_ == primary_);
  }

 private:
  std::size_t primary_;
  std::size_t secondary_;
  bool threes_;
  bool own_;
  bool pending_ = false;
  std::size_t last_ = 0;
};

// Walks a text once, copying the parts of a number into the plain form
// that std::from_chars reads: [-]digits[.digits][e[-]digits].
class NumberScanner {
 public:
  NumberScanner(std::string_view text, const Vocabulary& vocabulary)
      : text_(text), vocabulary_(vocabulary) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::string_view Rest() const { return text_.substr(pos_); }

  void SkipBlanks() {
    while (const std::size_t length = vocabulary_.Blank(Rest())) pos_ += length;
  }

  void SkipMarks() {
    while (const std::size_t length = MarkLength(Rest())) pos_ += length;
  }

  // Consumes the byte `c` if it is next.
  bool TakeByte(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Consumes the `length` bytes of a match that a Vocabulary or
  // GroupBeforeDigit found at the rest; false when there was none (0).
  bool TakeMatch(std::size_t length) {
    pos_ += length;
    return length != 0;
  }

  // Consumes a sign with the marks around it; appends a minus to `out`.
  // Marks without a sign are left in place.
  void TakeSign(std::string& out) {
    const std::size_t start = pos_;
    SkipMarks();
    if (TakeMatch(vocabulary_.Minus(Rest()))) {
      out += '-';
    } else if (!TakeMatch(vocabulary_.Plus(Rest()))) {
      pos_ = start;
      return;
    }
    SkipMarks();
  }

  // The length of the group separator that starts the rest, is of the
  // number's kind and is followed by a digit, or 0 when there is none. The
  // first separator sets the kind.
  std::size_t GroupBeforeDigit() {
    const auto [length, kind] = vocabulary_.Group(Rest());
    if (length == 0 || (kind_ != GroupKind::kNone && kind != kind_) ||
        !vocabulary_.DigitStarts(Rest().substr(length))) {
      return 0;
    }
    kind_ = kind;
    return length;
  }

  // Consumes a run of digits in the number's script, which its first digit
  // sets; appends them to `out` as ASCII and gives their count.
  std::size_t TakeDigits(std::string& out) {
    const std::size_t start = pos_;
    if (script_ != Script::kLocal) {
      while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
      if (pos_ != start) {
        script_ = Script::kAscii;
        out.append(text_.substr(start, pos_ - start));
        return pos_ - start;
      }
    }
    if (script_ == Script::kAscii) return 0;
    std::size_t count = 0;
    while (!AtEnd()) {
      const auto [digit, length] = vocabulary_.LocalDigit(Rest());
      if (length == 0) break;
      script_ = Script::kLocal;
      out += digit;
      pos_ += length;
      ++count;
    }
    return count;
  }

 private:
  std::string_view text_;
  const Vocabulary& vocabulary_;
  std::size_t pos_ = 0;
  Script script_ = Script::kUnknown;
  GroupKind kind_ = GroupKind::kNone;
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

// Appends the digit `d` in the locale's digits, or in ASCII where `local`
// is none.
void AppendDigit(std::string& out, std::uint64_t d, const std::array<std::string, 10>* local) {
  if (local == nullptr) {
    out += static_cast<char>('0' + d);
  } else {
    out += (*local)[d];
  }
}

void AppendInteger(std::string& out, std::uint64_t value,
                   const std::array<std::string, 10>* local) {
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)ec;  // the buffer holds any 64-bit value
  if (local == nullptr) {
    out.append(buffer.data(), end);
    return;
  }
  for (const char* c = buffer.data(); c != end; ++c) {
    out += (*local)[static_cast<std::size_t>(*c - '0')];
  }
}

// A minus sign: the locale's own, bidi marks included, where its digits are
// not ASCII; an ASCII one otherwise.
void AppendMinus(std::string& out, const NumberConventions& conventions,
                 const std::array<std::string, 10>* local) {
  if (local == nullptr || conventions.minus.empty()) {
    out += '-';
  } else {
    out += conventions.minus;
  }
}

std::uint64_t Magnitude(std::int64_t value) {
  // Negating in unsigned arithmetic is exact for the most negative value too.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

Result<double> ReadNumber(std::string_view text, const NumberConventions& conventions) {
  const ConversionError mismatch(ConversionError::kTypeMismatch);
  const Vocabulary vocabulary(conventions);
  NumberScanner scan(text, vocabulary);
  std::string plain;
  plain.reserve(text.size() + 2);

  scan.SkipBlanks();
  scan.TakeSign(plain);

  const std::size_t leading = scan.TakeDigits(plain);
  std::size_t digits = leading;
  GroupPattern pattern(vocabulary, leading);
  while (scan.TakeMatch(scan.GroupBeforeDigit())) {
    const std::size_t group = scan.TakeDigits(plain);
    if (!pattern.Next(group)) return mismatch;
    digits += group;
  }
  if (!pattern.Complete()) return mismatch;

  if (scan.TakeMatch(vocabulary.Decimal(scan.Rest()))) {
    plain += '.';
    digits += scan.TakeDigits(plain);
  }
  if (digits == 0) return mismatch;

  if (scan.TakeByte('e') || scan.TakeByte('E')) {
    plain += 'e';
    if (scan.TakeByte('-')) {
      plain += '-';
    } else {
      scan.TakeByte('+');
    }
    if (scan.TakeDigits(plain) == 0) return mismatch;
  }

  scan.SkipBlanks();
  if (!scan.AtEnd()) return mismatch;

  double value = 0.0;
  const char* const end = plain.data() + plain.size();
  const auto [stop, ec] = std::from_chars(plain.data(), end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range, the standard leaves `value` unmodified, and the report
    // comes for a magnitude that rounds to zero as for one too large: the
    // text tells which it was.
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

std::string FormatWhole(Currency amount, const NumberConventions& conventions) {
  const std::int64_t whole = DivideRoundingHalfAway(amount.count, 10'000);
  std::string text;
  if (whole == 0) return text;
  const auto* const local = LocalDigits(conventions);
  if (whole < 0) AppendMinus(text, conventions, local);
  AppendInteger(text, Magnitude(whole), local);
  return text;
}

std::string FormatFixed(Currency amount, const NumberConventions& conventions) {
  const std::int64_t cents = DivideRoundingHalfAway(amount.count, 100);
  const std::uint64_t magnitude = Magnitude(cents);
  const std::uint64_t fraction = magnitude % 100;
  const auto* const local = LocalDigits(conventions);
  std::string text;
  if (cents < 0) AppendMinus(text, conventions, local);
  AppendInteger(text, magnitude / 100, local);
  text += conventions.decimal;
  AppendDigit(text, fraction / 10, local);
  AppendDigit(text, fraction % 10, local);
  return text;
}

}  // namespace moxula
