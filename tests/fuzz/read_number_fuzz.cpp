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
// Properties: a text that ReadNumber accepts obeys the grammar, as a matcher
// written from amounts.h's contract sees it, and the converse; the value is
// what strtod makes of the same digits, or error 6 where strtod overflows; no
// error number other than 13 and 6. The matcher's vocabulary is a table of
// the contract's sentences, and it runs in time linear in the text.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/amounts.h"
#include "conversion/utf8.h"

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

NumberConventions Conventions(const std::uint8_t* header) {
  NumberConventions conventions;
  conventions.decimal = kDecimals[header[0] % kDecimals.size()];
  conventions.group = kGroups[header[0] / kDecimals.size() % kGroups.size()];
  const char32_t zero = kZeros[header[1] % kZeros.size()];
  for (std::size_t d = 0; d < 10; ++d) {
    conventions.digits[d].clear();
    moxula::AppendUtf8(conventions.digits[d], zero + static_cast<char32_t>(d));
  }
  const auto [primary, secondary] = kGroupSizes[header[1] / kZeros.size() % kGroupSizes.size()];
  conventions.primaryGroup = primary;
  conventions.secondaryGroup = secondary;
  conventions.minus = kMinus[header[2] % kMinus.size()];
  conventions.plus = kPlus[header[2] / kMinus.size() % kPlus.size()];
  return conventions;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

// What serves for each part of a number, as amounts.h's contract lists it.
enum class Part { kBlank, kDecimal, kLocaleGroup, kSpaceGroup, kMinus, kPlus };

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

// One sentence of the contract: where `applies` holds of the conventions,
// the texts `serve` gives serve for `part`.
struct Clause {
  Part part;
  bool (*applies)(const NumberConventions&);
  std::vector<std::string> (*serve)(const NumberConventions&);
};

bool Always(const NumberConventions&) { return true; }
std::vector<std::string> SpaceAndTab(const NumberConventions&) { return {" ", "\t"}; }
bool GroupIsSpace(const NumberConventions& c) { return Contains(kSpaces, c.group); }

const Clause kContract[] = {
    // Blanks are spaces, tabs, U+00A0, U+202F and U+2009; each of the last
    // three only where it is not the locale's decimal separator.
    {Part::kBlank, Always, SpaceAndTab},
    {Part::kBlank, Always,
     [](const NumberConventions& c) {
       std::vector<std::string> blanks;
       for (const std::string space : {"\u00A0", "\u202F", "\u2009"}) {
         if (space != c.decimal) blanks.push_back(space);
       }
       return blanks;
     }},
    // A decimal separator is the locale's own; where that is U+066B, an
    // ASCII point serves too, unless the locale's group separator is a point.
    {Part::kDecimal, Always, [](const NumberConventions& c) { return std::vector{c.decimal}; }},
    {Part::kDecimal,
     [](const NumberConventions& c) { return c.decimal == "\u066B" && c.group != "."; },
     [](const NumberConventions&) { return std::vector<std::string>{"."}; }},
    // The locale's kind: its own separator. Where that is any of the four
    // spaces, every one of the four serves; where it is U+2019 an ASCII
    // apostrophe serves too, and where it is U+066C an ASCII comma.
    {Part::kLocaleGroup, Always, [](const NumberConventions& c) { return std::vector{c.group}; }},
    {Part::kLocaleGroup, GroupIsSpace, [](const NumberConventions&) { return kSpaces; }},
    {Part::kLocaleGroup, [](const NumberConventions& c) { return c.group == "\u2019"; },
     [](const NumberConventions&) { return std::vector<std::string>{"'"}; }},
    {Part::kLocaleGroup, [](const NumberConventions& c) { return c.group == "\u066C"; },
     [](const NumberConventions&) { return std::vector<std::string>{","}; }},
    // The spaces' kind: the four spaces, in every locale where neither its
    // group nor its decimal separator is one of them.
    {Part::kSpaceGroup,
     [](const NumberConventions& c) { return !GroupIsSpace(c) && !Contains(kSpaces, c.decimal); },
     [](const NumberConventions&) { return kSpaces; }},
    // A sign is one minus (ASCII, U+2212 or the locale's own) or one plus
    // (ASCII or the locale's own), the locale's without the marks at its ends.
    {Part::kMinus, Always,
     [](const NumberConventions& c) {
       return std::vector<std::string>{"-", "\u2212", WithoutMarks(c.minus)};
     }},
    {Part::kPlus, Always,
     [](const NumberConventions& c) {
       return std::vector<std::string>{"+", WithoutMarks(c.plus)};
     }},
};

// What may stand for each part of a number, from the clauses above and the
// contract's two precedences: no group separator is also a decimal one, and
// no plus is also a minus.
struct Vocabulary {
  explicit Vocabulary(const NumberConventions& conventions)
      : primary(conventions.primaryGroup), secondary(conventions.secondaryGroup) {
    for (const Clause& clause : kContract) {
      if (!clause.applies(conventions)) continue;
      for (const std::string& token : clause.serve(conventions)) {
        if (!token.empty()) parts[static_cast<std::size_t>(clause.part)].push_back(token);
      }
    }
    for (const Part part : {Part::kLocaleGroup, Part::kSpaceGroup})
      std::erase_if(Of(part),
                    [&](const std::string& t) { return Contains(Of(Part::kDecimal), t); });
    std::erase_if(Of(Part::kPlus),
                  [&](const std::string& t) { return Contains(Of(Part::kMinus), t); });
    // Digits are ASCII or the locale's own.
    if (static_cast<unsigned char>(conventions.digits[0][0]) >= 0x80) {
      local.assign(conventions.digits.begin(), conventions.digits.end());
    }
  }

  std::vector<std::string>& Of(Part part) { return parts[static_cast<std::size_t>(part)]; }
  const std::vector<std::string>& Of(Part part) const {
    return parts[static_cast<std::size_t>(part)];
  }

  std::size_t primary;
  std::size_t secondary;
  std::array<std::vector<std::string>, 6> parts;
  std::vector<std::string> local;  // the locale's digits, where not ASCII
};

// Conventions picked by a header, with the matcher's vocabulary for them.
// Each of the few thousand picks is made once: building them anew for
// every input would take most of the fuzzer's time.
struct Picked {
  NumberConventions conventions;
  Vocabulary words;
};

const Picked& Pick(const std::uint8_t* header) {
  // The header bytes that pick the same conventions, reduced to one.
  static const std::array<std::size_t, 3> kChoices = {kDecimals.size() * kGroups.size(),
                                                      kZeros.size() * kGroupSizes.size(),
                                                      kMinus.size() * kPlus.size()};
  static std::vector<std::unique_ptr<Picked>> picked(kChoices[0] * kChoices[1] * kChoices[2]);
  std::array<std::uint8_t, 3> reduced{};
  std::size_t index = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    reduced[i] = static_cast<std::uint8_t>(header[i] % kChoices[i]);
    index = index * kChoices[i] + reduced[i];
  }
  if (!picked[index]) {
    NumberConventions conventions = Conventions(reduced.data());
    Vocabulary words(conventions);
    picked[index] = std::make_unique<Picked>(Picked{std::move(conventions), std::move(words)});
  }
  return *picked[index];
}

