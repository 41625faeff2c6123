// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// UTF-8 text as code points and back, for the parts of the core that look
// at a text character by character.
#pragma once

#include <string>
#include <string_view>

namespace moxula {

// The code points of `text`. Each byte that starts no well-formed UTF-8
// sequence (a stray continuation byte, a truncated or overlong sequence, a
// surrogate, a value past U+10FFFF) stands for itself as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Appends code point `p`, which must be a Unicode scalar value, in UTF-8.
void AppendUtf8(std::string& text, char32_t p);

// `points`, each a Unicode scalar value, in UTF-8.
std::string EncodeUtf8(std::u32string_view points);

}  // namespace moxula
