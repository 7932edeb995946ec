#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tessaly::base {

/// A small, fast generator (SplitMix64) whose results follow from the seed alone, on every compiler and library.
/// Not for secrets, and not for several threads at once.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// A seed from the system, different each time.
  static std::uint64_t FreshSeed();

  std::uint64_t NextBits();

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  int Next(int max) { return Range(0, max); }

  /// From 0 up to but not including 1.
  double NextDouble();
  float NextFloat();

  template <class Items>
  void Shuffle(Items& items) {
    using std::swap;
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) swap(items[count - 1], items[Next(count)]);
  }

 private:
  std::uint64_t _state;
};

}  // namespace tessaly::base
