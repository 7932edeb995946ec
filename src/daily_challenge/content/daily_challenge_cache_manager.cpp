/*
 * Stores downloaded month packages on disk with an index of them, leaving file work to a package
 * keeper. Two forms of the index meet here: the keeper's entries of names and versions, and the
 * saved record, which also has CDN path and award. EntriesOf turns the record into entries at
 * start; SaveEntries turns them back when the keeper asks for a save, filling the other fields
 * from _data or _incoming. Code that hands the keeper a new package therefore sets _incoming
 * around the call. After construction _data changes only in SaveEntries, once the save has
 * succeeded.
 */
#include "daily_challenge/content/daily_challenge_cache_manager.h"

#include "base/errors.h"
#include "base/files.h"
#include "core/data/data_provider.h"
#include "core/utils/application_utils.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"

namespace tessaly::daily_challenge {
namespace {

// typeid of a reference to a polymorphic object gives the thrown type, so a filesystem error
// caught as std::exception is still reported under its own name.
std::string TypeNameOf(const std::exception& error) {
  return base::TypeName(typeid(error));
}

/// How each store failure is reported: its "dc_error" code, and whether the path goes before the type name.
struct FailureReport {
  ErrorCode code;
  bool withPath;
};
// Indexed by the number of the net::StoreStep, so the rows must stay in that enum's order, and a
// step added there needs a row here or the lookup reads past the end.
constexpr FailureReport kReports[] = {
    {ErrorCode::WriteToFile, false},   // Write
    {ErrorCode::WriteToFile, true},    // WritePending
    {ErrorCode::ApplyUpdates, false},  // Apply
    {ErrorCode::DeleteFile, true},     // Delete
    {ErrorCode::DeleteFile, true},     // Clean
};

void ReportFailure(net::StoreStep step, const std::string& shown, const std::exception& error) {
  const FailureReport& report = kReports[static_cast<int>(step)];
  DailyChallengeAnalytics::DailyChallengeError(
      report.code, report.withPath ? shown + "::" + TypeNameOf(error) : TypeNameOf(error), ErrorType::os);
}

}  // namespace

void PackToUpdate::Describe(base::Fields& fields) {
  fields.Optional("OriginalPackPath", OriginalPackPath);
  fields.Optional("CurrentPackPath", CurrentPackPath);
  fields.Optional("UpdatedAt", UpdatedAt);
  fields.Optional("DcPath", DcPath);
  fields.Optional("AwardId", AwardId);
}

void CacheManagerData::Describe(base::Fields& fields) {
  fields.Optional("DailyChallengeContents", DailyChallengeContents);
  fields.Optional("PacksToUpdates", PacksToUpdates);
}

// The order of the members in the class matters: _data is read before _keeper is built from it,
// and _incoming exists by then too, since the keeper's saveIndex callback uses both. That callback
// holds this, so the object must stay where it was built.
DailyChallengeCacheManager::DailyChallengeCacheManager(std::shared_ptr<core::IDataProvider> dataProvider,
                                                       std::shared_ptr<const DailyChallengeSettings> settings,
                                                       std::shared_ptr<DailyChallengeDataController> dataController)
    : _dataProvider(std::move(dataProvider)),
      _settings(std::move(settings)),
      _dataController(std::move(dataController)),
      _data(ReadData(*_dataProvider)),
      _keeper(KeeperPolicy(), EntriesOf(_data)) {
  // Files just moved from the old folder are left to the index they came with.
  const bool wasMoved = _dataController->Data().IsCompletedFileMigrationFor270;
  // The flag was read first because this call sets it even when there is nothing to move; read
  // afterwards it would be true at each start, and files just moved would be cleaned at once.
  MigrateTo270();
  // A kill between a package's write and the index's save leaves a file that nothing reads again, nor deletes when its
  // month leaves the catalogue; so does a write cut short. At start nothing is downloading, and such files go.
  if (wasMoved) _keeper.RemoveStrayFiles();
}

net::PackageStore DailyChallengeCacheManager::OpenStore() {
  return net::PackageStore({.folder = SavePath(), .onFailure = ReportFailure});
}

net::PackageKeeperPolicy DailyChallengeCacheManager::KeeperPolicy() {
  return {.store = {.folder = SavePath(), .onFailure = ReportFailure},
          .check =
              [](const std::filesystem::path& file, const net::PackageEntry& entry) {
                // Every resource reads, and each day of the month finds its title and its board.
                return DailyChallengeZvrResourceManager::HoldsStoredMonth(file, entry.name);
              },
          .saveIndex = [this](const std::vector<net::PackageEntry>& entries) { return SaveEntries(entries); },
          .onFailure =
              [](const net::PackageEntry& entry, net::KeepOutcome outcome) {
                // The store has told of the disk's failures.
                if (outcome == net::KeepOutcome::WriteFailed) return;
                const bool givenUp = outcome == net::KeepOutcome::GivenUp;
                DailyChallengeAnalytics::DailyChallengeError(
                    ErrorCode::ContentIsNotValid,
                    "package " + entry.name + (givenUp ? ": left until its next version" : ""), ErrorType::dc_content);
              },
          // The content update checks each month where it reaches it, right after the pending updates are applied.
          .checkAtStart = false};
}

// Joins both maps into one entry a month. A month stored at "a" with version "b" waiting in
// "5_2024_b" gives one entry with version "a", pendingVersion "b" and that pendingFile.
std::vector<net::PackageEntry> DailyChallengeCacheManager::EntriesOf(const CacheManagerData& data) {
  std::vector<net::PackageEntry> entries;
  for (const auto& [key, content] : data.DailyChallengeContents) {
    entries.push_back({.name = key, .version = content.updated_at});
  }
  for (const auto& [key, update] : data.PacksToUpdates) {
    auto entry = std::ranges::find(entries, update.OriginalPackPath, &net::PackageEntry::name);
    // An update whose month has no stored record gets an entry without a version. insert returns a
    // fresh iterator, since growing the vector can invalidate the old one.
    if (entry == entries.end()) entry = entries.insert(entries.end(), {.name = update.OriginalPackPath});
    entry->pendingVersion = update.UpdatedAt;
    entry->pendingFile = update.CurrentPackPath;
  }
  return entries;
}

// Builds the whole record anew, so a month missing from the entries leaves the index. The old
// _data is read throughout and must stay untouched until the save is through.
bool DailyChallengeCacheManager::SaveEntries(const std::vector<net::PackageEntry>& entries) {
  CacheManagerData saved;
  for (const net::PackageEntry& entry : entries) {
    const auto content = _data.DailyChallengeContents.find(entry.name);
    const auto update = _data.PacksToUpdates.find(entry.name);
    const bool isIncoming = _incoming && _incoming->date == entry.name;
    if (entry.version) {
      // The recorded update has been moved into place when the entry bears its version and no
      // longer names its file. With "a" stored and "b" pending in "5_2024_b", an entry at version
      // "b" with nothing pending passes, and path and award come from the update.
      const bool isApplied = update != _data.PacksToUpdates.end() && update->second.UpdatedAt == *entry.version &&
                             entry.pendingFile != update->second.CurrentPackPath;
      // A fresh install takes the incoming fields whole. The test for a pending version keeps a
      // month that is merely gaining an update on the fields of the package it still has.
      if (isIncoming && _incoming->updated_at == *entry.version && !entry.pendingVersion) {
        saved.DailyChallengeContents[entry.name] = *_incoming;
      } else if (isApplied) {
        const PackToUpdate& applied = update->second;
        saved.DailyChallengeContents[entry.name] =
            DailyChallengeContent{entry.name, applied.DcPath, applied.UpdatedAt, applied.AwardId};
      } else if (content != _data.DailyChallengeContents.end()) {
        // Neither installed nor updated: the known fields carry over. An entry with a version but
        // no source for its fields gets no stored record.
        saved.DailyChallengeContents[entry.name] = content->second;
        saved.DailyChallengeContents[entry.name].updated_at = *entry.version;
      }
    }
    if (!entry.pendingVersion) continue;
    // A file that was already pending keeps its record unchanged; for a new file name the month
    // being kept supplies the fields.
    if (update != _data.PacksToUpdates.end() && update->second.CurrentPackPath == entry.pendingFile) {
      saved.PacksToUpdates[entry.name] = update->second;
    } else if (isIncoming) {
      saved.PacksToUpdates[entry.name] =
          PackToUpdate{entry.name, entry.pendingFile, _incoming->updated_at, _incoming->dc_path, _incoming->award_id};
    }
  }
  try {
    _dataProvider->SetValue(kDataKey, saved);
  } catch (const std::exception& error) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, TypeNameOf(error), ErrorType::os);
    return false;
  }
  // Replaced after the save, so that a throw above leaves memory and the keeper's answer in step:
  // false, with the old index still in _data.
  _data = std::move(saved);
  return true;
}

