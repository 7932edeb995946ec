#pragma once

#include <benchmark/benchmark.h>

#include "support/figures.h"
#include "support/timing.h"

/// Defines a benchmark whose body runs once, takes its own readings and calls `Report`. It fails by throwing.
/// scripts/bench gives each a process of its own, because the native services can start only once.
#define MEASUREMENT(name)                                               \
  void name();                                                          \
  BENCHMARK(tessaly::bench::RunOnce<name>)->Name(#name)->Iterations(1); \
  void name()

namespace tessaly::bench {

template <void (*kBody)()>
void RunOnce(benchmark::State& state) {
  for (auto _ : state) {
    try {
      kBody();
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  }
}

/// A test fixture, set up for use outside a test.
template <class Fixture>
struct Running : Fixture {
  Running() { this->SetUp(); }
  void TestBody() override {}
};

}  // namespace tessaly::bench
