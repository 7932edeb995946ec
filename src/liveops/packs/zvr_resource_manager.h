#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::storage {
class ZVRPackageParser;
}

namespace tessaly::liveops {

class CacheManager;

/// Reads named resources of the cached ZVR packages. A missing file or package gives none, with a warning; the
/// reader is always closed.
class ZvrResourceManager {
 public:
  /// `cacheManager` must outlive it.
  explicit ZvrResourceManager(const CacheManager& cacheManager) : _cacheManager(cacheManager) {}

  std::optional<base::Bytes> GetResourceBytes(std::string_view name, std::string_view resourceName) const;
  /// Empty when absent.
  std::string GetResourceString(std::string_view name, std::string_view resourceName) const;
  /// An open reader on the cached file, or null.
  std::unique_ptr<storage::ZVRPackageParser> GetPackageParser(std::string_view name) const;

 private:
  const CacheManager& _cacheManager;
};

}  // namespace tessaly::liveops
