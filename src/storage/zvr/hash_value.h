#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly::storage {

/// The name hash of package resources, which also serves to make stable ids from texts.
class HashValue {
 public:
  /// Jenkins' lookup2 over the name's UTF-16 units. Letter case counts.
  static std::uint32_t Hash(std::string_view name);
};

}  // namespace tessaly::storage
