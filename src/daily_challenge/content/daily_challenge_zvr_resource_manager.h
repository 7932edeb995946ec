#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/date_time.h"
#include "daily_challenge/content/month_titles.h"

namespace tessaly::storage {
class ZVRPackageParser;
}

namespace tessaly::daily_challenge {

class DailyChallengeCacheManager;

/// The resource of a month's package that holds its level titles, as "dc05_2024".
std::string MonthTitlesResourceName(int month, int year);

/// Reads one named resource out of a month package. Each read opens the package and closes it again, so a pending
/// update may replace the file between reads. A missing package, one that does not open and an unknown name give
/// none, or the empty text.
class DailyChallengeZvrResourceManager {
 public:
  explicit DailyChallengeZvrResourceManager(std::shared_ptr<DailyChallengeCacheManager> cacheManager);

  /// `filePathName` is a file of the package folder, such as a month key, or a full path.
  std::optional<base::Bytes> GetResourceBytes(std::string_view filePathName, std::uint32_t assetHash) const;
  std::optional<base::Bytes> GetResourceBytes(std::string_view filePathName, std::string_view assetName) const;
  std::string GetResourceString(std::string_view filePathName, std::uint32_t assetHash) const;
  std::string GetResourceString(std::string_view filePathName, std::string_view assetName) const;
  /// From a package held in memory.
  static std::optional<base::Bytes> GetResourceBytesFromPackage(base::Bytes zvr, std::string_view assetName);
  static std::string GetResourceStringFromPackage(base::Bytes zvr, std::string_view assetName);
  /// Whether `zvr` opens and holds the titles of the month that `monthKey` ("M_YYYY") names, as a list that reads.
  /// Titles that do not read, and titles of any length, leave the package acceptable.
  static bool HoldsMonthTitles(base::Bytes zvr, std::string_view monthKey);
  /// Whether a stored package reads whole and holds all that the month's days read of it (`MonthPackageNeeds`). Its
  /// titles are then kept for `LevelTitle` while the file stays as it is.
  static bool HoldsStoredMonth(const std::filesystem::path& file, std::string_view monthKey);

  /// The day's title in the stored package of its month, whose titles are read once for each file written there: by
  /// the check of the stored file, or else here.
  std::optional<std::string> LevelTitle(std::string_view filePathName, base::DateTime day) const;

 private:
  /// The titles of one stored file.
  struct StoredTitles {
    std::optional<MonthTitles> titles;
  };

  /// What tells a month's file from the next one written there, and stays when the file is moved into place: the
  /// month, the time it was written and its size. None when the file cannot be read.
  static std::optional<std::string> Stamp(const std::filesystem::path& file, std::string_view monthKey);
  static std::optional<MonthTitles> ReadMonthTitles(base::Bytes zvr, std::string_view monthKey);
  /// By stamp, so that the readers of all modules may share them.
  static std::map<std::string, StoredTitles, std::less<>>& StoredTitlesByFile();

  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
};

/// The other reader: it keeps one open parser a package file until that file is released. The module's start-up does
/// not make one.
class ZvrResourceManager {
 public:
  explicit ZvrResourceManager(std::shared_ptr<DailyChallengeCacheManager> dailyChallengeCacheManager);
  ~ZvrResourceManager();

  /// Throws `IoError` for a package that does not open.
  std::optional<base::Bytes> GetResourceBytes(const std::string& filePathName, std::uint32_t assetHash);
  std::optional<base::Bytes> GetResourceBytes(const std::string& filePathName, std::string_view assetName);
  std::string GetResourceString(const std::string& filePathName, std::uint32_t assetHash);
  std::string GetResourceString(const std::string& filePathName, std::string_view assetName);
  /// The next read opens the file again.
  void ReleaseResource(const std::string& fileName);

 private:
  storage::ZVRPackageParser& InitParser(const std::string& filePathName);

  std::shared_ptr<DailyChallengeCacheManager> _dailyChallengeCacheManager;
  std::map<std::string, std::unique_ptr<storage::ZVRPackageParser>> _parsers;
};

}  // namespace tessaly::daily_challenge