CacheManagerData DailyChallengeCacheManager::ReadData(core::IDataProvider& dataProvider) {
  try {
    return dataProvider.GetValue<std::optional<CacheManagerData>>(kDataKey).value_or(CacheManagerData());
  } catch (const std::exception& error) {
    // An index that never reads would keep the module from starting; the packages are downloaded again.
    ReportDamagedRecord(kDataKey, error);
    return {};
  }
}

std::filesystem::path DailyChallengeCacheManager::SavePath() {
  return core::ApplicationUtils::OpsResources() / kFolderName;
}

std::filesystem::path DailyChallengeCacheManager::OldSavePath() {
  return engine::Device::PersistentDataPath() / "Zorvane/com.zorvane.dailychallenge";
}

std::filesystem::path DailyChallengeCacheManager::GetPath(std::string_view key) {
  const std::filesystem::path path(key);
  return path.is_absolute() ? path : SavePath() / path;
}

bool DailyChallengeCacheManager::SaveResource(base::ByteView resource, const DailyChallengeContent& content) {
  return SaveToCache(content, resource);
}

bool DailyChallengeCacheManager::SaveToCache(const DailyChallengeContent& content, base::ByteView data) {
  // Set before Keep because the keeper saves the index through SaveEntries, and cleared after it
  // so that a later save of the same month does not pick up these fields.
  _incoming = content;
  const net::KeepOutcome outcome = _keeper.Keep(content.date, content.updated_at, data, net::KeepMode::Install);
  _incoming.reset();
  return net::IsKept(outcome);
}

