#include "storage/zvr/hash_value.h"

#include "base/unicode.h"

namespace tessaly::storage {
namespace {

constexpr std::size_t kBlockSize = 12;

void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  constexpr int kShifts[3][3] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};
  for (const auto& shift : kShifts) {
    a = (a - b - c) ^ (c >> shift[0]);
    b = (b - c - a) ^ (a << shift[1]);
    c = (c - a - b) ^ (b >> shift[2]);
  }
}

/// Up to four units from `first` on. They are not cut to eight bits, so they overlap; stored hashes rely on that.
std::uint32_t Word(std::u16string_view units, std::size_t first) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4 && first + i < units.size(); ++i) word += std::uint32_t{units[first + i]} << (8 * i);
  return word;
}

}  // namespace

std::uint32_t HashValue::Hash(std::string_view name) {
  const std::u16string units = base::ToUtf16(name);
  std::uint32_t a = 0x9E3779B9, b = a, c = 0;
  std::u16string_view rest = units;
  for (; rest.size() >= kBlockSize; rest.remove_prefix(kBlockSize)) {
    a += Word(rest, 0);
    b += Word(rest, 4);
    c += Word(rest, 8);
    Mix(a, b, c);
  }
  a += Word(rest, 0);
  b += Word(rest, 4);
  c += (Word(rest, 8) << 8) + static_cast<std::uint32_t>(units.size());
  Mix(a, b, c);
  return c;
}

}  // namespace tessaly::storage
