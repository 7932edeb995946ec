/*
 * Reads resources out of month packages, either from a stored file or from bytes in memory, by
 * turning a resource name into a hash and asking a package parser for it.
 * DailyChallengeZvrResourceManager opens and closes a parser for each read, while
 * ZvrResourceManager keeps one parser open per file until ReleaseResource. Level titles take a
 * shorter path: they are remembered in a process-wide map, filled by the check of a stored file or
 * by the first title lookup, so later lookups need not open the package. Entries are keyed by a
 * stamp of the file, so a file with a new write time or size is read afresh.
 */
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"

#include <mutex>

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/month_package_needs.h"
#include "daily_challenge/data/daily_dates.h"
#include "net/packages/stated_reads.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::daily_challenge {
namespace {

/// Held while the stored titles are read or changed: the check of a stored file may run on a worker while a level start
/// reads them.
std::mutex& StoredTitlesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Missing bytes and an empty resource both become an empty string; a caller that must tell them
// apart has to use the bytes methods.
std::string AsText(const std::optional<base::Bytes>& bytes) {
  return bytes ? std::string(base::AsText(*bytes)) : std::string();
}

/// Closes the parser however the read ends.
std::optional<base::Bytes> ReadAndClose(storage::ZVRPackageParser& parser, std::uint32_t hash) {
  try {
    auto bytes = parser.ResourceBytes(storage::ZvrKey{hash});
    parser.Dispose();
    return bytes;
  } catch (...) {
    // The parser is closed before the exception goes on to the caller, so a read that throws
    // leaves no package open.
    parser.Dispose();
    throw;
  }
}

/// Every read of a stored month by a name asks this: whether the statement of the month's package
/// (`MonthPackageNeeds`, which its check asks) gives the name, logging an error when it does not.
bool ExpectStated(std::string_view filePathName, std::string_view assetName) {
  // One record shared by both manager classes, since it is a static of this function.
  static net::StatedReads reads;
  const std::filesystem::path path = DailyChallengeCacheManager::GetPath(filePathName);
  const std::string monthKey = path.filename().string();
  // The callers here ignore the result, so a name that is not stated is still looked up. A month
  // without a statement counts as one with empty needs.
  return reads.ExpectName(
      path, net::PackageForm::Zvr,
      [&monthKey] { return MonthPackageNeeds(monthKey, nullptr).value_or(net::PackageNeeds()); }, assetName,
      "of the month " + monthKey);
}

}  // namespace

// Month comes first and is padded to two digits: month 3 of 2024 gives "dc03_2024".
std::string MonthTitlesResourceName(int month, int year) {
  return base::Format("dc{0:D2}_{1}", month, year);
}

DailyChallengeZvrResourceManager::DailyChallengeZvrResourceManager(
    std::shared_ptr<DailyChallengeCacheManager> cacheManager)
    : _cacheManager(std::move(cacheManager)) {}

// A missing file, or one the parser will not open, gives nullopt; a parser that throws while
// reading passes its exception on. Reads by hash do not go through ExpectStated, only reads by
// name do.
std::optional<base::Bytes> DailyChallengeZvrResourceManager::GetResourceBytes(std::string_view filePathName,
                                                                              std::uint32_t assetHash) const {
  const auto path = DailyChallengeCacheManager::GetPath(filePathName);
  if (!base::FileExists(path)) return std::nullopt;
  storage::ZVRPackageParser parser;
  if (!parser.Initialize(path)) return std::nullopt;
  return ReadAndClose(parser, assetHash);
}

std::optional<base::Bytes> DailyChallengeZvrResourceManager::GetResourceBytes(std::string_view filePathName,
                                                                              std::string_view assetName) const {
  ExpectStated(filePathName, assetName);
  return GetResourceBytes(filePathName, storage::HashValue::Hash(assetName));
}

std::string DailyChallengeZvrResourceManager::GetResourceString(std::string_view filePathName,
                                                                std::uint32_t assetHash) const {
  return AsText(GetResourceBytes(filePathName, assetHash));
}

std::string DailyChallengeZvrResourceManager::GetResourceString(std::string_view filePathName,
                                                                std::string_view assetName) const {
  return AsText(GetResourceBytes(filePathName, assetName));
}

// Takes over the bytes and works without any stored file, so neither the cache path nor
// ExpectStated is involved.
std::optional<base::Bytes> DailyChallengeZvrResourceManager::GetResourceBytesFromPackage(base::Bytes zvr,
                                                                                         std::string_view assetName) {
  storage::ZVRPackageParser parser;
  if (!parser.Initialize(std::move(zvr))) return std::nullopt;
  return ReadAndClose(parser, storage::HashValue::Hash(assetName));
}

std::string DailyChallengeZvrResourceManager::GetResourceStringFromPackage(base::Bytes zvr,
                                                                           std::string_view assetName) {
  return AsText(GetResourceBytesFromPackage(std::move(zvr), assetName));
}

bool DailyChallengeZvrResourceManager::HoldsMonthTitles(base::Bytes zvr, std::string_view monthKey) {
  return ReadMonthTitles(std::move(zvr), monthKey).has_value();
}

// The resource name is built from the month key, so a package holding another month's titles
// yields nullopt. A key that does not parse ends the read before the package is opened.
std::optional<MonthTitles> DailyChallengeZvrResourceManager::ReadMonthTitles(base::Bytes zvr,
                                                                             std::string_view monthKey) {
  base::DateTime month;
  if (!DailyChallengeUtils::FromDateStringBackend(monthKey, month)) return std::nullopt;
  try {
    const std::optional<base::Bytes> titles =
        GetResourceBytesFromPackage(std::move(zvr), MonthTitlesResourceName(month.Month(), month.Year()));
    return titles ? MonthTitles::Read(base::AsText(*titles)) : std::nullopt;
  } catch (const std::exception&) {
    // A table of contents that promises more than the bytes hold.
    return std::nullopt;
  }
}

