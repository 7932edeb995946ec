#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly::game {

/// A reference to a streaming asset, written "path,id". Without the comma it names nothing.
namespace StreamingAssetPathAttribute {

inline constexpr char kDelimiter = ',';

inline std::optional<std::string> TryGetPath(std::string_view value) {
  const std::size_t comma = value.find(kDelimiter);
  if (comma == value.npos || comma == 0) return std::nullopt;
  return std::string(value.substr(0, comma));
}

inline std::optional<std::string> TryGetGuid(std::string_view value) {
  const std::size_t comma = value.find(kDelimiter);
  if (comma == value.npos || comma + 1 == value.size()) return std::nullopt;
  return std::string(value.substr(comma + 1));
}

inline std::string ValueFromPathAndGuid(const std::string& path, const std::string& guid) {
  return path + kDelimiter + guid;
}

}  // namespace StreamingAssetPathAttribute

}  // namespace tessaly::game
