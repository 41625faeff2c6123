// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "rules.h"

namespace moxula {
namespace {

// The trap of both rules: a text that is not a number shows "0"; any other
// failure (an overflow) leaves the other box as it was.
OtherBox Trap(ConversionError error, std::string& other) {
  if (error.number() != ConversionError::kTypeMismatch) return OtherBox::kUnchanged;
  other = kNotANumberText;
  return OtherBox::kRewritten;
}

// Both directions: read the typed text, convert it with `convert`, hold the
// result in `resultado`, and show it with `format` unless the typed amount is
// over `limit`. The limit is tested on the typed amount, after converting, so
// an amount whose conversion overflows ends in the trap.
template <typename ConvertFn, typename FormatFn>
OtherBox Convert(const std::string& typed, std::string& other, Currency& resultado,
                 const NumberConventions& conventions, double limit, ConvertFn convert,
                 FormatFn format) {
  const Result<double> amount = ReadNumber(typed, conventions);
  if (!amount) return Trap(amount.error(), other);
  const Result<Currency> converted = ToCurrency(convert(*amount));
  if (!converted) return Trap(converted.error(), other);
  resultado = *converted;
  other = *amount > limit ? std::string(kOverLimitText) : format(resultado);
  return OtherBox::kRewritten;
}

}  // namespace

OtherBox Euros_KeyUp(ConverterState& form, const NumberConventions& conventions,
                     [[maybe_unused]] std::uint16_t KeyCode, [[maybe_unused]] std::uint16_t Shift) {
  return Convert(
      form.euros, form.pesetas, form.resultado, conventions, kEuroLimit,
      [](double euros) { return euros * kPesetasPerEuro; },
      [&conventions](Currency pesetas) { return FormatWhole(pesetas, conventions); });
}

OtherBox Pesetas_KeyUp(ConverterState& form, const NumberConventions& conventions,
                       [[maybe_unused]] std::uint16_t KeyCode,
                       [[maybe_unused]] std::uint16_t Shift) {
  return Convert(
      form.pesetas, form.euros, form.resultado, conventions, kPesetaLimit,
      [](double pesetas) { return pesetas / kPesetasPerEuro; },
      [&conventions](Currency euros) { return FormatFixed(euros, conventions); });
}

}  // namespace moxula