enum class Script : std::uint8_t { kUnknown, kAscii, kLocal };

// Where in the grammar a reading stands:
//   [blanks] [marks sign marks] integer [decimal [digits]] [e [sign] digits] [blanks]
enum class Stage : std::uint8_t {
  kLead,       // blanks before the number
  kSignMarks,  // bidi marks before the sign
  kSigned,     // bidi marks after the sign
  kNumber,     // where the digits start: the integer part's pattern is chosen
  kInteger,    // the digits before the decimal separator
  kAfterInteger,
  kFraction,  // the digits after it
  kMantissa,  // the mantissa ended
  kExponentSign,
  kExponentDigit,  // after the exponent's sign: a digit must follow
  kExponent,       // in the exponent's digits
  kTrail,          // blanks after the number
};

// How the integer part is grouped; chosen when it starts.
enum class Pattern : std::uint8_t {
  kPlain,    // digits, ungrouped
  kThrees,   // 1 to 3 digits, then groups of 3
  kOwn,      // 1 to `secondary` digits, then groups of `secondary` ...
  kOwnLast,  // ... and in the last group, of `primary`
};

enum class Kind : std::uint8_t { kNone, kLocale, kSpace };

// One state of the matcher; all a reading's future depends on.
struct State {
  Stage stage = Stage::kLead;
  Script script = Script::kUnknown;
  Pattern pattern = Pattern::kPlain;
  Kind kind = Kind::kNone;
  bool grouped = false;    // a group separator was read
  std::uint8_t count = 0;  // digits in the current group (or leading run)
  bool digit = false;      // a digit stands before the exponent

  friend bool operator==(const State&, const State&) = default;
};

