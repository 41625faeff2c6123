// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// Fuzzes the cleaning of pastes: the first byte picks the locale and the
// box's currency, the second the room the box's text leaves; the rest is the
// text pasted.
//
// Properties: what goes in fits the room and holds no control character or
// line break; a paste that reads as a number goes in as a text that reads as
// the same number, or not at all, and so does one with an accounting
// minus after its digits, as the negative number; and the other currency's
// sign is never taken off.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../conversion/locales.h"
#include "conversion/pastes.h"

namespace {

using moxula::BoxCurrency;
using moxula::NumberConventions;
using moxula::Paste;

const auto& kLocales = moxula::testing::kEveryLocale;

[[noreturn]] void Fail(const char* what, std::string_view pasted, const std::string& inserted) {
  std::fprintf(stderr, "property violated: %s (pasted \"%.*s\", inserted \"%s\")\n", what,
               int(pasted.size()), pasted.data(), inserted.c_str());
  std::abort();
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// UTF-16 code units of well-formed UTF-8; the inserted text is always that.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool HoldsControlOrLineBreak(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      return true;  // C1
    }
  }
  return Count(text, "\u2028") + Count(text, "\u2029") > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const NumberConventions& conventions = kLocales[data[0] % kLocales.size()];
  const BoxCurrency currency =
      (data[0] / kLocales.size()) % 2 ? BoxCurrency::kPesetas : BoxCurrency::kEuros;
  const std::size_t room = data[1] % 20;
  const std::string_view pasted(reinterpret_cast<const char*>(data + 2), size - 2);
  const Paste paste = moxula::CleanPaste(pasted, currency, conventions, room);
  const std::string& inserted = paste.text;
  if (paste.outcome != Paste::Outcome::kInsert) {
    if (!inserted.empty()) Fail("text with no insertion", pasted, inserted);
    return 0;
  }
  if (inserted.empty()) Fail("an empty insertion", pasted, inserted);
  if (Utf16Length(inserted) > room) Fail("more than the room", pasted, inserted);
  if (HoldsControlOrLineBreak(inserted)) Fail("a control character", pasted, inserted);
  const std::string_view other = currency == BoxCurrency::kEuros ? "\u20A7" : "\u20AC";
  if (Count(inserted, other) != Count(pasted, other)) {
    Fail("the other currency's sign taken off", pasted, inserted);
  }
  const moxula::Result<double> before = moxula::ReadNumber(pasted, conventions);
  if (before) {
    const moxula::Result<double> after = moxula::ReadNumber(inserted, conventions);
    if (!after || *after != *before) Fail("another number", pasted, inserted);
  }
  // An accounting negative: digits to digits that read as a number, then a
  // minus. It goes in as the negative number.
  for (const std::string_view minus : {std::string_view("-"), std::string_view("\u2212")}) {
    if (!pasted.ends_with(minus)) continue;
    const std::string_view number = pasted.substr(0, pasted.size() - minus.size());
    if (number.empty() || !IsAsciiDigit(number.front()) || !IsAsciiDigit(number.back())) continue;
    const moxula::Result<double> magnitude = moxula::ReadNumber(number, conventions);
    if (!magnitude) continue;
    const moxula::Result<double> after = moxula::ReadNumber(inserted, conventions);
    if (!after || *after != -*magnitude) Fail("not the negative number", pasted, inserted);
  }
  return 0;
}
