#include "daily_challenge/content/daily_challenge_cache_manager.h"

#include "base/errors.h"
#include "base/files.h"
#include "core/data/data_provider.h"
#include "core/utils/application_utils.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"

namespace tessaly::daily_challenge {
namespace {

std::string TypeNameOf(const std::exception& error) {
  return base::TypeName(typeid(error));
}

/// How each store failure is reported: its "dc_error" code, and whether the path goes before the type name.
struct FailureReport {
  ErrorCode code;
  bool withPath;
};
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

DailyChallengeCacheManager::DailyChallengeCacheManager(std::shared_ptr<core::IDataProvider> dataProvider,
                                                       std::shared_ptr<const DailyChallengeSettings> settings,
                                                       std::shared_ptr<DailyChallengeDataController> dataController)
    : _dataProvider(std::move(dataProvider)),
      _settings(std::move(settings)),
      _dataController(std::move(dataController)),
      _data(ReadData(*_dataProvider)),
      _files(OpenStore()) {
  // Files just moved from the old folder are left to the index they came with.
  const bool wasMoved = _dataController->Data().IsCompletedFileMigrationFor270;
  MigrateTo270();
  if (wasMoved) RemoveUnknownFiles();
}

net::PackageStore DailyChallengeCacheManager::OpenStore() {
  return net::PackageStore({.folder = SavePath(), .onFailure = ReportFailure});
}

std::vector<std::string> DailyChallengeCacheManager::NamedFiles(const CacheManagerData& data) {
  std::vector<std::string> named;
  for (const auto& [key, content] : data.DailyChallengeContents) named.push_back(content.date);
  for (const auto& [key, update] : data.PacksToUpdates) {
    named.push_back(update.OriginalPackPath);
    named.push_back(update.CurrentPackPath);
  }
  return named;
}

void DailyChallengeCacheManager::RemoveUnknownFiles() {
  _files.RemoveUnnamed(NamedFiles(_data));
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
  if (!_files.Write(content.date, data)) return false;
  _data.DailyChallengeContents[content.date] = content;
  SaveData();
  return true;
}

bool DailyChallengeCacheManager::AddToUpdate(base::ByteView data, const DailyChallengeContent& content) {
  // `updated_at` comes from the server: the store refuses a "/" or ".." in it, which would write outside the folder,
  // where applying the update would later move and delete files.
  const auto name = _files.WritePending(content.date, content.updated_at, data);
  if (!name) return false;
  _data.PacksToUpdates[content.date] =
      PackToUpdate{content.date, *name, content.updated_at, content.dc_path, content.award_id};
  SaveData();
  return true;
}

void DailyChallengeCacheManager::ApplyPackagesUpdate() {
  for (const auto& [key, update] : _data.PacksToUpdates) {
    if (!_files.Apply(update.CurrentPackPath, update.OriginalPackPath)) continue;
    auto found = _data.DailyChallengeContents.find(key);
    if (found == _data.DailyChallengeContents.end()) {
      _data.DailyChallengeContents[key] = DailyChallengeContent{key, update.DcPath, update.UpdatedAt, update.AwardId};
    } else {
      found->second.dc_path = update.DcPath;
      found->second.updated_at = update.UpdatedAt;
      found->second.award_id = update.AwardId;
    }
  }
  _data.PacksToUpdates.clear();
  SaveData();
}

bool DailyChallengeCacheManager::IsFileExists(std::string_view filePathName) {
  return base::FileExists(GetPath(filePathName));
}

bool DailyChallengeCacheManager::IsPackExist(const std::string& dateKey) const {
  return _data.DailyChallengeContents.contains(dateKey) && IsFileExists(dateKey);
}

bool DailyChallengeCacheManager::IsPackContentExist(const std::string& dateKey) const {
  return _data.DailyChallengeContents.contains(dateKey);
}

bool DailyChallengeCacheManager::IsResourceExists(const std::string& dateKey) const {
  const auto found = _data.DailyChallengeContents.find(dateKey);
  return found != _data.DailyChallengeContents.end() && IsFileExists(found->second.date);
}

std::optional<std::string> DailyChallengeCacheManager::GetVersion(const std::string& dateKey) const {
  if (!IsResourceExists(dateKey)) return std::nullopt;
  return _data.DailyChallengeContents.at(dateKey).updated_at;
}

void DailyChallengeCacheManager::RemoveAllCache(core::IDataProvider& dataProvider) {
  CacheManagerData data = ReadData(dataProvider);
  net::PackageStore files = OpenStore();
  std::vector<std::string> keys;
  for (const auto& [key, content] : data.DailyChallengeContents) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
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
  dataProvider.SetValue(kDataKey, data);
}

void DailyChallengeCacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  const auto used = [&](const std::string& key) { return std::ranges::find(usedPackages, key) != usedPackages.end(); };
  std::vector<std::string> keys;
  for (const auto& [key, content] : _data.DailyChallengeContents) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    if (used(*key)) continue;
    const std::string date = _data.DailyChallengeContents.at(*key).date;
    _data.DailyChallengeContents.erase(*key);
    _files.Remove(date);
  }
  keys.clear();
  for (const auto& [key, update] : _data.PacksToUpdates) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const PackToUpdate update = _data.PacksToUpdates.at(*key);
    if (used(update.OriginalPackPath)) continue;
    _data.PacksToUpdates.erase(*key);
    _files.Remove(update.CurrentPackPath);
  }
  SaveData();
}

void DailyChallengeCacheManager::DeleteResourceFile(const std::string& dateKey) {
  if (IsPackExist(dateKey)) _files.Remove(dateKey);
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
      base::RemoveFolder(oldFolder);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace tessaly::daily_challenge