bool DailyChallengeCacheManager::AddToUpdate(base::ByteView data, const DailyChallengeContent& content) {
  // `updated_at` comes from the server: the store refuses a "/" or ".." in it, which would write outside the folder,
  // where applying the update would later move and delete files.
  _incoming = content;
  const net::KeepOutcome outcome = _keeper.Keep(content.date, content.updated_at, data);
  _incoming.reset();
  return net::IsKept(outcome);
}

void DailyChallengeCacheManager::ApplyPackagesUpdate() {
  // A failed save of the index is reported by it; what the saved index still names is applied at the next start.
  std::ignore = _keeper.ApplyPending();
}

bool DailyChallengeCacheManager::VerifyPack(const std::string& dateKey) {
  return _keeper.Verify(dateKey);
}

net::PackageKeeper::VerifyOrder DailyChallengeCacheManager::StartVerifyPack(const std::string& dateKey) const {
  return _keeper.StartVerify(dateKey);
}

// Belongs on the main thread, once the task is done: a failed check forgets the month, which
// changes the index and the files.
bool DailyChallengeCacheManager::FinishVerifyPack(const net::PackageKeeper::VerifyOrder& order) {
  return _keeper.FinishVerify(order);
}

net::KeepOutcome DailyChallengeCacheManager::RejectPack(const DailyChallengeContent& content) {
  return _keeper.Reject(content.date, content.updated_at);
}

