#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "events/framework/records/packages_caching_data.h"

namespace tessaly::events {

/// The names of package files in the framework's resources root: the saved copy "packages-save/{type}_{id}" that event
/// types read, and "packages-update/{type}_{id}_{version}", where every download lands first and pending cold updates
/// wait for the next start.
struct PackagesUtils {
  static constexpr std::string_view kRegistryFile = "packages";

  static std::string GetPackagePathSave(std::uint32_t type, std::uint32_t id);
  static std::string GetPackagePathSave(const CachedPackageMeta& meta) {
    return GetPackagePathSave(meta.PackageType, meta.PackageId);
  }
  static std::string GetPackagePathUpdate(std::uint32_t type, std::uint32_t id, std::uint32_t version);
  static std::string GetPackagePathUpdate(const CachedPackageMeta& meta) {
    return GetPackagePathUpdate(meta.PackageType, meta.PackageId, meta.PackageVersion);
  }
  static std::filesystem::path GetPackagePathSaveFull(std::uint32_t type, std::uint32_t id);
  static std::filesystem::path GetPackagePathUpdateFull(std::uint32_t type, std::uint32_t id, std::uint32_t version);
};

}  // namespace tessaly::events
