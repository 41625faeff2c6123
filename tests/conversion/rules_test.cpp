// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "conversion/rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "locales.h"

namespace moxula {
namespace {

using testing::kEgypt;
using testing::kFrance;
using testing::kIndia;
using testing::kIran;
using testing::kSpain;
using testing::kSweden;
using testing::kSwissGerman;
using testing::kUnitedStates;

constexpr std::uint16_t kKeyTwo = '2';
constexpr std::uint16_t kNoModifiers = 0;

// What the other box shows after a key release; nullopt means it keeps what
// it showed before.
struct Shows {
  NumberConventions conventions;
  std::string typed;
  std::optional<std::string> other;
};

constexpr const char* kBefore = "previo";

void ExpectOther(OtherBox change, const std::string& other, const Shows& row) {
  if (row.other) {
    EXPECT_EQ(change, OtherBox::kRewritten);
    EXPECT_EQ(other, *row.other);
  } else {
    EXPECT_EQ(change, OtherBox::kUnchanged);
    EXPECT_EQ(other, kBefore);
  }
}

TEST(EurosKeyUp, ShowsWholePesetas) {
  const Shows cases[] = {
      {kSpain, "1", "166"},
      {kSpain, "2", "333"},
      {kSpain, "0,5", "83"},
      {kSpain, "1,5", "250"},
      {kSpain, "-1", "-166"},
      {kSpain, "1.234,5", "205404"},
      {kSpain, "1 234,5", "205404"},
      {kSpain, "\u00A02\u202F", "333"},
      {kSpain, "0", ""},
      {kSpain, "0,001", ""},
      {kSpain, "0,003005", "1"},  // 0.49999 pesetas is held as 0.5000, then rounded up
      // limits: the typed amount is tested, strictly above 99,999,999
      {kSpain, "99999999", "16638599834"},
      {kSpain, "99999999,5", "Sobrepasado"},
      {kSpain, "100000000", "Sobrepasado"},
      {kSpain, "999999999999", "Sobrepasado"},
      {kSpain, "9999999999999", std::nullopt},  // the conversion overflows
      {kSpain, "-9999999999999", std::nullopt},
      {kSpain, "1e400", std::nullopt},
      {kSpain, "-99999999999", "-16638599999834"},  // negative amounts pass the limit
      {kSpain, "-999999999999", "-166385999999834"},
      // not numbers
      {kSpain, "", "0"},
      {kSpain, "abc", "0"},
      {kSpain, "12.5", "0"},
      {kSpain, "Sobrepasado", "0"},
      // other conventions
      {kUnitedStates, "0.5", "83"},
      {kUnitedStates, "1,000", "166386"},
      {kUnitedStates, "0,5", "0"},
      {kFrance, "1\u202F000", "166386"},
      {kFrance, "1 000", "166386"},
      {kSwissGerman, "1'000.5", "166469"},
      {kSwissGerman, "1\u2019000.5", "166469"},
      {kIndia, "1,00,000", "16638600"},
      {kSweden, "\u22121", "-166"},
      {kEgypt, "\u061C-\u0661\u066B\u0665", "\u061C-\u0662\u0665\u0660"},
      {kEgypt, "2", "\u0663\u0663\u0663"},  // in the locale's digits, whatever was typed
      {kIran, "-1", "\u200E\u2212\u06F1\u06F6\u06F6"},
      {kEgypt, "\u0661,\u0665", "0"},
  };
  for (const Shows& row : cases) {
    SCOPED_TRACE(row.typed + " in " + ::testing::PrintToString(row.conventions));
    ConverterState form{row.typed, kBefore, {}};
    ExpectOther(Euros_KeyUp(form, row.conventions, kKeyTwo, kNoModifiers), form.pesetas, row);
    EXPECT_EQ(form.euros, row.typed);
  }
}

TEST(PesetasKeyUp, ShowsEurosWithTwoDecimals) {
  const Shows cases[] = {
      {kSpain, "1", "0,01"},
      {kSpain, "83", "0,50"},
      {kSpain, "94", "0,57"},  // 0.56495... is held as 0.565, then written 0,57
      {kSpain, "100", "0,60"},
      {kSpain, "166386", "1000,00"},
      {kSpain, "166.386", "1000,00"},
      {kSpain, "166\u00A0386\u00A0", "1000,00"},
      {kSpain, "166.386\u00A0000", "0"},
      {kSpain, "0", "0,00"},
      {kSpain, "-1", "-0,01"},
      {kSpain, "-0,5", "0,00"},
      // limits: strictly above 9,999,999,999
      {kSpain, "9999999999", "60101210,43"},
      {kSpain, "9999999999,5", "Sobrepasado"},
      {kSpain, "10000000000", "Sobrepasado"},
      {kSpain, "1e18", std::nullopt},  // the conversion overflows before the limit test
      {kSpain, "1e400", std::nullopt},
      // not numbers
      {kSpain, "", "0"},
      {kSpain, "Sobrepasado", "0"},
      {kSpain, "1,5,", "0"},
      // other conventions
      {kUnitedStates, "166,386", "1000.00"},
      {kUnitedStates, "94", "0.57"},
      {kFrance, "166\u202F386", "1000,00"},
      {kSwissGerman, "166\u2019386", "1000.00"},
      {kSwissGerman, "166'386", "1000.00"},
      // the locale's digits and decimal separator, and then its minus
      {kEgypt, "\u0661\u0666\u0666\u066C\u0663\u0668\u0666",
       "\u0661\u0660\u0660\u0660\u066B\u0660\u0660"},
      {kEgypt, "-94", "\u061C-\u0660\u066B\u0665\u0667"},
      {kEgypt, "abc", "0"},  // the fixed texts stay as they are
      {kEgypt, "100000000000", "Sobrepasado"},
      {kIran, "166386", "\u06F1\u06F0\u06F0\u06F0\u066B\u06F0\u06F0"},
      // ASCII digits: an ASCII minus whatever the locale's
      {kSweden, "\u2212166\u00A0386", "-1000,00"},
      {kIndia, "1,66,38,600", "100000.00"},
  };
  for (const Shows& row : cases) {
    SCOPED_TRACE(row.typed + " in " + ::testing::PrintToString(row.conventions));
    ConverterState form{kBefore, row.typed, {}};
    ExpectOther(Pesetas_KeyUp(form, row.conventions, kKeyTwo, kNoModifiers), form.euros, row);
    EXPECT_EQ(form.pesetas, row.typed);
  }
}

TEST(Rules, HoldTheConvertedAmountOnlyWhenTheConversionSucceeds) {
  ConverterState form{"2", "", {}};
  (void)Euros_KeyUp(form, kSpain, kKeyTwo, kNoModifiers);
  EXPECT_EQ(form.resultado, Currency{3'327'720});

  form.pesetas = "94";
  (void)Pesetas_KeyUp(form, kSpain, kKeyTwo, kNoModifiers);
  EXPECT_EQ(form.resultado, Currency{5'650});

  // Neither a failed reading nor an overflow touches it.
  for (const std::string typed : {"abc", "9999999999999"}) {
    SCOPED_TRACE(typed);
    form.euros = typed;
    (void)Euros_KeyUp(form, kSpain, kKeyTwo, kNoModifiers);
    EXPECT_EQ(form.resultado, Currency{5'650});
  }
}

TEST(Rules, AThirteenthNineLeavesSobrepasadoInPlace) {
  ConverterState form{"999999999999", "", {}};
  ASSERT_EQ(Euros_KeyUp(form, kSpain, '9', kNoModifiers), OtherBox::kRewritten);
  ASSERT_EQ(form.pesetas, "Sobrepasado");

  form.euros += '9';
  EXPECT_EQ(Euros_KeyUp(form, kSpain, '9', kNoModifiers), OtherBox::kUnchanged);
  EXPECT_EQ(form.pesetas, "Sobrepasado");
}

}  // namespace
}  // namespace moxula