bool DailyChallengeCacheManager::IsGivenUp(const DailyChallengeContent& content) const {
  return _keeper.IsGivenUp(content.date, content.updated_at);
}

bool DailyChallengeCacheManager::IsFileExists(std::string_view filePathName) {
  return base::FileExists(GetPath(filePathName));
}

bool DailyChallengeCacheManager::IsPackExist(const std::string& dateKey) const {
  return _data.DailyChallengeContents.contains(dateKey) && _keeper.Stored(dateKey);
}

bool DailyChallengeCacheManager::IsPackContentExist(const std::string& dateKey) const {
  return _data.DailyChallengeContents.contains(dateKey);
}

bool DailyChallengeCacheManager::IsResourceExists(const std::string& dateKey) const {
  const auto found = _data.DailyChallengeContents.find(dateKey);
  return found != _data.DailyChallengeContents.end() && IsFileExists(found->second.date);
}

std::optional<std::string> DailyChallengeCacheManager::GetVersion(const std::string& dateKey) const {
  // The check comes first so that at() cannot throw. None compares unequal to any version, so a
  // month whose file is gone counts as out of date.
  if (!IsResourceExists(dateKey)) return std::nullopt;
  return _data.DailyChallengeContents.at(dateKey).updated_at;
}

// Works on the provider's record without a manager; one that is alive keeps its own copy in _data,
// which this does not change.
void DailyChallengeCacheManager::RemoveAllCache(core::IDataProvider& dataProvider) {
  CacheManagerData data = ReadData(dataProvider);
  net::PackageStore files = OpenStore();
  std::vector<std::string> keys;
  for (const auto& [key, content] : data.DailyChallengeContents) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    // Copied, because the erase below destroys the string it comes from.
    const std::string date = data.DailyChallengeContents.at(*key).date;
    data.DailyChallengeContents.erase(*key);
    files.Remove(date);
  }
  keys.clear();
  for (const auto& [key, update] : data.PacksToUpdates) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const std::string name = data.PacksToUpdates.at(*key).CurrentPackPath;
    data.PacksToUpdates.erase(*key);
    files.Remove(name);
  }
  // Saved once, after both loops. Unlike in SaveEntries, an exception here goes to the caller.
  dataProvider.SetValue(kDataKey, data);
}

void DailyChallengeCacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  std::ignore = _keeper.ForgetUnused(usedPackages);
}

void DailyChallengeCacheManager::DeleteResourceFile(const std::string& dateKey) {
  // The entry stays: the month reads as absent and is downloaded again as a new one.
  if (IsPackExist(dateKey)) _keeper.Files().Remove(dateKey);
}

void DailyChallengeCacheManager::SaveData() {
  _dataProvider->SetValue(kDataKey, _data);
}

void DailyChallengeCacheManager::MigrateTo270() {
  if (_dataController->Data().IsCompletedFileMigrationFor270) return;
  // Marked first, so that the move is tried once whatever comes of it.
  _dataController->CompleteMigrationFor270();
  const std::filesystem::path oldFolder = OldSavePath();
  try {
    if (!base::FolderExists(oldFolder)) return;
    try {
      // A folder cannot be renamed onto one that holds files, so whatever lies at the new place
      // goes first.
      base::RemoveFolder(SavePath());
    } catch (const std::exception&) {
    }
    try {
      base::CreateFolders(core::ApplicationUtils::OpsResources());
    } catch (const std::exception&) {
    }
    base::Rename(oldFolder, SavePath());
  } catch (const std::exception&) {
    try {
      // The move failed and will not be tried again, so the old files go too. The index still
      // names those months, and without their files they are fetched anew.
      base::RemoveFolder(oldFolder);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace tessaly::daily_challenge
