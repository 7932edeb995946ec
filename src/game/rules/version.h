#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::game {

/// major.minor[.build[.revision]], compared part by part. A missing part is below 0, so 1.2 is lower than 1.2.0.
struct Version {
  std::vector<int> Parts;

  static std::optional<Version> Parse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const Version&) const = default;
};

}  // namespace tessaly::game