// A matcher written straight from the grammar, which tracks every reading of
// the text at once, byte position by byte position, as a set of states (an
// NFA): its time is linear in the text. Each state remembers the one it came
// from and what it adds to the plain form strtod takes.
class Reference {
 public:
  // The plain form of `text` read in the vocabulary `words`, or nullopt.
  // One matcher serves for every input, keeping its buffers.
  std::optional<std::string> Match(std::string_view text, const Vocabulary& words) {
    text_ = text;
    words_ = &words;
    nodes_.clear();
    for (std::vector<std::size_t>& bucket : ring_) bucket.clear();
    Add(0, State{}, kNone, "");
    for (std::size_t p = 0; p <= text_.size(); ++p) {
      std::vector<std::size_t>& here = Bucket(p);
      for (std::size_t i = 0; i < here.size(); ++i) Step(p, here[i]);
      if (p == text_.size()) {
        for (const std::size_t node : here) {
          if (nodes_[node].state.stage == Stage::kTrail) return Plain(node);
        }
      }
      here.clear();
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // More than the longest token is long: the states of the positions ahead
  // that a token can reach are held in a ring of this many.
  static constexpr std::size_t kRing = 16;

  struct Node {
    State state;
    std::size_t before;     // the node it came from, or kNone
    std::string_view adds;  // to the plain form
  };

  std::vector<std::size_t>& Bucket(std::size_t p) { return ring_[p % kRing]; }

  void Add(std::size_t p, const State& state, std::size_t before, std::string_view adds) {
    std::vector<std::size_t>& bucket = Bucket(p);
    for (const std::size_t node : bucket) {
      if (nodes_[node].state == state) return;
    }
    bucket.push_back(nodes_.size());
    nodes_.push_back({state, before, adds});
  }

  std::string Plain(std::size_t node) const {
    std::vector<std::string_view> pieces;
    for (; node != kNone; node = nodes_[node].before) pieces.push_back(nodes_[node].adds);
    std::string plain;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) plain += *piece;
    return plain;
  }

  bool At(std::size_t p, std::string_view token) const {
    return !token.empty() && text_.substr(p).starts_with(token);
  }

  // For each token of `part` at p: its length and kind.
  template <typename Fn>
  void Each(std::size_t p, Part part, Fn&& fn) const {
    for (const std::string& token : words_->Of(part)) {
      if (At(p, token)) fn(token.size());
    }
  }

  static constexpr std::string_view kDigitText[10] = {"0", "1", "2", "3", "4",
                                                      "5", "6", "7", "8", "9"};

  // For each digit at p that `state`'s script allows: the state with its
  // script set, the digit's length and its ASCII form.
  template <typename Fn>
  void Digits(std::size_t p, const State& state, Fn&& fn) const {
    if (state.script != Script::kLocal && p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
      State next = state;
      next.script = Script::kAscii;
      fn(next, 1, kDigitText[text_[p] - '0']);
    }
    if (state.script == Script::kAscii) return;
    for (std::size_t d = 0; d < words_->local.size(); ++d) {
      if (!At(p, words_->local[d])) continue;
      State next = state;
      next.script = Script::kLocal;
      fn(next, words_->local[d].size(), kDigitText[d]);
    }
  }

  // The most digits the current group of `state` may hold.
  std::size_t Most(const State& state) const {
    switch (state.pattern) {
      case Pattern::kPlain:
        return static_cast<std::size_t>(-1);
      case Pattern::kThrees:
        return 3;
      case Pattern::kOwn:
        return words_->secondary;
      case Pattern::kOwnLast:
        return words_->primary;
    }
    return 0;
  }

  void Step(std::size_t p, std::size_t node) {
    const State state = nodes_[node].state;
    const auto go = [&](const State& next, std::size_t length, std::string_view adds) {
      if (length >= kRing) Fail("a token longer than the matcher's ring");
      Add(p + length, next, node, adds);
    };
    const auto with = [&](Stage stage) {
      State next = state;
      next.stage = stage;
      return next;
    };
    switch (state.stage) {
      case Stage::kLead:
        Each(p, Part::kBlank, [&](std::size_t n) { go(state, n, ""); });
        go(with(Stage::kSignMarks), 0, "");
        go(with(Stage::kNumber), 0, "");
        break;
      case Stage::kSignMarks:
        for (const std::string& mark : kMarks) {
          if (At(p, mark)) go(state, mark.size(), "");
        }
        Each(p, Part::kMinus, [&](std::size_t n) { go(with(Stage::kSigned), n, "-"); });
        Each(p, Part::kPlus, [&](std::size_t n) { go(with(Stage::kSigned), n, ""); });
        break;
      case Stage::kSigned:
        for (const std::string& mark : kMarks) {
          if (At(p, mark)) go(state, mark.size(), "");
        }
        go(with(Stage::kNumber), 0, "");
        break;
      case Stage::kNumber:
        for (const Pattern pattern : {Pattern::kPlain, Pattern::kThrees, Pattern::kOwn}) {
          State next = with(Stage::kInteger);
          next.pattern = pattern;
          go(next, 0, "");
        }
        break;
      case Stage::kInteger:
        Integer(p, state, go);
        break;
      case Stage::kAfterInteger:
        Each(p, Part::kDecimal, [&](std::size_t n) { go(with(Stage::kFraction), n, "."); });
        go(with(Stage::kMantissa), 0, "");
        break;
      case Stage::kFraction:
        Digits(p, state, [&](State next, std::size_t n, std::string_view digit) {
          next.digit = true;
          go(next, n, digit);
        });
        go(with(Stage::kMantissa), 0, "");
        break;
      case Stage::kMantissa:
        if (!state.digit) break;
        if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
          go(with(Stage::kExponentSign), 1, "e");
        }
        go(with(Stage::kTrail), 0, "");
        break;
      case Stage::kExponentSign:
        if (p < text_.size() && text_[p] == '-') go(with(Stage::kExponentDigit), 1, "-");
        if (p < text_.size() && text_[p] == '+') go(with(Stage::kExponentDigit), 1, "");
        [[fallthrough]];
      case Stage::kExponentDigit:
      case Stage::kExponent:
        Digits(p, state, [&](State next, std::size_t n, std::string_view digit) {
          next.stage = Stage::kExponent;
          go(next, n, digit);
        });
        if (state.stage == Stage::kExponent) go(with(Stage::kTrail), 0, "");
        break;
      case Stage::kTrail:
        Each(p, Part::kBlank, [&](std::size_t n) { go(state, n, ""); });
        break;
    }
  }

