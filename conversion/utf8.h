// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Code points of UTF-8 text, for the parts of the core that look at a text
// character by character while keeping it in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moxula {

// A byte that starts no well-formed UTF-8 sequence stands for itself as this.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct CodePoint {
  char32_t value;
  std::size_t length;  // in bytes
};

// The code point that starts `text`, which is not empty. A byte that starts
// no well-formed sequence (a stray continuation byte, a truncated or
// overlong sequence, a surrogate, a value past U+10FFFF) is one byte long
// and stands for U+FFFD.
constexpr CodePoint FirstCodePoint(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t value = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
  bool wellFormed = lead >= 0xC2 && lead <= 0xF4;
  for (std::size_t k = 1; wellFormed && k < length; ++k) {
    const auto next = k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    wellFormed = (next & 0xC0) == 0x80;
    value = (value << 6) | (next & 0x3Fu);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  wellFormed =
      wellFormed && value >= smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
  return wellFormed ? CodePoint{value, length} : CodePoint{kReplacementCharacter, 1};
}

// The code point that ends `text`, which is well-formed UTF-8 and not empty.
constexpr CodePoint LastCodePoint(std::string_view text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return FirstCodePoint(text.substr(start));
}

// Appends code point `p`, which must be a Unicode scalar value, in UTF-8.
void AppendUtf8(std::string& text, char32_t p);

// The length of well-formed UTF-8 `text` in UTF-16 code units, as Qt counts
// a text's characters.
constexpr std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace moxula
