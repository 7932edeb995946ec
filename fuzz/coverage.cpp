// Lets libFuzzer follow code that g++ compiled. Where clang keeps a counter for each edge, g++ only calls a function
// in each basic block, so the counting is done here. This file is built without sanitizers and without coverage.

#include <cstdint>

namespace {

/// libFuzzer finds these by their section, and clears them before each input.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used, gnu::aligned(64)]] std::uint8_t edgeCounts[1 << 16];

thread_local std::uint16_t previousBlock = 0;

}  // namespace

extern "C" {

/// Linked in place of libFuzzer's own function of that name, which only says that it is unsupported.
void __wrap___sanitizer_cov_trace_pc() {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const auto block = static_cast<std::uint16_t>(address * kGoldenRatio >> 48);
  ++edgeCounts[block ^ previousBlock];
  // Shifted, so that an edge differs from its reverse.
  previousBlock = block >> 1;
}

// g++ also reports comparisons of real numbers, for which libFuzzer has no use.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