  // The integer part: digits in the state's pattern, group separators of
  // one kind between its groups.
  template <typename Go>
  void Integer(std::size_t p, const State& state, const Go& go) const {
    Digits(p, state, [&](State next, std::size_t n, std::string_view digit) {
      next.digit = true;
      if (next.pattern == Pattern::kPlain) {
        go(next, n, digit);
      } else if (next.count < Most(next)) {
        ++next.count;
        go(next, n, digit);
      }
    });
    // A group separator follows a leading run of one digit or more, or a
    // full group, and a group of the last size is the last.
    const bool full = (state.pattern == Pattern::kThrees || state.pattern == Pattern::kOwn) &&
                      state.count > 0 && (!state.grouped || state.count == Most(state));
    if (full) {
      for (const auto& [part, groupKind] : {std::pair{Part::kLocaleGroup, Kind::kLocale},
                                            std::pair{Part::kSpaceGroup, Kind::kSpace}}) {
        const Kind kind = groupKind;
        if (state.kind != Kind::kNone && state.kind != kind) continue;
        Each(p, part, [&](std::size_t n) {
          State next = state;
          next.kind = kind;
          next.grouped = true;
          next.count = 0;
          go(next, n, "");
          if (state.pattern == Pattern::kOwn) {
            next.pattern = Pattern::kOwnLast;
            go(next, n, "");
          }
        });
      }
    }
    // The integer part ends: ungrouped, or after its last group, full.
    const bool ends = state.pattern == Pattern::kPlain ||
                      (state.grouped && state.count == Most(state) &&
                       (state.pattern == Pattern::kThrees || state.pattern == Pattern::kOwnLast));
    if (ends) {
      State next = state;
      next.stage = Stage::kAfterInteger;
      go(next, 0, "");
    }
  }

  std::string_view text_;
  const Vocabulary* words_ = nullptr;
  std::vector<Node> nodes_;                           // every state reached, in order
  std::array<std::vector<std::size_t>, kRing> ring_;  // those at each position ahead
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 3;
  if (size < kHeader) return 0;
  const Picked& picked = Pick(data);
  const NumberConventions& conventions = picked.conventions;
  // The text is read in place, so a read past its end is one past the input.
  const std::string_view text(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

  const moxula::Result<double> read = moxula::ReadNumber(text, conventions);
  static Reference matcher;
  const std::optional<std::string> reference = matcher.Match(text, picked.words);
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
  const double expected = std::strtod(reference->c_str(), nullptr);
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
