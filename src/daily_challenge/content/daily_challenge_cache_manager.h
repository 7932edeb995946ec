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
#include "net/packages/package_keeper.h"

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

/// The downloaded month packages on disk, named by month key, and their index, kept by a package keeper. Every file
/// operation is synchronous; a failure is reported as "dc_error" and leaves the index as it was for that item. A month
/// is checked whole, with its titles, when it is kept and once a session where the content update reaches it: one that
/// fails is forgotten with its files and fetched again.
class DailyChallengeCacheManager {
 public:
  static constexpr const char* kDataKey = "DailyChallengeCacheManager.Data";
  static constexpr const char* kFolderName = "com.zorvane.dailychallenge";

  /// Reads the index, a new one when none reads, then moves the old folder once.
  DailyChallengeCacheManager(std::shared_ptr<core::IDataProvider> dataProvider,
                             std::shared_ptr<const DailyChallengeSettings> settings,
                             std::shared_ptr<DailyChallengeDataController> dataController);
  DailyChallengeCacheManager(const DailyChallengeCacheManager&) = delete;
  DailyChallengeCacheManager& operator=(const DailyChallengeCacheManager&) = delete;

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
  /// False, reported, when the package could not be written or fails its check.
  bool SaveToCache(const DailyChallengeContent& content, base::ByteView data);
  /// Whether the month's stored package reads whole, checked once a session; one that does not is forgotten with its
  /// files and reported, so that it reads as absent and is fetched again.
  bool VerifyPack(const std::string& dateKey);
  /// The same in two halves, with the package read on a worker: a month of huge titles takes longer than a frame to
  /// read. The second half, once the order's task is done, says what `VerifyPack` would have said.
  net::PackageKeeper::VerifyOrder StartVerifyPack(const std::string& dateKey) const;
  bool FinishVerifyPack(const net::PackageKeeper::VerifyOrder& order);
  /// A downloaded version that failed its check before it was kept, counted toward the limit of failed checks.
  net::KeepOutcome RejectPack(const DailyChallengeContent& content);
  /// Whether that version failed its check so often in this session that it is left until the next one.
  bool IsGivenUp(const DailyChallengeContent& content) const;

 private:
  static bool IsFileExists(std::string_view filePathName);
  bool IsResourceExists(const std::string& dateKey) const;
  void SaveData();
  /// The index as the keeper's entries, and back: the month's other fields come from the record or from the month
  /// being kept.
  static std::vector<net::PackageEntry> EntriesOf(const CacheManagerData& data);
  bool SaveEntries(const std::vector<net::PackageEntry>& entries);
  net::PackageKeeperPolicy KeeperPolicy();
  static CacheManagerData ReadData(core::IDataProvider& dataProvider);
  /// The package folder, whose failures are reported as "dc_error".
  static net::PackageStore OpenStore();
  void MigrateTo270();

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<const DailyChallengeSettings> _settings;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  CacheManagerData _data;
  /// The month being kept, whose fields its entry takes.
  std::optional<DailyChallengeContent> _incoming;
  net::PackageKeeper _keeper;
};

}  // namespace tessaly::daily_challenge
