#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "storage/zvr/hash_value.h"

// The records of a package; see FORMAT.md.

namespace tessaly::storage {

inline constexpr std::uint16_t kZvrResourceDefinition = 2020;
inline constexpr std::uint16_t kZvrFormatVersion = 1000;

enum class ZVRDataType : std::uint8_t { TYPE_UNCOMPRESSED = 1, TYPE_COMPRESSED = 2 };

struct ZVRFileHeader {
  static constexpr std::size_t kSize = 13;

  std::uint16_t resource_definition = 0;
  std::uint16_t format_version = 0;
  ZVRDataType data_type{};
  std::uint32_t categories_count = 0;
  std::uint32_t resources_count = 0;
};

struct ZVRHeaderBase {
  std::uint32_t hash_name = 0;
};

struct ZVRCategoryHeader : ZVRHeaderBase {
  static constexpr std::size_t kSize = 6;

  std::uint16_t count = 0;
};

struct ZVRResourceHeader : ZVRHeaderBase {
  static constexpr std::size_t kSize = 12;

  /// Counted from the start of the data region.
  std::uint32_t offset = 0;
  /// The size after decompression.
  std::uint32_t length = 0;
};

/// A resource or category as the readers take it: by name or by hash.
struct ZvrKey {
  ZvrKey(std::uint32_t value) : hash(value) {}
  template <std::convertible_to<std::string_view> Name>
  ZvrKey(const Name& name) : hash(HashValue::Hash(name)), isEmptyName(std::string_view(name).empty()) {}

  std::uint32_t hash;
  bool isEmptyName = false;
};

}  // namespace tessaly::storage
