#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "liveops/packs/pack_needs.h"
#include "net/packages/package_keeper.h"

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

/// The pack files under the cache root, with their versions and pending updates: the live-ops record of a package
/// keeper, which holds the files and their upkeep as for every feature. A pack is kept only when it reads whole; one
/// that fails its check, when it is kept or when the event reads it, is forgotten with its files and fetched again, up
/// to `kFailedCheckLimit` times a session. Nothing here throws for the disk: a failed keep answers so, and is logged.
class CacheManager {
 public:
  static constexpr std::string_view kSaveKey = "Zorvane.ResourceManagers.CacheManager";
  /// Failed checks of one version in a row, in one session, after which it is left until its next version.
  static constexpr int kFailedCheckLimit = 3;

  CacheManager(std::filesystem::path root, std::shared_ptr<core::IDataProvider> store);
  CacheManager(const CacheManager&) = delete;
  CacheManager& operator=(const CacheManager&) = delete;

  /// From now on the level pack of that name is checked for its levels' previews too: its event shows them.
  void ExpectPreviews(std::string levelPackName) { _previewing.insert(std::move(levelPackName)); }
  /// From now on the texts' pack `textsName` is checked for every text that the templates of the packs `namers` name,
  /// those of them that are stored: they are one event's.
  void ExpectTextsNamedBy(std::string textsName, std::vector<std::string> namers) {
    _namers[std::move(textsName)] = std::move(namers);
  }
  /// Where the screens read the stored pack `name`: on this device, with its levels' previews or not, and of texts,
  /// whose templates name them.
  PackReadsOn ReadsOn(std::string_view name) const;

  /// Null for a name that would leave the root.
  std::optional<std::filesystem::path> GetFilePath(std::string_view name) const;
  bool IsFileExists(std::string_view name) const;
  bool IsResourceExists(std::string_view name) const;
  std::optional<std::string> GetVersion(std::string_view name) const;

  /// Checks the bytes and installs them over the file; false when they fail the check or were not kept.
  [[nodiscard]] bool SaveToCache(std::string_view name, base::ByteView bytes, std::string_view version);
  /// Checks the bytes and writes them as the pending file; a pending entry of the same installed file is replaced, so
  /// the newest always wins. Installed at once when no version is stored.
  [[nodiscard]] bool AddToUpdate(std::string_view name, base::ByteView bytes, std::string_view version);
  /// A pack downloaded into the root under `downloaded`, kept by a rename: installed when no version is stored,
  /// pending beside it otherwise. A file that is not kept is removed.
  [[nodiscard]] net::KeepOutcome KeepDownloaded(std::string_view name, std::string_view version,
                                                std::string_view downloaded);
  /// Only the entries whose installed name is listed, each checked before it replaces the installed file.
  void ApplyUpdates(const std::vector<std::string>& originalPacks);
  /// Every pending update, as stored; the stored packs are checked afterwards by `ForgetDamaged`.
  void ApplyUpdates();
  /// Forgets every stored pack that does not read whole, checked once a session and version, so that it is fetched
  /// again rather than failing where the event reads it.
  void ForgetDamaged();
  /// Removes the files that no entry names: what a kill between a write and the save left, and half-written files.
  /// Only while nothing downloads.
  void RemoveStrayFiles();
  void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
  void RemoveFromCache(std::string_view name);
  /// A kept pack that the event's validation could not read: forgotten with its files. The outcome says whether it may
  /// be fetched again.
  [[nodiscard]] net::KeepOutcome Reject(std::string_view name, std::string_view version);
  /// Whether that version failed its check so often in this session that it is left until the next one.
  bool IsGivenUp(std::string_view name, std::string_view version) const;
  void SaveData();

  const CacheManagerData& Data() const { return _data; }
  static std::string PendingName(std::string_view name, std::string_view version);

 private:
  static CacheManagerData ReadData(core::IDataProvider& store);
  /// The record as the keeper's entries, and back.
  static std::vector<net::PackageEntry> EntriesOf(const CacheManagerData& data);
  bool SaveEntries(const std::vector<net::PackageEntry>& entries);
  net::PackageKeeperPolicy KeeperPolicy(std::filesystem::path root);
  /// Whether the stored texts' pack of the event of the pack `name`, were `file` kept as it, gives every text that the
  /// templates of the event's packs name; true when no such texts are stored.
  bool StoredTextsGiveKeysOf(const std::filesystem::path& file, std::string_view name) const;

  std::shared_ptr<core::IDataProvider> _store;
  CacheManagerData _data;
  std::set<std::string, std::less<>> _previewing;
  /// By the name of an event's texts' pack, the names of its other packs.
  std::map<std::string, std::vector<std::string>, std::less<>> _namers;
  net::PackageKeeper _keeper;
};

}  // namespace tessaly::liveops
