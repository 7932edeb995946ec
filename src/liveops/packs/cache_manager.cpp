#include "liveops/packs/cache_manager.h"

#include <algorithm>

#include "base/errors.h"
#include "core/data/data_provider.h"
#include "core/logging/loggers.h"

namespace tessaly::liveops {
namespace {

constexpr std::string_view kTag = "CacheManager";

void LogFailure(std::string_view what, const std::exception& error) {
  core::EngineLog().LogWarning(std::string(kTag) + " " + std::string(what) + ": " + error.what());
}

net::PackageStorePolicy PacksPolicy(std::filesystem::path root) {
  static constexpr std::string_view kStepNames[] = {"write", "write", "apply", "delete", "clean"};
  return {.folder = std::move(root),
          .onFailure = [](net::StoreStep step, const std::string&, const std::exception& error) {
            LogFailure(kStepNames[static_cast<int>(step)], error);
          }};
}

}  // namespace

void PackToUpdate::Describe(base::Fields& fields) {
  fields.Optional("OriginalPackPath", OriginalPackPath);
  fields.Optional("UpdatedPackPath", UpdatedPackPath);
  fields.Optional("PackVersion", PackVersion);
}

void CacheManagerData::Describe(base::Fields& fields) {
  fields.Optional("Versions", Versions);
  fields.Optional("PackToUpdates", PackToUpdates);
}

CacheManager::CacheManager(std::filesystem::path root, std::shared_ptr<core::IDataProvider> store)
    : _files(PacksPolicy(std::move(root))), _store(std::move(store)) {
  try {
    _data = _store->GetValue<CacheManagerData>(kSaveKey);
  } catch (const base::Error& error) {
    // A damaged table forgets the cache: every pack is fetched again.
    LogFailure("unreadable table", error);
  }
}

std::string CacheManager::PendingName(std::string_view name, std::string_view version) {
  return net::PackageStore::PendingName(name, version);
}

std::optional<std::filesystem::path> CacheManager::GetFilePath(std::string_view name) const {
  return _files.PathOf(name);
}

bool CacheManager::IsFileExists(std::string_view name) const {
  return _files.Exists(name);
}

bool CacheManager::IsResourceExists(std::string_view name) const {
  return _data.Versions.contains(std::string(name)) && IsFileExists(name);
}

std::optional<std::string> CacheManager::GetVersion(std::string_view name) const {
  const std::string* version = _files.Stored(_data.Versions, std::string(name));
  return version ? std::optional(*version) : std::nullopt;
}

bool CacheManager::SaveToCache(std::string_view name, base::ByteView bytes, std::string_view version) {
  if (!_files.Write(name, bytes)) return false;
  _data.Versions[std::string(name)] = std::string(version);
  SaveData();
  return true;
}

bool CacheManager::AddToUpdate(std::string_view name, base::ByteView bytes, std::string_view version) {
  const auto written = _files.WritePending(name, version, bytes);
  if (!written) return false;
  const std::string& pending = *written;
  // Of two pending versions only the newer may be installed, so the earlier entry goes, with its file.
  const auto earlier = std::ranges::find(_data.PackToUpdates, name, &PackToUpdate::OriginalPackPath);
  if (earlier != _data.PackToUpdates.end()) {
    if (earlier->UpdatedPackPath != pending) _files.Remove(earlier->UpdatedPackPath);
    _data.PackToUpdates.erase(earlier);
  }
  _data.PackToUpdates.push_back({std::string(name), pending, std::string(version)});
  SaveData();
  return true;
}

void CacheManager::ApplyUpdates(const std::vector<std::string>& originalPacks) {
  bool applied = false;
  // Walks a copy: applying erases from the list.
  const std::vector<PackToUpdate> updates = _data.PackToUpdates;
  for (auto update = updates.rbegin(); update != updates.rend(); ++update) {
    if (std::ranges::find(originalPacks, update->OriginalPackPath) == originalPacks.end()) continue;
    if (!_files.Apply(update->UpdatedPackPath, update->OriginalPackPath)) continue;
    _data.Versions[update->OriginalPackPath] = update->PackVersion;
    std::erase_if(_data.PackToUpdates, [&](const PackToUpdate& entry) {
      return entry.OriginalPackPath == update->OriginalPackPath && entry.UpdatedPackPath == update->UpdatedPackPath;
    });
    applied = true;
  }
  if (applied) SaveData();
}

void CacheManager::ApplyUpdates() {
  std::erase_if(_data.PackToUpdates, [](const PackToUpdate& entry) {
    return entry.OriginalPackPath.empty() || entry.UpdatedPackPath.empty();
  });
  std::vector<std::string> all;
  for (const PackToUpdate& entry : _data.PackToUpdates) all.push_back(entry.OriginalPackPath);
  ApplyUpdates(all);
}

void CacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  const auto isUsed = [&usedPackages](const std::string& name) {
    return std::ranges::find(usedPackages, name) != usedPackages.end();
  };
  std::vector<std::string> unused;
  for (const auto& [name, version] : _data.Versions) {
    if (!isUsed(name)) unused.push_back(name);
  }
  for (const std::string& name : unused) {
    _data.Versions.erase(name);
    _files.Remove(name);
  }
  for (auto update = _data.PackToUpdates.size(); update-- > 0;) {
    if (isUsed(_data.PackToUpdates[update].OriginalPackPath)) continue;
    _files.Remove(_data.PackToUpdates[update].UpdatedPackPath);
    _data.PackToUpdates.erase(_data.PackToUpdates.begin() + static_cast<std::ptrdiff_t>(update));
  }
  SaveData();
}

void CacheManager::RemoveFromCache(std::string_view name) {
  if (!IsResourceExists(name)) return;
  _files.Remove(name);
  _data.Versions.erase(std::string(name));
  SaveData();
}

void CacheManager::SaveData() {
  _store->SetValue(kSaveKey, _data);
}

}  // namespace tessaly::liveops
