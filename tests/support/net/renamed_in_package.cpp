#include "support/net/renamed_in_package.h"

#include <gtest/gtest.h>

#include "storage/zvr/hash_value.h"

namespace tessaly::test {

base::Bytes RenamedEntry(base::Bytes bundle, std::string_view entry) {
  const std::size_t at = base::AsText(bundle).rfind(entry);
  EXPECT_NE(at, std::string_view::npos) << entry << " is not in the bundle";
  if (at != std::string_view::npos) bundle[at] ^= 0x01;
  return bundle;
}

base::Bytes RenamedResource(base::Bytes zvr, std::string_view name) {
  const auto number = [&](std::size_t at) {
    return at + 4 > zvr.size() ? 0u
                               : static_cast<std::uint32_t>(zvr[at] | zvr[at + 1] << 8 | zvr[at + 2] << 16 |
                                                            static_cast<std::uint32_t>(zvr[at + 3]) << 24);
  };
  const std::size_t table = 13 + 6 * std::size_t(number(5));
  for (std::size_t index = 0; index < number(9); ++index) {
    if (number(table + 12 * index) != storage::HashValue::Hash(name)) continue;
    zvr[table + 12 * index] ^= 0x01;
    return zvr;
  }
  ADD_FAILURE() << name << " is not in the package";
  return zvr;
}

}  // namespace tessaly::test
