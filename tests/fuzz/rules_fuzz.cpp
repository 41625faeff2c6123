// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fuzzes both key-release rules: the first byte picks the locale, the rest is
// the text typed into the box.
//
// Properties: a rule leaves the typed box alone; it either leaves the other
// box and `resultado` as they were, or writes the empty text, "0",
// "Sobrepasado" or a well-formed amount in the locale's conventions, in its
// digits and then with its minus where the digits are not ASCII; and an
// amount it writes reads back as the number of whole pesetas or of cents that
// `resultado` rounds to.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "../conversion/locales.h"
#include "conversion/rules.h"

namespace {

using moxula::ConverterState;
using moxula::Currency;
using moxula::NumberConventions;
using moxula::OtherBox;

const auto& kLocales = moxula::testing::kEveryLocale;

constexpr const char* kBefore = "previo";
constexpr Currency kEarlier{123'456};

[[noreturn]] void Fail(const char* what, const std::string& shown) {
  std::fprintf(stderr, "property violated: %s (shown \"%s\")\n", what, shown.c_str());
  std::abort();
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Divides by `unit`, an exact half away from zero, without overflowing.
std::int64_t Rounded(std::int64_t count, std::int64_t unit) {
  const __int128 half = count < 0 ? -unit / 2 : unit / 2;
  return static_cast<std::int64_t>((static_cast<__int128>(count) + half) / unit);
}

// A rule's result with the locale's digits and minus made ASCII, where its
// digits are not; nullopt where the result holds a character that is not
// the locale's (an ASCII digit or minus there).
std::optional<std::string> Ascii(std::string_view shown, const NumberConventions& conventions) {
  if (static_cast<unsigned char>(conventions.digits[0][0]) < 0x80) return std::string(shown);
  std::string ascii;
  if (shown.starts_with(conventions.minus)) {
    ascii += '-';
    shown.remove_prefix(conventions.minus.size());
  }
  while (!shown.empty()) {
    if (shown.starts_with(conventions.decimal)) {
      ascii += conventions.decimal;
      shown.remove_prefix(conventions.decimal.size());
      continue;
    }
    std::size_t d = 0;
    while (d < 10 && !shown.starts_with(conventions.digits[d])) ++d;
    if (d == 10) return std::nullopt;
    ascii += static_cast<char>('0' + d);
    shown.remove_prefix(conventions.digits[d].size());
  }
  return ascii;
}

// Counts up to this magnitude survive a trip through a double exactly.
constexpr double kExact = 1e15;

void CheckWhole(const ConverterState& form, const NumberConventions& conventions) {
  const std::string& shown = form.pesetas;
  if (shown == "0" || shown == "Sobrepasado") return;
  const std::int64_t whole = Rounded(form.resultado.count, 10'000);
  if (shown.empty()) {
    if (whole != 0) Fail("empty text for an amount that is not zero", shown);
    return;
  }
  const std::optional<std::string> ascii = Ascii(shown, conventions);
  if (!ascii || ascii->empty()) Fail("not in the locale's digits", shown);
  const std::string_view digits = std::string_view(*ascii).substr((*ascii)[0] == '-' ? 1 : 0);
  if (!IsDigits(digits) || digits[0] == '0') Fail("not a whole amount", shown);
  const auto read = moxula::ReadNumber(shown, conventions);
  if (!read) Fail("a whole amount that does not read back", shown);
  if (std::abs(*read) < kExact && *read != static_cast<double>(whole)) {
    Fail("a whole amount that reads back as another number", shown);
  }
}

void CheckFixed(const ConverterState& form, const NumberConventions& conventions) {
  if (form.euros == "0" || form.euros == "Sobrepasado") return;
  const std::optional<std::string> ascii = Ascii(form.euros, conventions);
  if (!ascii) Fail("not in the locale's digits", form.euros);
  const std::string& shown = *ascii;
  const std::string& decimal = conventions.decimal;
  const std::size_t start = shown.starts_with('-') ? 1 : 0;
  const std::size_t point =
      shown.size() >= decimal.size() + 2 ? shown.size() - decimal.size() - 2 : 0;
  const std::string_view whole = std::string_view(shown).substr(start, point - start);
  if (point <= start || shown.compare(point, decimal.size(), decimal) != 0 || !IsDigits(whole) ||
      (whole.size() > 1 && whole[0] == '0') || !IsDigits(shown.substr(point + decimal.size()))) {
    Fail("not an amount with two decimals", shown);
  }
  const std::int64_t cents = Rounded(form.resultado.count, 100);
  if (start == 1 && cents == 0) Fail("a negative zero", shown);
  const auto read = moxula::ReadNumber(form.euros, conventions);
  if (!read) Fail("an amount that does not read back", form.euros);
  if (std::abs(*read) < kExact / 100 && std::nearbyint(*read * 100) != static_cast<double>(cents)) {
    Fail("an amount that reads back as another number of cents", shown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const NumberConventions& conventions = kLocales[data[0] % kLocales.size()];
  const std::string typed(reinterpret_cast<const char*>(data) + 1, size - 1);

  ConverterState euros{typed, kBefore, kEarlier};
  if (moxula::Euros_KeyUp(euros, conventions, 0, 0) == OtherBox::kUnchanged) {
    if (euros.pesetas != kBefore || euros.resultado != kEarlier) Fail("changed", euros.pesetas);
  } else {
    CheckWhole(euros, conventions);
  }
  if (euros.euros != typed) Fail("the typed box was rewritten", euros.euros);

  ConverterState pesetas{kBefore, typed, kEarlier};
  if (moxula::Pesetas_KeyUp(pesetas, conventions, 0, 0) == OtherBox::kUnchanged) {
    if (pesetas.euros != kBefore || pesetas.resultado != kEarlier) Fail("changed", pesetas.euros);
  } else {
    CheckFixed(pesetas, conventions);
  }
  if (pesetas.pesetas != typed) Fail("the typed box was rewritten", pesetas.pesetas);
  return 0;
}
