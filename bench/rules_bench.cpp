// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The cost of one key release in either box, on the texts users type most:
// a short amount, a grouped amount with decimals, text that is not a number,
// and an amount whose conversion overflows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "conversion/rules.h"

namespace moxula {
namespace {

const Separators kSpain{",", "."};

template <OtherBox (*Rule)(ConverterState&, const Separators&, std::uint16_t, std::uint16_t),
          std::string ConverterState::*Typed>
void KeyRelease(benchmark::State& state, const char* text) {
  ConverterState form{};
  form.*Typed = text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rule(form, kSpain, 0, 0));
    benchmark::ClobberMemory();
  }
}

void EurosKeyUp(benchmark::State& state, const char* text) {
  KeyRelease<Euros_KeyUp, &ConverterState::euros>(state, text);
}

void PesetasKeyUp(benchmark::State& state, const char* text) {
  KeyRelease<Pesetas_KeyUp, &ConverterState::pesetas>(state, text);
}

BENCHMARK_CAPTURE(EurosKeyUp, amount, "2");
BENCHMARK_CAPTURE(EurosKeyUp, grouped, "1.234,56");
BENCHMARK_CAPTURE(EurosKeyUp, not_a_number, "abc");
BENCHMARK_CAPTURE(EurosKeyUp, overflow, "9999999999999");

BENCHMARK_CAPTURE(PesetasKeyUp, amount, "2");
BENCHMARK_CAPTURE(PesetasKeyUp, grouped, "1.234,56");
BENCHMARK_CAPTURE(PesetasKeyUp, not_a_number, "abc");
BENCHMARK_CAPTURE(PesetasKeyUp, overflow, "1e400");

}  // namespace
}  // namespace moxula