std::optional<std::string> DailyChallengeZvrResourceManager::Stamp(const std::filesystem::path& file,
                                                                   std::string_view monthKey) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  // The 0 only avoids a second file call after a failure; the check below returns before it could
  // reach a stamp.
  const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  return base::Format("{0} {1} {2}", monthKey, written.time_since_epoch().count(), size);
}

// Shared by every instance and not locked here: a caller must hold StoredTitlesMutex for as long
// as it uses the map or a reference into it.
auto DailyChallengeZvrResourceManager::StoredTitlesByFile() -> std::map<std::string, StoredTitles, std::less<>>& {
  static std::map<std::string, StoredTitles, std::less<>> titles;
  return titles;
}

bool DailyChallengeZvrResourceManager::HoldsStoredMonth(const std::filesystem::path& file, std::string_view monthKey) {
  // The stamp is taken before the file is read. If the file is replaced in between, the titles
  // land under the old stamp, which the new file does not match.
  const std::optional<std::string> stamp = Stamp(file, monthKey);
  if (!stamp) return false;
  std::optional<MonthTitles> titles;
  const std::optional<net::PackageNeeds> needs = MonthPackageNeeds(monthKey, &titles);
  const bool holds = needs && net::PackageHolds(file, net::PackageForm::Zvr, *needs);
  // The lock is taken only after the package has been checked, so a slow check does not hold up a
  // title lookup. The entry is written even when the check fails.
  const std::scoped_lock lock(StoredTitlesMutex());
  StoredTitlesByFile().insert_or_assign(*stamp, StoredTitles{std::move(titles)});
  return holds;
}

// The day must lie in the month of the file: the resource name comes from the day, but the stamp
// comes from the path name. The stamp matches one left by HoldsStoredMonth only if that was given
// the same text as month key.
std::optional<std::string> DailyChallengeZvrResourceManager::LevelTitle(std::string_view filePathName,
                                                                        base::DateTime day) const {
  const std::optional<std::string> stamp = Stamp(DailyChallengeCacheManager::GetPath(filePathName), filePathName);
  if (!stamp) return std::nullopt;
  const auto titleOf = [&](const StoredTitles& stored) {
    return stored.titles ? stored.titles->TitleOf(day) : std::nullopt;
  };
  {
    // This lock ends with the block, before the package is read. The mutex is not recursive, so
    // holding it until the second lock below would hang the thread.
    const std::scoped_lock lock(StoredTitlesMutex());
    const auto& stored = StoredTitlesByFile();
    if (const auto found = stored.find(*stamp); found != stored.end()) return titleOf(found->second);
  }
  std::optional<MonthTitles> titles;
  try {
    const std::optional<base::Bytes> bytes =
        GetResourceBytes(filePathName, MonthTitlesResourceName(day.Month(), day.Year()));
    if (bytes) titles = MonthTitles::Read(base::AsText(*bytes));
  } catch (const std::exception&) {
    // A stored package that promises more than it holds has no titles, as one that does not open.
  }
  const std::scoped_lock lock(StoredTitlesMutex());
  // Empty titles are stored too, so a package that failed to read is not opened again until its
  // stamp changes. Two threads may both get here for one file; the later one overwrites the entry,
  // and each picks its title while still holding the lock.
  return titleOf(StoredTitlesByFile().insert_or_assign(*stamp, StoredTitles{std::move(titles)}).first->second);
}

ZvrResourceManager::ZvrResourceManager(std::shared_ptr<DailyChallengeCacheManager> dailyChallengeCacheManager)
    : _dailyChallengeCacheManager(std::move(dailyChallengeCacheManager)) {}

ZvrResourceManager::~ZvrResourceManager() = default;

// Throws where the other class returns nullopt. The parser enters the map only once it is open, so
// a failed attempt leaves no entry and the next read tries again.
storage::ZVRPackageParser& ZvrResourceManager::InitParser(const std::string& filePathName) {
  const auto path = DailyChallengeCacheManager::GetPath(filePathName);
  auto parser = std::make_unique<storage::ZVRPackageParser>();
  if (!parser->Initialize(path)) {
    throw base::IoError("[ZVRResourceManager] Cant create parser for path: " + path.string());
  }
  return *(_parsers[filePathName] = std::move(parser));
}

std::optional<base::Bytes> ZvrResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                std::uint32_t assetHash) {
  const auto found = _parsers.find(filePathName);
  // A parser already held is used as it is, without opening the path again, and it stays in the
  // map even if the read throws.
  storage::ZVRPackageParser& parser = found == _parsers.end() ? InitParser(filePathName) : *found->second;
  return parser.ResourceBytes(storage::ZvrKey{assetHash});
}

std::optional<base::Bytes> ZvrResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                std::string_view assetName) {
  ExpectStated(filePathName, assetName);
  return GetResourceBytes(filePathName, storage::HashValue::Hash(assetName));
}

std::string ZvrResourceManager::GetResourceString(const std::string& filePathName, std::uint32_t assetHash) {
  return AsText(GetResourceBytes(filePathName, assetHash));
}

std::string ZvrResourceManager::GetResourceString(const std::string& filePathName, std::string_view assetName) {
  return AsText(GetResourceBytes(filePathName, assetName));
}

// Needs the same name that was used for reading; an unknown name is ignored. A later read under
// that name opens the file anew.
void ZvrResourceManager::ReleaseResource(const std::string& fileName) {
  const auto found = _parsers.find(fileName);
  if (found == _parsers.end()) return;
  found->second->Dispose();
  _parsers.erase(found);
}

}  // namespace tessaly::daily_challenge
