// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What a paste or a drop puts into an amount box.
//
// Amounts copied from spreadsheets, web pages and terminals carry more than
// the number: a line break, invisible marks, a currency sign or unit, the
// parentheses or the trailing minus of an accounting negative, a blank after
// the sign. Cleaning takes off what is plainly not part of the amount and
// never changes the amount that is left; whatever cannot be cleaned goes in
// as it was copied, where the conversion rules read it like any typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "amounts.h"

namespace moxula {

// The currency of the box a paste goes into: only its own marks are taken
// off, so that an amount copied in the other currency is never read as one
// in this one.
enum class BoxCurrency { kEuros, kPesetas };

struct Paste {
  enum class Outcome {
    kInsert,   // `text` goes into the box
    kNothing,  // nothing is left to paste: the box stays as it is
    kRefused,  // the paste is refused whole: the box stays as it is
  };
  Outcome outcome = Outcome::kNothing;
  std::string text;  // UTF-8; empty unless kInsert
};

// Cleans `text` (UTF-8), as another program put it on the clipboard or in a
// drag, for a box of `currency` whose own text leaves `room` characters free
// (in UTF-16 code units, as the box counts them). In order:
//
//  1. Invisible format marks go wherever they stand: U+200B to U+200F, U+061C,
//     U+2066 to U+2069 and U+FEFF.
//  2. White space goes at both ends (every Unicode White_Space character: a
//     copied cell or line ends in a line break). Nothing left: kNothing.
//  3. A control character (C0, DEL, C1) or a line break (U+2028, U+2029)
//     still inside refuses the paste: no amount holds one, and a copied
//     column is several amounts.
//  4. The amount is cleaned, where that leaves a text that reads as a number
//     (ReadNumber, in `conventions`); elsewhere it stays as step 2 left it,
//     so that a mark of the other currency stays with the amount, which the
//     rules then read as no number. Each step goes only where it leaves
//     some text, and the blanks (White_Space) it uncovers go with what it
//     takes off:
//     a. one mark of the box's currency at the start or the end, matched
//        ignoring the case of ASCII letters: for euros "€", "EUR", "euro",
//        "euros"; for pesetas "₧" (U+20A7), "Pts", "Pts.", "pta", "ptas",
//        "ptas.", "peseta", "pesetas", "ESP";
//     b. the two ways accounting writes a negative amount, which become a
//        leading ASCII minus: parentheses around all the rest (where step
//        a took off no mark outside them, it is tried on what they hold),
//        or else a minus, ASCII or U+2212, right after the last digit
//        ("1.234,56-");
//     c. the blanks after a leading sign (ASCII minus or plus, U+2212, or
//        the locale's own signs less their bidi marks);
//     d. where no mark has been taken off yet, one right after that sign
//        ("-€1.234,56").
//  5. A text that fits in `room` is inserted. One that does not, but reads as
//     a number with group separators (the locale's own, the four spaces,
//     U+2019, the apostrophe, U+066C, the comma; never the locale's decimal
//     separator) and fits once they are taken out, is inserted without them,
//     provided it then reads as exactly the same number. Anything else too
//     long is refused whole, since part of a number is another number.
Paste CleanPaste(std::string_view text, BoxCurrency currency, const NumberConventions& conventions,
                 std::size_t room);

}  // namespace moxula
