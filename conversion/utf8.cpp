// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT

#include "utf8.h"

namespace moxula {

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

}  // namespace moxula
