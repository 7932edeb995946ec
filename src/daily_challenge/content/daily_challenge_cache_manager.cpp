#include "daily_challenge/content/daily_challenge_cache_manager.h"

#include <set>

#include "base/errors.h"
#include "base/files.h"
#include "base/safe_path.h"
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

/// A name from the catalogue becomes a path in the package folder only through the safe-path function.
std::filesystem::path SafePackagePath(std::string_view name) {
  auto path = base::SafePath(DailyChallengeCacheManager::SavePath(), name);
  if (!path) throw base::ArgumentError("Refused package name: " + std::string(name));
  return *path;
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
      _data(ReadData(*_dataProvider)) {
  // Files just moved from the old folder are left to the index they came with.
  const bool wasMoved = _dataController->Data().IsCompletedFileMigrationFor270;
  MigrateTo270();
  if (wasMoved) RemoveUnknownFiles();
}

void DailyChallengeCacheManager::RemoveUnknownFiles() {
  const std::filesystem::path folder = SavePath();
  std::set<std::filesystem::path> known;
  const auto keep = [&](std::string_view name) {
    if (auto path = base::SafePath(folder, name)) known.insert(*path);
  };
  for (const auto& [key, content] : _data.DailyChallengeContents) keep(content.date);
  for (const auto& [key, update] : _data.PacksToUpdates) {
    keep(update.OriginalPackPath);
    keep(update.CurrentPackPath);
  }
  try {
    if (!base::FolderExists(folder)) return;
    for (const base::Path& file : base::ListFiles(folder, base::Depth::Recursive)) {
      if (!known.contains(file)) DeleteFileReported(file);
    }
  } catch (const std::exception& error) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::DeleteFile, folder.string() + "::" + TypeNameOf(error),
                                                 ErrorType::os);
  }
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
  try {
    const std::filesystem::path path = SafePackagePath(content.date);
    CreateDirectory(path);
    base::WriteFile(path, data);
  } catch (const std::exception& error) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, TypeNameOf(error), ErrorType::os);
    return false;
  }
  _data.DailyChallengeContents[content.date] = content;
  SaveData();
  return true;
}

bool DailyChallengeCacheManager::AddToUpdate(base::ByteView data, const DailyChallengeContent& content) {
  const std::string name = content.date + "_" + DailyChallengeUtils::ToDateTimeStringNormalized(content.updated_at);
  std::string shownPath = name;
  try {
    // `updated_at` comes from the server: a "/" or ".." in it must not write outside the folder, where applying the
    // update would later move and delete files.
    const std::filesystem::path path = SafePackagePath(name);
    shownPath = path.string();
    base::CreateFolders(SavePath());
    base::WriteFile(path, data);
  } catch (const std::exception& error) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, shownPath + "::" + TypeNameOf(error),
                                                 ErrorType::os);
    return false;
  }
  _data.PacksToUpdates[content.date] =
      PackToUpdate{content.date, name, content.updated_at, content.dc_path, content.award_id};
  SaveData();
  return true;
}

void DailyChallengeCacheManager::ApplyPackagesUpdate() {
  for (const auto& [key, update] : _data.PacksToUpdates) {
    try {
      const std::filesystem::path source = SafePackagePath(update.CurrentPackPath);
      const std::filesystem::path destination = SafePackagePath(update.OriginalPackPath);
      if (!base::FileExists(source)) continue;
      base::RemoveFile(destination);
      base::Rename(source, destination);
      auto found = _data.DailyChallengeContents.find(key);
      if (found == _data.DailyChallengeContents.end()) {
        _data.DailyChallengeContents[key] = DailyChallengeContent{key, update.DcPath, update.UpdatedAt, update.AwardId};
      } else {
        found->second.dc_path = update.DcPath;
        found->second.updated_at = update.UpdatedAt;
        found->second.award_id = update.AwardId;
      }
    } catch (const std::exception& error) {
      DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ApplyUpdates, TypeNameOf(error), ErrorType::os);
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

void DailyChallengeCacheManager::DeleteFileReported(const std::filesystem::path& path) {
  try {
    base::RemoveFile(path);
  } catch (const std::exception& error) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::DeleteFile, path.string() + "::" + TypeNameOf(error),
                                                 ErrorType::os);
  }
}

void DailyChallengeCacheManager::RemoveAllCache(core::IDataProvider& dataProvider) {
  CacheManagerData data = ReadData(dataProvider);
  std::vector<std::string> keys;
  for (const auto& [key, content] : data.DailyChallengeContents) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const std::string date = data.DailyChallengeContents.at(*key).date;
    data.DailyChallengeContents.erase(*key);
    if (auto path = base::SafePath(SavePath(), date)) DeleteFileReported(*path);
  }
  keys.clear();
  for (const auto& [key, update] : data.PacksToUpdates) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const std::string name = data.PacksToUpdates.at(*key).CurrentPackPath;
    data.PacksToUpdates.erase(*key);
    if (auto path = base::SafePath(SavePath(), name)) DeleteFileReported(*path);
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
    if (auto path = base::SafePath(SavePath(), date)) DeleteFileReported(*path);
  }
  keys.clear();
  for (const auto& [key, update] : _data.PacksToUpdates) keys.push_back(key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const PackToUpdate update = _data.PacksToUpdates.at(*key);
    if (used(update.OriginalPackPath)) continue;
    _data.PacksToUpdates.erase(*key);
    if (auto path = base::SafePath(SavePath(), update.CurrentPackPath)) DeleteFileReported(*path);
  }
  SaveData();
}

void DailyChallengeCacheManager::DeleteResourceFile(const std::string& dateKey) {
  if (IsPackExist(dateKey)) DeleteFileReported(GetPath(dateKey));
}

void DailyChallengeCacheManager::SaveData() {
  _dataProvider->SetValue(kDataKey, _data);
}

void DailyChallengeCacheManager::CreateDirectory(const std::filesystem::path& filePath) {
  const std::filesystem::path folder = filePath.parent_path();
  if (!base::FolderExists(folder)) base::CreateFolders(folder);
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
