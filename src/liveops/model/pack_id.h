#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/enum_names.h"

namespace tessaly::liveops {

/// The four packs of an event. The names appear in cache paths, so they stay as they are.
enum class LiveOpsResourceType { ResourcePack = 0, LevelsPack = 1, Localization = 2, Banner = 3 };
TESSALY_ENUM_NAMES(LiveOpsResourceType, ResourcePack, LevelsPack, Localization, Banner)

/// One pack in the cache: its kind and the id of its descriptor.
struct PackId {
  LiveOpsResourceType Type = LiveOpsResourceType::ResourcePack;
  std::int32_t Id = 0;

  bool operator==(const PackId&) const = default;
  /// "LevelsPack/12": the cached file's name without extension.
  std::string ToString() const;
};

struct PackIdHash {
  std::size_t operator()(const PackId& id) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(id.Id) ^ (static_cast<std::uint32_t>(id.Type) * 397u));
  }
};

}  // namespace tessaly::liveops
