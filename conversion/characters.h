// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The characters that reading an amount and cleaning a paste both know: the
// spaces that may group digits, the group separators that an ASCII
// character stands in for, and the marks that bidirectional text puts
// around signs and numbers. Internal to the core.
#pragma once

#include <array>
#include <string_view>

#include "utf8.h"

namespace moxula {

// Spaces that a keyboard, a word processor or a locale puts between digit
// groups: the space, the no-break space, the narrow no-break space (French)
// and the thin space.
inline constexpr std::array<std::string_view, 4> kGroupSpaces = {" ", "\u00A0", "\u202F", "\u2009"};

// Group separators of some locales, each with the ASCII character typed in
// its place: U+2019 of Swiss German and the apostrophe, U+066C of Arabic
// and the comma.
struct GroupStandIn {
  std::string_view separator;
  std::string_view ascii;
};
inline constexpr std::array<GroupStandIn, 2> kGroupStandIns = {{{"\u2019", "'"}, {"\u066C", ","}}};

// The Arabic decimal separator, for which an ASCII point serves too.
inline constexpr std::string_view kArabicDecimal = "\u066B";
// The minus sign of Unicode, which some locales and programs write.
inline constexpr std::string_view kMinusSign = "\u2212";

// The bidi marks that right-to-left locales put into their signs: the
// Arabic letter mark and the left-to-right and right-to-left marks.
inline constexpr std::array<std::string_view, 3> kSignMarks = {"\u061C", "\u200E", "\u200F"};

// Marks that documents and web pages put around numbers unseen: zero-width
// spaces and joiners, direction marks and isolates, the byte-order mark.
// The sign marks among them.
constexpr bool IsInvisibleMark(char32_t p) {
  return (p >= 0x200B && p <= 0x200F) || p == 0x061C || (p >= 0x2066 && p <= 0x2069) || p == 0xFEFF;
}
static_assert([] {
  for (const std::string_view mark : kSignMarks) {
    if (!IsInvisibleMark(FirstCodePoint(mark).value)) return false;
  }
  return true;
}());

// Unicode's White_Space: the blanks, the line breaks and the spaces of every
// width, the group spaces among them.
constexpr bool IsWhiteSpace(char32_t p) {
  return (p >= 0x09 && p <= 0x0D) || p == 0x20 || p == 0x85 || p == 0xA0 || p == 0x1680 ||
         (p >= 0x2000 && p <= 0x200A) || p == 0x2028 || p == 0x2029 || p == 0x202F || p == 0x205F ||
         p == 0x3000;
}
static_assert([] {
  for (const std::string_view space : kGroupSpaces) {
    if (!IsWhiteSpace(FirstCodePoint(space).value)) return false;
  }
  return true;
}());

// C0, DEL and C1 controls, and the two Unicode line breaks.
constexpr bool IsControlOrLineBreak(char32_t p) {
  return p < 0x20 || (p >= 0x7F && p <= 0x9F) || p == 0x2028 || p == 0x2029;
}

}  // namespace moxula
