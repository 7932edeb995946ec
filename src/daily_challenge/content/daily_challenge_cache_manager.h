#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "daily_challenge/content/daily_challenge_content.h"
#include "net/packages/package_store.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::daily_challenge {

class DailyChallengeDataController;
class DailyChallengeSettings;

/// A newer version of a stored month, written beside it until the next update run moves it into place.
struct PackToUpdate {
  /// The month's current file name: its key.
  std::string OriginalPackPath;
  /// The downloaded file's name: key, "_", and the normalized `updated_at`.
  std::string CurrentPackPath;
  std::string UpdatedAt;
  std::string DcPath;
  std::uint32_t AwardId = 0;

  void Describe(base::Fields& fields);
};

/// The index of the stored packages, under "DailyChallengeCacheManager.Data".
struct CacheManagerData {
  /// By month key, the entry of each month whose package is stored.
  base::OrderedMap<std::string, DailyChallengeContent> DailyChallengeContents;
  /// At most one a month.
  base::OrderedMap<std::string, PackToUpdate> PacksToUpdates;

  void Describe(base::Fields& fields);
};

/// The downloaded month packages on disk, named by month key in one package store, and their index. Every file
/// operation is synchronous; a failure is reported as "dc_error" and leaves the index as it was for that item.
class DailyChallengeCacheManager {
 public:
  static constexpr const char* kDataKey = "DailyChallengeCacheManager.Data";
  static constexpr const char* kFolderName = "com.zorvane.dailychallenge";

  /// Reads the index, a new one when none reads, then moves the old folder once.
  DailyChallengeCacheManager(std::shared_ptr<core::IDataProvider> dataProvider,
                             std::shared_ptr<const DailyChallengeSettings> settings,
                             std::shared_ptr<DailyChallengeDataController> dataController);

  static std::filesystem::path SavePath();
  /// The folder where the packages lay before it moved.
  static std::filesystem::path OldSavePath();
  /// In the package folder; an absolute path stays as it is.
  static std::filesystem::path GetPath(std::string_view key);

  const CacheManagerData& Data() const { return _data; }
  bool SaveResource(base::ByteView resource, const DailyChallengeContent& content);
  /// A newer version of a stored month, as a pending update. False, with nothing pending, when it was not written.
  bool AddToUpdate(base::ByteView data, const DailyChallengeContent& content);
  void ApplyPackagesUpdate();
  bool IsPackExist(const std::string& dateKey) const;
  bool IsPackContentExist(const std::string& dateKey) const;
  /// None without an entry or without its file.
  std::optional<std::string> GetVersion(const std::string& dateKey) const;
  static void RemoveAllCache(core::IDataProvider& dataProvider);
  void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
  void DeleteResourceFile(const std::string& dateKey);
  /// False, reported, when the package could not be written.
  bool SaveToCache(const DailyChallengeContent& content, base::ByteView data);

 private:
  static bool IsFileExists(std::string_view filePathName);
  bool IsResourceExists(const std::string& dateKey) const;
  void SaveData();
  static CacheManagerData ReadData(core::IDataProvider& dataProvider);
  /// The package folder, whose failures are reported as "dc_error".
  static net::PackageStore OpenStore();
  /// Every file name that the index holds.
  static std::vector<std::string> NamedFiles(const CacheManagerData& data);
  void MigrateTo270();
  /// A kill between a package's write and the index's save leaves a file that nothing reads again, nor deletes when its
  /// month leaves the catalogue; so does a write cut short. At start nothing is downloading, and such files go.
  void RemoveUnknownFiles();

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<const DailyChallengeSettings> _settings;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  CacheManagerData _data;
  net::PackageStore _files;
};

}  // namespace tessaly::daily_challenge
