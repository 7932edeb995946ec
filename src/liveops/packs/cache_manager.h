#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "net/packages/package_store.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::liveops {

/// A downloaded version that waits beside the installed file until it may replace it.
struct PackToUpdate {
  std::string OriginalPackPath;
  /// The installed name + "_" + the version with every ":" made "_".
  std::string UpdatedPackPath;
  std::string PackVersion;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const {
    check.FileName(OriginalPackPath, "OriginalPackPath");
    check.FileName(UpdatedPackPath, "UpdatedPackPath");
  }
};

/// Stored under `CacheManager::kSaveKey`.
struct CacheManagerData {
  /// File name, relative to the root, to version. A file is cached only with an entry here and a file on disk.
  base::OrderedMap<std::string, std::string> Versions;
  std::vector<PackToUpdate> PackToUpdates;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const {
    for (const auto& [name, version] : Versions) check.FileName(name, "Versions");
  }
};

/// The pack files under the cache root, with their versions and pending updates, kept in a package store. Nothing here
/// throws for the disk: writes answer false and other failures are logged.
class CacheManager {
 public:
  static constexpr std::string_view kSaveKey = "Zorvane.ResourceManagers.CacheManager";

  CacheManager(std::filesystem::path root, std::shared_ptr<core::IDataProvider> store);

  /// Null for a name that would leave the root.
  std::optional<std::filesystem::path> GetFilePath(std::string_view name) const;
  bool IsFileExists(std::string_view name) const;
  bool IsResourceExists(std::string_view name) const;
  std::optional<std::string> GetVersion(std::string_view name) const;

  bool SaveToCache(std::string_view name, base::ByteView bytes, std::string_view version);
  /// Writes the pending file; a pending entry of the same installed file is replaced, so the newest always wins.
  bool AddToUpdate(std::string_view name, base::ByteView bytes, std::string_view version);
  /// Only the entries whose installed name is listed.
  void ApplyUpdates(const std::vector<std::string>& originalPacks);
  void ApplyUpdates();
  void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
  void RemoveFromCache(std::string_view name);
  void SaveData();

  const CacheManagerData& Data() const { return _data; }
  static std::string PendingName(std::string_view name, std::string_view version);

 private:
  net::PackageStore _files;
  std::shared_ptr<core::IDataProvider> _store;
  CacheManagerData _data;
};

}  // namespace tessaly::liveops
