#include "base/random.h"

#include <random>

namespace tessaly::base {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

std::uint64_t Random::NextBits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // With 64 bits for a range of at most 32, the remainder's bias is too small to observe.
  const auto size = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % size));
}

float Random::Range(float min, float max) {
  return min + (max - min) * NextFloat();
}

double Random::NextDouble() {
  return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::NextFloat() {
  return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

}  // namespace tessaly::base
