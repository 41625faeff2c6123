// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "utf8.h"

namespace moxula {
namespace {

// A byte that starts no well-formed UTF-8 sequence stands for itself as this.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t point = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
    bool wellFormed = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
      wellFormed = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    wellFormed = wellFormed && (length == 1 || point >= smallest) && point <= 0x10FFFF &&
                 (point < 0xD800 || point > 0xDFFF);
    points.push_back(wellFormed ? point : kReplacement);
    i += wellFormed ? length : 1;
  }
  return points;
}

void AppendUtf8(std::string& text, char32_t p) {
  if (p < 0x80) {
    text += char(p);
  } else if (p < 0x800) {
    text += char(0xC0 | (p >> 6));
    text += char(0x80 | (p & 0x3F));
  } else if (p < 0x10000) {
    text += char(0xE0 | (p >> 12));
    text += char(0x80 | ((p >> 6) & 0x3F));
    text += char(0x80 | (p & 0x3F));
  } else {
    text += char(0xF0 | (p >> 18));
    text += char(0x80 | ((p >> 12) & 0x3F));
    text += char(0x80 | ((p >> 6) & 0x3F));
    text += char(0x80 | (p & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view points) {
  std::string text;
  text.reserve(points.size());
  for (const char32_t p : points) AppendUtf8(text, p);
  return text;
}

}  // namespace moxula
