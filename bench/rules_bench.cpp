// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The cost of one key release in either box, on the texts users type most:
// a short amount, a grouped amount with decimals, the same grouped by a space
// as a browser copies it, text that is not a number, and an amount whose
// conversion overflows; and a grouped amount in a locale with digits,
// separators and a minus of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "conversion/rules.h"

namespace moxula {
namespace {

const NumberConventions kSpain{.decimal = ",", .group = "."};
const NumberConventions kIran{.decimal = "\u066B",
                              .group = "\u066C",
                              .digits = {"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4", "\u06F5",
                                         "\u06F6", "\u06F7", "\u06F8", "\u06F9"},
                              .minus = "\u200E\u2212",
                              .plus = "\u200E+"};

// A key release of `Rule`, in the euro box if `inEuros`, else in the peseta box.
template <OtherBox (*Rule)(ConverterState&, const NumberConventions&, std::uint16_t, std::uint16_t),
          bool inEuros>
void KeyRelease(benchmark::State& state, const char* text, const NumberConventions& conventions) {
  ConverterState form{};
  (inEuros ? form.euros : form.pesetas) = text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rule(form, conventions, 0, 0));
    benchmark::ClobberMemory();
  }
}

void EurosKeyUp(benchmark::State& state, const char* text,
                const NumberConventions& conventions = kSpain) {
  KeyRelease<Euros_KeyUp, true>(state, text, conventions);
}

void PesetasKeyUp(benchmark::State& state, const char* text,
                  const NumberConventions& conventions = kSpain) {
  KeyRelease<Pesetas_KeyUp, false>(state, text, conventions);
}

BENCHMARK_CAPTURE(EurosKeyUp, amount, "2");
BENCHMARK_CAPTURE(EurosKeyUp, grouped, "1.234,56");
BENCHMARK_CAPTURE(EurosKeyUp, space_grouped, "1 234,56");
BENCHMARK_CAPTURE(EurosKeyUp, not_a_number, "abc");
BENCHMARK_CAPTURE(EurosKeyUp, overflow, "9999999999999");
BENCHMARK_CAPTURE(EurosKeyUp, persian,
                  "\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5\u06F6", kIran);

BENCHMARK_CAPTURE(PesetasKeyUp, amount, "2");
BENCHMARK_CAPTURE(PesetasKeyUp, grouped, "1.234,56");
BENCHMARK_CAPTURE(PesetasKeyUp, space_grouped, "1 234,56");
BENCHMARK_CAPTURE(PesetasKeyUp, not_a_number, "abc");
BENCHMARK_CAPTURE(PesetasKeyUp, overflow, "1e400");
BENCHMARK_CAPTURE(PesetasKeyUp, persian,
                  "\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066B\u06F5\u06F6", kIran);

}  // namespace
}  // namespace moxula
