// Lets libFuzzer follow code that g++ compiled. Where clang keeps a counter for each edge, g++ only calls a function
// in each basic block, so the counting is done here. This file is built without sanitizers and without coverage.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// Where the program lies in memory: the linker's name for the start of its first segment.
extern "C" const char __executable_start;

namespace {

constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

/// libFuzzer finds these by their section, and clears them before each input.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used, gnu::aligned(64)]] std::uint8_t edgeCounts[1 << 16];

thread_local std::uint16_t previousBlock = 0;

// With TESSALY_FUZZ_REACHED naming a file, every block that runs is also kept, and written there at exit as its
// offset in the program, one a line, for addr2line; each run adds to the file. fuzz/reach uses it.
constexpr int kReachedBits = 20;
constexpr std::size_t kReachedSlots = std::size_t{1} << kReachedBits;
std::atomic<std::uintptr_t>* reached = nullptr;
const char* reachedFile = nullptr;

/// A set without locks, of addresses that are never 0.
void Remember(std::uintptr_t address) {
  std::size_t slot = static_cast<std::size_t>(address * kGoldenRatio >> (64 - kReachedBits));
  for (std::size_t probe = 0; probe < kReachedSlots; ++probe, slot = (slot + 1) & (kReachedSlots - 1)) {
    std::uintptr_t seen = reached[slot].load(std::memory_order_relaxed);
    if (seen == 0 && reached[slot].compare_exchange_strong(seen, address)) return;
    if (seen == address) return;
  }
}

[[gnu::constructor]] void StartRemembering() {
  reachedFile = std::getenv("TESSALY_FUZZ_REACHED");
  if (reachedFile && *reachedFile) reached = new std::atomic<std::uintptr_t>[kReachedSlots]();
}

[[gnu::destructor]] void WriteReached() {
  if (!reached) return;
  std::FILE* out = std::fopen(reachedFile, "a");
  if (!out) return;
  const auto start = reinterpret_cast<std::uintptr_t>(&__executable_start);
  for (std::size_t slot = 0; slot < kReachedSlots; ++slot) {
    // The return address is that of the next instruction, which may be on the next line.
    if (const std::uintptr_t address = reached[slot].load()) std::fprintf(out, "%zx\n", address - start - 1);
  }
  std::fclose(out);
}

}  // namespace

extern "C" {

/// Linked in place of libFuzzer's own function of that name, which only says that it is unsupported.
void __wrap___sanitizer_cov_trace_pc() {
  const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  if (reached) [[unlikely]]
    Remember(address);
  const auto block = static_cast<std::uint16_t>(address * kGoldenRatio >> 48);
  ++edgeCounts[block ^ previousBlock];
  // Shifted, so that an edge differs from its reverse.
  previousBlock = block >> 1;
}

// g++ also reports comparisons of real numbers, for which libFuzzer has no use.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
