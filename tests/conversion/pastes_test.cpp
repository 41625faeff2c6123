// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "conversion/pastes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>

#include "locales.h"

namespace moxula {
namespace {

using testing::kEgypt;
using testing::kFrance;
using testing::kIran;
using testing::kSpain;
using testing::kSwissGerman;
using testing::kUnitedStates;

constexpr auto kEuros = BoxCurrency::kEuros;
constexpr auto kPesetas = BoxCurrency::kPesetas;
constexpr std::size_t kRoom = 14;  // an empty euro box

struct Cleans {
  std::string pasted;
  BoxCurrency currency;
  NumberConventions conventions;
  std::size_t room;
  std::string inserted;  // empty: nothing inserted, see `outcome`
  Paste::Outcome outcome = Paste::Outcome::kInsert;
};

constexpr auto kRefused = Paste::Outcome::kRefused;
constexpr auto kNothing = Paste::Outcome::kNothing;

void ExpectEach(std::span<const Cleans> cases) {
  for (const auto& [pasted, currency, conventions, room, inserted, outcome] : cases) {
    SCOPED_TRACE(pasted);
    const Paste paste = CleanPaste(pasted, currency, conventions, room);
    EXPECT_EQ(paste.outcome, outcome);
    EXPECT_EQ(paste.text, inserted);
  }
}

TEST(CleanPaste, TakesOffWhatIsNotPartOfTheAmount) {
  const Cleans cases[] = {
      // as programs put amounts on the clipboard
      {"1.234,56 \u20AC", kEuros, kSpain, kRoom, "1.234,56"},
      {"1.234,56\u00A0\u20AC", kEuros, kSpain, kRoom, "1.234,56"},
      {"(1.234,56)", kEuros, kSpain, kRoom, "-1.234,56"},
      {"1 234,56 \u20AC", kEuros, kSpain, kRoom, "1 234,56"},
      {"12,50 EUR", kEuros, kSpain, kRoom, "12,50"},
      {"\u20AC1.234,56", kEuros, kSpain, kRoom, "1.234,56"},
      {"1.000 ptas", kPesetas, kSpain, 13, "1.000"},
      {"1.234,56\n", kEuros, kSpain, kRoom, "1.234,56"},
      // every mark, in any case, at either end
      {"euro 5", kEuros, kSpain, kRoom, "5"},
      {"5 Euros", kEuros, kSpain, kRoom, "5"},
      {"5eur", kEuros, kSpain, kRoom, "5"},
      {"\u20A7 1.000", kPesetas, kSpain, 13, "1.000"},
      {"1.000 Pts", kPesetas, kSpain, 13, "1.000"},
      {"1.000 Pts.", kPesetas, kSpain, 13, "1.000"},
      {"1.000 PTA", kPesetas, kSpain, 13, "1.000"},
      {"1.000 ptas.", kPesetas, kSpain, 13, "1.000"},
      {"1 peseta", kPesetas, kSpain, 13, "1"},
      {"1.000 Pesetas", kPesetas, kSpain, 13, "1.000"},
      {"ESP 1.000", kPesetas, kSpain, 13, "1.000"},
      {"\u200E1.000\u2009\u20A7\u200F", kPesetas, kSpain, 13, "1.000"},
      // one mark only, of the box's own currency
      {"\u20AC 5 \u20AC", kEuros, kSpain, kRoom, "\u20AC 5 \u20AC"},
      {"1.000 ptas", kEuros, kSpain, kRoom, "1.000 ptas"},
      {"1.000 \u20A7", kEuros, kSpain, kRoom, "1.000 \u20A7"},
      {"12,50 EUR", kPesetas, kSpain, 13, "12,50 EUR"},
      {"12,50 \u20AC", kPesetas, kSpain, 13, "12,50 \u20AC"},
      {"5 eurostar", kEuros, kSpain, kRoom, "5 eurostar"},
      // a mark alone is all there is
      {"\u20AC", kEuros, kSpain, kRoom, "\u20AC"},
      {"pesetas", kPesetas, kSpain, 13, "pesetas"},
      // accounting negatives and signs
      {"( 1.234,56 )", kEuros, kSpain, kRoom, "-1.234,56"},
      {"(,5)", kEuros, kSpain, kRoom, "-,5"},
      {"(-5)", kEuros, kSpain, kRoom, "(-5)"},
      {"(abc)", kEuros, kSpain, kRoom, "(abc)"},
      {"()", kEuros, kSpain, kRoom, "()"},
      {"(\u20AC)", kEuros, kSpain, kRoom, "(\u20AC)"},
      {"- 1.234,56", kEuros, kSpain, kRoom, "-1.234,56"},
      {"-\u00A01.234,56", kEuros, kSpain, kRoom, "-1.234,56"},
      {"+ 5", kEuros, kSpain, kRoom, "+5"},
      {"\u2212 5", kEuros, kSpain, kRoom, "\u22125"},
      {"-", kEuros, kSpain, kRoom, "-"},
      {"1.234,56-", kEuros, kSpain, kRoom, "-1.234,56"},
      {"1,234,567.89-", kPesetas, kUnitedStates, 13, "-1,234,567.89"},
      {"12,5\u2212", kEuros, kSpain, kRoom, "-12,5"},
      {"1.234,56- \u20AC", kEuros, kSpain, kRoom, "-1.234,56"},
      {"\u20AC 5-", kEuros, kSpain, kRoom, "-5"},
      {"\u0661\u066C\u0662\u0663\u0664-", kEuros, kEgypt, kRoom, "-\u0661\u066C\u0662\u0663\u0664"},
      {"5 -", kEuros, kSpain, kRoom, "5 -"},  // not right after the digit
      {"5 \u20AC-", kEuros, kSpain, kRoom, "5 \u20AC-"},
      {"-5-", kEuros, kSpain, kRoom, "-5-"},
      {"(5)-", kEuros, kSpain, kRoom, "(5)-"},
      {"5--", kEuros, kSpain, kRoom, "5--"},
      // the cleanings together
      {"(1.234,56 \u20AC)", kEuros, kSpain, kRoom, "-1.234,56"},
      {"(1.234,56) \u20AC", kEuros, kSpain, kRoom, "-1.234,56"},
      {"(\u20AC1,234.56)", kEuros, kUnitedStates, kRoom, "-1,234.56"},
      {"-1.234,56 \u20AC", kEuros, kSpain, kRoom, "-1.234,56"},
      {"-\u20AC1,234.56", kEuros, kUnitedStates, kRoom, "-1,234.56"},
      {"- \u20AC 1,234.56", kEuros, kUnitedStates, kRoom, "-1,234.56"},
      {"\u20AC -1.234,56", kEuros, kSpain, kRoom, "-1.234,56"},
      {"(1.000 ptas)", kEuros, kSpain, kRoom, "(1.000 ptas)"},
      // the locale's own signs and digits, their bidi marks gone
      {"\u061C-\u0661\u066C\u0662\u0663\u0664 \u20AC", kEuros, kEgypt, kRoom,
       "-\u0661\u066C\u0662\u0663\u0664"},
      {"(\u06F1\u06F2)", kEuros, kIran, kRoom, "-\u06F1\u06F2"},
      {"\u200E\u2212 \u06F1\u06F2", kEuros, kIran, kRoom, "\u2212\u06F1\u06F2"},
      // what was cleaned before: marks, white space and line breaks at the ends
      {"\u2066-12,5\u2069", kEuros, kSpain, kRoom, "-12,5"},
      {" \t12,5 \u3000\r\n", kEuros, kSpain, kRoom, "12,5"},
      {"1\u200B2\u200C,\u200D5\uFEFF", kEuros, kSpain, kRoom, "12,5"},
      {"12,5\u0085", kEuros, kSpain, kRoom, "12,5"},
      {"abc", kEuros, kSpain, kRoom, "abc"},
      // a byte that starts no well-formed character stands for U+FFFD
      {"5\xE2\x82 \xFF\x80", kEuros, kSpain, kRoom, "5\uFFFD\uFFFD \uFFFD\uFFFD"},
      {"\xC0\xAF"
       "5",
       kEuros, kSpain, kRoom, "\uFFFD\uFFFD5"},                   // an overlong slash
      {"\xF0\x9F\x92\xB6 5", kEuros, kSpain, 4, "\U0001F4B6 5"},  // two units for the box
      {"\xF0\x9F\x92\xB6 5", kEuros, kSpain, 3, "", kRefused},
  };
  ExpectEach(cases);
}

TEST(CleanPaste, GoesInWithoutItsGroupsOnlyWhereTheyAloneMakeItTooLong) {
  const Cleans cases[] = {
      {"123.456.789,50", kPesetas, kSpain, 13, "123456789,50"},
      {"123.456.789,50", kPesetas, kSpain, 14, "123.456.789,50"},
      {"123.456.789.012", kEuros, kSpain, 13, "123456789012"},
      {"(123.456.789,50 \u20A7)", kPesetas, kSpain, 13, "-123456789,50"},
      {"123.456.789,50-", kPesetas, kSpain, 13, "-123456789,50"},
      {"123,456,789.50", kPesetas, kUnitedStates, 13, "123456789.50"},
      {"123\u202F456\u202F789,50", kPesetas, kFrance, 13, "123456789,50"},
      {"123\u2019456\u2019789.50", kPesetas, kSwissGerman, 13, "123456789.50"},
      {"123'456'789.50", kPesetas, kSwissGerman, 13, "123456789.50"},
      // the room the box's own text leaves
      {"1.234,5", kEuros, kSpain, 6, "1234,5"},
      {"1.234,5", kEuros, kSpain, 5, "", kRefused},
      // too long even without groups, or not a grouped number: refused whole
      {"1234567890,1234", kEuros, kSpain, kRoom, "", kRefused},
      {"123.456.789.012,50", kPesetas, kSpain, 13, "", kRefused},
      {"12.34.56.78.90,5", kPesetas, kSpain, 13, "", kRefused},
      {"1.234 abcdefghi", kPesetas, kSpain, 13, "", kRefused},
      {"9999999999999999", kPesetas, kSpain, 13, "", kRefused},
  };
  ExpectEach(cases);
}

TEST(CleanPaste, RefusesControlsAndLineBreaksInside) {
  const Cleans cases[] = {
      {"1234,56\n100\n7\n", kEuros, kSpain, kRoom, "", kRefused},  // a copied column
      {"12\t5", kEuros, kSpain, kRoom, "", kRefused},
      {"12\r\n5", kEuros, kSpain, kRoom, "", kRefused},
      {"12\u20285", kEuros, kSpain, kRoom, "", kRefused},
      {std::string("12\0"
                   "5",
                   4),
       kEuros, kSpain, kRoom, "", kRefused},
      {"\x1b"
       "12",
       kEuros, kSpain, kRoom, "", kRefused},
      {"12\x7f", kEuros, kSpain, kRoom, "", kRefused},
      {"\u009B12", kEuros, kSpain, kRoom, "", kRefused},
      {"12,5\u200E\n\u200F", kEuros, kSpain, kRoom, "12,5"},  // marks hide no break
      // nothing to paste is no refusal
      {"", kEuros, kSpain, kRoom, "", kNothing},
      {"\n \u200B\r\n", kEuros, kSpain, kRoom, "", kNothing},
  };
  ExpectEach(cases);
}

// A paste and its cleaned text read as the same amount wherever the paste
// reads at all: cleaning never changes an amount, it only lets more through.
TEST(CleanPaste, NeverChangesAnAmountThatReads) {
  const std::string pastes[] = {"1.234,56",  " 12,5 ", "-1.234,56", "+3",
                                "1.234.567", "1234,5", "\u22125",   "1 234,56",
                                "0,001",     "1e3",    "-0",        "123.456.789,50"};
  for (const std::string& pasted : pastes) {
    SCOPED_TRACE(pasted);
    const Result<double> before = ReadNumber(pasted, kSpain);
    ASSERT_TRUE(before.has_value());
    for (const std::size_t room : {std::size_t{13}, std::size_t{14}, std::size_t{40}}) {
      const Paste paste = CleanPaste(pasted, kPesetas, kSpain, room);
      ASSERT_EQ(paste.outcome, Paste::Outcome::kInsert) << room;
      const Result<double> after = ReadNumber(paste.text, kSpain);
      ASSERT_TRUE(after.has_value()) << paste.text;
      EXPECT_EQ(*after, *before) << paste.text;
    }
  }
}

}  // namespace
}  // namespace moxula
