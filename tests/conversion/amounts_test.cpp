// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "conversion/amounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "locales.h"

namespace moxula {
namespace {

using testing::kEgypt;
using testing::kFrance;
using testing::kIndia;
using testing::kIran;
using testing::kIsrael;
using testing::kNepal;
using testing::kSpain;
using testing::kSweden;
using testing::kSwissGerman;
using testing::kUnitedStates;

constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

struct ReadsAs {
  std::string text;
  NumberConventions conventions;
  double value;
};

// Every row reads as its value, the sign of a zero included.
template <std::size_t N>
void ExpectEachReads(const ReadsAs (&cases)[N]) {
  for (const auto& [text, conventions, value] : cases) {
    SCOPED_TRACE(text + " in " + ::testing::PrintToString(conventions));
    const Result<double> read = ReadNumber(text, conventions);
    ASSERT_TRUE(read.has_value()) << "error " << read.error().number();
    EXPECT_EQ(*read, value);
    EXPECT_EQ(std::signbit(*read), std::signbit(value));
  }
}

TEST(ReadNumber, ReadsNumbersInTheGivenConventions) {
  const ReadsAs cases[] = {
      {"12,5", kSpain, 12.5},
      {"-1", kSpain, -1.0},
      {"+3", kSpain, 3.0},
      {" \t7 \t", kSpain, 7.0},
      {"000123", kSpain, 123.0},
      {"1234567", kSpain, 1234567.0},
      {"123456789012345678901234567890", kSpain, 1.2345678901234568e29},
      // grouping: one to three digits, then groups of exactly three
      {"1.234,5", kSpain, 1234.5},
      {"1.234.567", kSpain, 1234567.0},
      {"-123.456,78", kSpain, -123456.78},
      {"1,234.5", kUnitedStates, 1234.5},
      {"12.5", kUnitedStates, 12.5},
      {"1\u202F234,5", kFrance, 1234.5},
      {"1 234,5", kFrance, 1234.5},  // a keyboard's plain space stands for U+202F
      {" 1 234 ", kFrance, 1234.0},
      {"1\u2019234.5", kSwissGerman, 1234.5},
      {"1'234.5", kSwissGerman, 1234.5},  // and a plain apostrophe for U+2019
      // half-typed numbers
      {"5,", kSpain, 5.0},
      {",5", kSpain, 0.5},
      {".5", kUnitedStates, 0.5},
      // exponents
      {"1e3", kSpain, 1000.0},
      {"2,5E-2", kSpain, 0.025},
      {"1E+2", kSpain, 100.0},
      {"1.000e-3", kSpain, 1.0},
      // correctly rounded: 2^53 + 1 is a tie that goes to the even 2^53
      {"0,1", kSpain, 0.1},
      {"9007199254740993", kSpain, 9007199254740992.0},
      // zeros and magnitudes too small for a double
      {"0", kSpain, 0.0},
      {"-0", kSpain, -0.0},
      {"1e-400", kSpain, 0.0},
      {"-1e-400", kSpain, -0.0},
      {"0,000001e-99999999999999999999", kSpain, 0.0},
      {"0e99999", kSpain, 0.0},
      {"4,9406564584124654e-324", kSpain, 4.9406564584124654e-324},  // least subnormal
      // a group separator that is also the decimal one is taken as decimal
      {"1,5", NumberConventions{.decimal = ",", .group = ","}, 1.5},
      // separators of several bytes
      {"1\u066C234\u066B5", kEgypt, 1234.5},
  };
  ExpectEachReads(cases);
}

struct FailsWith {
  std::string text;
  NumberConventions conventions;
  int number;
};

// Every row fails with its error number.
template <std::size_t N>
void ExpectEachFails(const FailsWith (&cases)[N]) {
  for (const auto& [text, conventions, number] : cases) {
    SCOPED_TRACE(text + " in " + ::testing::PrintToString(conventions));
    const Result<double> read = ReadNumber(text, conventions);
    ASSERT_FALSE(read.has_value()) << "read as " << *read;
    EXPECT_EQ(read.error().number(), number);
  }
}

TEST(ReadNumber, RejectsWhatIsNotANumberAndOverflows) {
  constexpr int kMismatch = ConversionError::kTypeMismatch;
  constexpr int kOverflow = ConversionError::kOverflow;
  const FailsWith cases[] = {
      {"", kSpain, kMismatch},
      {" \t ", kSpain, kMismatch},
      {"abc", kSpain, kMismatch},
      {"Sobrepasado", kSpain, kMismatch},
      // a point typed for a decimal point is not a group separator
      {"12.5", kSpain, kMismatch},
      {"1.23", kSpain, kMismatch},
      {"1234.567", kSpain, kMismatch},
      {"1.2345", kSpain, kMismatch},
      {"1,23", kUnitedStates, kMismatch},
      {"12 5", kFrance, kMismatch},
      {"1'23", kSwissGerman, kMismatch},
      {".123", kSpain, kMismatch},
      {"1.", kSpain, kMismatch},
      {"1.,5", kSpain, kMismatch},
      {"1.234,567.8", kSpain, kMismatch},
      {"1,2,3", kSpain, kMismatch},
      // lone separators and signs
      {",", kSpain, kMismatch},
      {"-", kSpain, kMismatch},
      {"+", kSpain, kMismatch},
      {"-,", kSpain, kMismatch},
      {"+-1", kSpain, kMismatch},
      {"--1", kSpain, kMismatch},
      {"1-", kSpain, kMismatch},
      {"(1)", kSpain, kMismatch},
      {"- 1", kSpain, kMismatch},
      // exponents need digits before and after
      {"1e", kSpain, kMismatch},
      {"1e+", kSpain, kMismatch},
      {"e5", kSpain, kMismatch},
      {",e5", kSpain, kMismatch},
      {"1e3,5", kSpain, kMismatch},
      // currency signs, other notations, other scripts, trailing text
      {"\u20AC1", kSpain, kMismatch},
      {"1 \u20AC", kSpain, kMismatch},
      {"0x10", kSpain, kMismatch},
      {"nan", kSpain, kMismatch},
      {"inf", kSpain, kMismatch},
      {"Infinity", kSpain, kMismatch},
      {"\u0661\u0662", kSpain, kMismatch},  // Arabic-Indic digits where the locale has none
      {"\uFF11", kSpain, kMismatch},        // fullwidth digit one
      {"12,5abc", kSpain, kMismatch},
      {std::string("1\0", 2), kSpain, kMismatch},
      {"1\n", kSpain, kMismatch},
      // beyond the range of a double
      {"1e400", kSpain, kOverflow},
      {"-1e400", kSpain, kOverflow},
      {"1" + std::string(400, '0'), kSpain, kOverflow},
      {"1e99999999999999999999", kSpain, kOverflow},
      {"0,001e99999", kSpain, kOverflow},
  };
  ExpectEachFails(cases);
}

// The locale's own forms of a number, and the texts next to them that stay
// outside: each table row below has its neighbour in the next test.
TEST(ReadNumber, ReadsEachLocalesOwnForms) {
  const NumberConventions kArabicPointGroups{.decimal = "\u066B", .group = "."};
  const NumberConventions kArabicGroupsCommaDecimal{.decimal = ",", .group = "\u066C"};
  const ReadsAs cases[] = {
      // the locale's digits, and ASCII digits in every locale
      {"\u0661\u0662", kEgypt, 12.0},
      {"\u0661\u066C\u0662\u0663\u0664\u066B\u0665", kEgypt, 1234.5},
      {"12", kEgypt, 12.0},
      {"\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0", kIran, 1234567890.0},
      {"\u0967\u0968,\u0969\u096A,\u096B\u096C\u096D.\u096E\u096F", kNepal, 1234567.89},
      {"\u0661e\u0663", kEgypt, 1000.0},  // an exponent in the number's digits
      {"\u0661\u066B\u0665E-\u0662", kEgypt, 0.015},
      // the locale's own grouping, besides threes
      {"1,00,000", kIndia, 100000.0},
      {"12,34,567.89", kIndia, 1234567.89},
      {"-1,00,00,000", kIndia, -10000000.0},
      {"1,234,567", kIndia, 1234567.0},
      {"12,345", kIndia, 12345.0},
      {"1,000", kIndia, 1000.0},
      // any of four spaces where the locale groups with one of them
      {"1\u00A0234,5", kFrance, 1234.5},
      {"1\u2009234,5", kFrance, 1234.5},
      {"1\u202F234\u00A0567 890", kFrance, 1234567890.0},
      {"1\u202F234", kSweden, 1234.0},
      {"1 234", kSweden, 1234.0},
      // ASCII stand-ins for the Arabic separators
      {"1,234.5", kEgypt, 1234.5},
      {"\u0661,\u0662\u0663\u0664.\u0665", kEgypt, 1234.5},
      {"1\u066C234.5", kEgypt, 1234.5},
      {"1.500", kArabicPointGroups, 1500.0},    // where a point groups, it only groups
      {"1,5", kArabicGroupsCommaDecimal, 1.5},  // where a comma is decimal, it only is
      // signs: the locale's own, U+2212 and ASCII, with bidi marks about them
      {"\u22125", kSpain, -5.0},
      {"\u22121\u00A0234,5", kSweden, -1234.5},
      {"-5", kSweden, -5.0},
      {"\u061C-\u0661\u0662", kEgypt, -12.0},
      {"\u061C+\u0661\u0662", kEgypt, 12.0},
      {"-\u0661\u0662", kEgypt, -12.0},
      {"\u200E\u2212\u06F1\u06F2", kIran, -12.0},
      {"\u200E-\u200E\u06F1", kIran, -1.0},
      {"+\u06F5", kIran, 5.0},
      {"\u200E-1,234.5", kIsrael, -1234.5},
      {" \u200F-5 ", kUnitedStates, -5.0},
      {"\u200E\u200E+\u061C5", kUnitedStates, 5.0},
      {"\u2212,5", kSpain, -0.5},
      {"\u22120", kSpain, -0.0},
  };
  ExpectEachReads(cases);
}

TEST(ReadNumber, RejectsTheNeighboursOfTheLocalesForms) {
  constexpr int kMismatch = ConversionError::kTypeMismatch;
  const NumberConventions kArabicPointGroups{.decimal = "\u066B", .group = "."};
  const FailsWith cases[] = {
      // one script for the whole number
      {"1\u0662", kEgypt, kMismatch},
      {"\u06612", kEgypt, kMismatch},
      {"\u0661\u066C234", kEgypt, kMismatch},
      {"1\u066B\u0665", kEgypt, kMismatch},
      {"\u0661e3", kEgypt, kMismatch},
      {"1e\u0663", kEgypt, kMismatch},
      {"\u06F1\u0662", kIran, kMismatch},  // a Persian and an Arabic-Indic digit
      {"\u0661\u0662", kIran, kMismatch},  // digits of another locale
      {"\u0967\u0968", kIndia, kMismatch},
      // groups stay strict in either pattern
      {"1,2345", kIndia, kMismatch},
      {"1,00,0000", kIndia, kMismatch},
      {"10,00", kIndia, kMismatch},
      {"1,0,000", kIndia, kMismatch},
      {"123,45,678", kIndia, kMismatch},
      {"12,34,56", kIndia, kMismatch},
      {"1,234,56,789", kIndia, kMismatch},
      {"12,34,567", kUnitedStates, kMismatch},  // not this locale's pattern
      {"1234.567,89", kSpain, kMismatch},       // a leading group of four
      {"1234,567.89", kUnitedStates, kMismatch},
      // stand-ins only where they cannot be mistaken
      {"12.5", kSpain, kMismatch},
      {"1,5", kEgypt, kMismatch},  // a comma groups here
      {"1.5", kArabicPointGroups, kMismatch},
      {"1'234", kSpain, kMismatch},
      {"1\u3000234", kFrance, kMismatch},  // an ideographic space is not one of the four
      // a sign used twice, or anywhere but in front
      {"-\u22121", kSpain, kMismatch},
      {"\u2212\u22121", kSpain, kMismatch},
      {"-+1", kSpain, kMismatch},
      {"\u061C-\u061C-\u0661", kEgypt, kMismatch},
      {"\u2212 1", kSpain, kMismatch},
      {"1\u2212", kSpain, kMismatch},
      {"\u0661-", kEgypt, kMismatch},
      {"1e\u22123", kSpain, kMismatch},  // an exponent's sign is ASCII
      {"\u2212", kSpain, kMismatch},
      {"\u061C-", kEgypt, kMismatch},
      // bidi marks only next to a sign
      {"\u200E", kUnitedStates, kMismatch},
      {"\u200E5", kUnitedStates, kMismatch},
      {"5\u200E", kUnitedStates, kMismatch},
      {"1\u200E234", kUnitedStates, kMismatch},
      {"1,\u200E234", kUnitedStates, kMismatch},
      {"\u200E -5", kUnitedStates, kMismatch},
      {"-\u200E 5", kUnitedStates, kMismatch},
      {"\u200B-5", kUnitedStates, kMismatch},  // a zero-width space is no bidi mark
  };
  ExpectEachFails(cases);
}

// Groups of spaces in every locale, and the blanks a deleted currency sign
// leaves at the ends; each table row below has its neighbour in the next test.
TEST(ReadNumber, ReadsSpaceGroupsAndBlanksAtTheEnds) {
  const NumberConventions kCommaForBoth{.decimal = ",", .group = ","};
  const NumberConventions kSpaceDecimal{.decimal = "\u00A0", .group = "."};
  const ReadsAs cases[] = {
      // any of the four spaces groups where neither separator is a space
      {"1 234,56", kSpain, 1234.56},
      {"1\u00A0234\u00A0567,5", kSpain, 1234567.5},
      {"-1\u202F234", kSpain, -1234.0},
      {"1\u2009234\u2009567", kSpain, 1234567.0},
      {"1 234\u00A0567", kSpain, 1234567.0},  // the four are one kind: they mix
      {"1 234.5", kUnitedStates, 1234.5},
      {"1\u00A0234", kUnitedStates, 1234.0},
      {"1 234.5", kSwissGerman, 1234.5},
      {"1 234,5", kCommaForBoth, 1234.5},  // a comma that only is decimal
      {"1 00 000", kIndia, 100000.0},      // in the locale's own sizes too
      {"\u0661 \u0662\u0663\u0664\u066B\u0665", kEgypt, 1234.5},
      // where the locale groups with a space, the four serve as they did
      {"1 234\u00A0567,5", kFrance, 1234567.5},
      {"1\u2009234", kSweden, 1234.0},
      // where a space is the decimal separator it is only that
      {"1\u00A05", kSpaceDecimal, 1.5},
      {"\u00A05", kSpaceDecimal, 0.5},
      // blanks at the ends: spaces, tabs and the three other spaces
      {"\u00A012,5\u202F", kSpain, 12.5},
      {"\u2009-5\u00A0", kSpain, -5.0},
      {" \t\u00A01.234,5\u00A0\t ", kSpain, 1234.5},
      {"1 234\u202F", kFrance, 1234.0},
      {"5,\u2009", kSpain, 5.0},
      {"\u00A0\u061C-\u0661", kEgypt, -1.0},
  };
  ExpectEachReads(cases);
}

TEST(ReadNumber, RejectsMixedGroupKindsAndBadSpaceGroups) {
  constexpr int kMismatch = ConversionError::kTypeMismatch;
  const NumberConventions kSpaceDecimal{.decimal = "\u00A0", .group = "."};
  const FailsWith cases[] = {
      // one kind of group separator throughout
      {"1.234 567", kSpain, kMismatch},
      {"1 234.567", kSpain, kMismatch},
      {"1,234 567.5", kUnitedStates, kMismatch},
      {"1\u2019234 567", kSwissGerman, kMismatch},
      {"1 234'567", kSwissGerman, kMismatch},
      {"\u0661\u066C\u0662\u0663\u0664 \u0665\u0666\u0667", kEgypt, kMismatch},
      {"1 00,000", kIndia, kMismatch},
      // the same strict groups as any separator
      {"1 23,5", kSpain, kMismatch},
      {"12 3456", kSpain, kMismatch},
      {"1234 567", kSpain, kMismatch},
      {"1 2345", kUnitedStates, kMismatch},
      {"1  234", kSpain, kMismatch},  // two spaces are no separator
      {"1 234 ,5", kSpain, kMismatch},
      {"1 234,5 6", kSpain, kMismatch},
      {"1\u3000234", kSpain, kMismatch},  // an ideographic space is not one of the four
      // where a space is the decimal separator, no space groups
      {"1 234", kSpaceDecimal, kMismatch},
      {"1\u00A0234\u00A0567", kSpaceDecimal, kMismatch},
      // blanks only at the ends, never between the sign and the digits
      {"\u00A0", kSpain, kMismatch},
      {"\u202F\u2009", kSpain, kMismatch},
      {"-\u00A01", kSpain, kMismatch},
      {"\u2212\u202F1", kSweden, kMismatch},
      {"1 234 \u20AC", kSpain, kMismatch},
  };
  ExpectEachFails(cases);
}

TEST(ToCurrency, RoundsToTenThousandthsHalfToEven) {
  const struct {
    double value;
    std::int64_t count;
  } cases[] = {
      {332.772, 3'327'720},
      {0.03125, 312},  // 312.5 ten-thousandths
      {0.09375, 938},  // 937.5
      {-0.03125, -312},
      {0.0, 0},
      {-0.0, 0},
      // the largest double below 2^63 / 10^4 scales to 2^63 - 1024, which fits
      {922'337'203'685'477.5, kMaxCount - 1023},
      // this one scales to -2^63 exactly, which fits too
      {-922'337'203'685'477.625, kMinCount},
  };
  for (const auto& [value, count] : cases) {
    SCOPED_TRACE(value);
    const Result<Currency> currency = ToCurrency(value);
    ASSERT_TRUE(currency.has_value());
    EXPECT_EQ(currency->count, count);
  }
}

TEST(ToCurrency, FailsWithOverflowOutsideTheCountRange) {
  const double cases[] = {
      1.66386e15,
      922'337'203'685'477.625,  // scales to 2^63, one past the largest count
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  for (const double value : cases) {
    SCOPED_TRACE(value);
    const Result<Currency> currency = ToCurrency(value);
    ASSERT_FALSE(currency.has_value());
    EXPECT_EQ(currency.error().number(), ConversionError::kOverflow);
  }
}

TEST(FormatWhole, RoundsHalfAwayFromZeroAndHidesZero) {
  const struct {
    std::int64_t count;
    std::string text;
  } cases[] = {
      {3'327'720, "333"},
      {0, ""},
      {4'999, ""},
      {5'000, "1"},
      {25'000, "3"},
      {-25'000, "-3"},
      {-1'663'860, "-166"},
      {-4'999, ""},  // never a lone minus
      {-5'000, "-1"},
      {166'385'999'998'336'000, "16638599999834"},  // more digits than the pattern's eight
      {kMaxCount, "922337203685478"},
      {kMinCount, "-922337203685478"},
  };
  for (const auto& [count, text] : cases) {
    SCOPED_TRACE(count);
    EXPECT_EQ(FormatWhole(Currency{count}, kSpain), text);
  }
}

// Both formats write the locale's digits, and then its minus; where the
// digits are ASCII, nothing but the decimal separator comes from the locale.
TEST(FormatWhole, WritesTheLocalesDigits) {
  const struct {
    std::int64_t count;
    NumberConventions conventions;
    std::string text;
  } cases[] = {
      {3'327'720, kEgypt, "\u0663\u0663\u0663"},
      {10'000'000, kIran, "\u06F1\u06F0\u06F0\u06F0"},
      {-1'663'860, kEgypt, "\u061C-\u0661\u0666\u0666"},
      {-1'663'860, kIran, "\u200E\u2212\u06F1\u06F6\u06F6"},
      {-4'999, kEgypt, ""},
      {1'234'567'890'000, kNepal, "\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F"},
      {-1'663'860, kSweden, "-166"},  // ASCII digits: an ASCII minus, as ever
      {-1'663'860, kIsrael, "-166"},
      {1'234'567'890'000, kIndia, "123456789"},
  };
  for (const auto& [count, conventions, text] : cases) {
    SCOPED_TRACE(::testing::PrintToString(conventions));
    EXPECT_EQ(FormatWhole(Currency{count}, conventions), text);
  }
}

TEST(FormatFixed, WritesTwoDecimalsHalfAwayFromZero) {
  const struct {
    std::int64_t count;
    NumberConventions conventions;
    std::string text;
  } cases[] = {
      {60, kSpain, "0,01"},
      {4'988, kSpain, "0,50"},
      {0, kSpain, "0,00"},
      {50, kSpain, "0,01"},     // 0.005
      {5'650, kSpain, "0,57"},  // 0.565
      {6'000, kSpain, "0,60"},
      {49, kSpain, "0,00"},
      {-49, kSpain, "0,00"},  // never -0,00
      {-50, kSpain, "-0,01"},
      {-12'345'678, kSpain, "-1234,57"},
      {10'000'000, kSpain, "1000,00"},  // no grouping
      {10'000'000, kUnitedStates, "1000.00"},
      {10'000'000, kFrance, "1000,00"},
      {10'000'000, kSwissGerman, "1000.00"},
      // the locale's digits, and then its minus, bidi marks included
      {5'000, kEgypt, "\u0660\u066B\u0665\u0660"},
      {10'000'000, kEgypt, "\u0661\u0660\u0660\u0660\u066B\u0660\u0660"},
      {-12'345'678, kEgypt, "\u061C-\u0661\u0662\u0663\u0664\u066B\u0665\u0667"},
      {-12'345'678, kIran, "\u200E\u2212\u06F1\u06F2\u06F3\u06F4\u066B\u06F5\u06F7"},
      {-49, kIran, "\u06F0\u066B\u06F0\u06F0"},
      {10'000'000, kNepal, "\u0967\u0966\u0966\u0966.\u0966\u0966"},
      // ASCII digits: an ASCII minus whatever the locale's, as ever
      {-12'345'678, kSweden, "-1234,57"},
      {-12'345'678, kIsrael, "-1234.57"},
      {10'000'000, kIndia, "1000.00"},
      {kMaxCount, kSpain, "922337203685477,58"},
      {kMinCount, kSpain, "-922337203685477,58"},
  };
  for (const auto& [count, conventions, text] : cases) {
    SCOPED_TRACE(std::to_string(count) + " in " + ::testing::PrintToString(conventions));
    EXPECT_EQ(FormatFixed(Currency{count}, conventions), text);
  }
}

}  // namespace
}  // namespace moxula
