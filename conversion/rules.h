// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What a key release in an amount box does to the other box.
//
// The rules act on a plain record of the converter window's state, so they
// run the same with or without a window. Each reads only its own box's text,
// overwrites `resultado` when the conversion succeeds, and says whether the
// other box's text was rewritten: the window copies that text into the box
// without raising a key event, so one conversion never sets off the other.
#pragma once

#include <cstdint>
#include <string>

#include "amounts.h"

namespace moxula {

inline constexpr double kPesetasPerEuro = 166.386;
inline constexpr double kEuroLimit = 99'999'999.0;
inline constexpr double kPesetaLimit = 9'999'999'999.0;

inline constexpr std::string_view kOverLimitText = "Sobrepasado";
inline constexpr std::string_view kNotANumberText = "0";

// The converter window's state as the rules see it.
struct ConverterState {
  std::string euros;    // text of the euro box
  std::string pesetas;  // text of the peseta box
  Currency resultado;   // the latest converted amount
};

// Whether a rule rewrote the other box's text in the state.
enum class OtherBox { kRewritten, kUnchanged };

// Converts the euro box's text to whole pesetas into `pesetas`: "Sobrepasado"
// for more than 99,999,999 euros, "0" for text that is not a number, and no
// change when the amount or its conversion is out of range. `KeyCode` and
// `Shift` are the released key and modifiers; every key converts alike.
OtherBox Euros_KeyUp(ConverterState& form, const NumberConventions& conventions,
                     std::uint16_t KeyCode, std::uint16_t Shift);

// Converts the peseta box's text to euros with two decimals into `euros`:
// "Sobrepasado" for more than 9,999,999,999 pesetas, "0" for text that is not
// a number, and no change when the amount or its conversion is out of range.
OtherBox Pesetas_KeyUp(ConverterState& form, const NumberConventions& conventions,
                       std::uint16_t KeyCode, std::uint16_t Shift);

}  // namespace moxula
