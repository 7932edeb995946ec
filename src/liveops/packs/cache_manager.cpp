#include "liveops/packs/cache_manager.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/errors.h"
#include "core/data/data_provider.h"
#include "core/logging/loggers.h"
#include "core/screen/screen_utils.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "net/packages/package_contents.h"

namespace tessaly::liveops {
namespace {

constexpr std::string_view kTag = "CacheManager";

void LogWarning(const std::string& message) {
  core::EngineLog().LogWarning(std::string(kTag) + " " + message);
}

void LogFailure(std::string_view what, const std::exception& error) {
  LogWarning(std::string(what) + ": " + error.what());
}

net::PackageStorePolicy PacksPolicy(std::filesystem::path root) {
  static constexpr std::string_view kStepNames[] = {"write", "write", "apply", "delete", "clean"};
  return {.folder = std::move(root),
          .onFailure = [](net::StoreStep step, const std::string&, const std::exception& error) {
            LogFailure(kStepNames[static_cast<int>(step)], error);
          }};
}

net::PackageForm FormOf(std::string_view name) {
  return name.ends_with(LiveOpsResourceManager::kZvrExtension) ? net::PackageForm::Zvr : net::PackageForm::Bundle;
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
    : _store(std::move(store)), _data(ReadData(*_store)), _keeper(KeeperPolicy(std::move(root)), EntriesOf(_data)) {}

CacheManagerData CacheManager::ReadData(core::IDataProvider& store) {
  try {
    return store.GetValue<CacheManagerData>(kSaveKey);
  } catch (const base::Error& error) {
    // A damaged table forgets the cache: every pack is fetched again.
    LogFailure("unreadable table", error);
    return {};
  }
}

net::PackageKeeperPolicy CacheManager::KeeperPolicy(std::filesystem::path root) {
  return {.store = PacksPolicy(std::move(root)),
          // A pack reads whole and holds what the event's screens will read of it on this device: a bundle every
          // asset that its assets name and what its data assets name, a level pack its sequence and every level that
          // the sequence lists. The event's texts give every text that its templates name, whichever comes last.
          .check =
              [this](const std::filesystem::path& file, const net::PackageEntry& entry) {
                return net::PackageHolds(file, FormOf(entry.name),
                                         LiveOpsPackNeeds(file, entry.name, ReadsOn(entry.name))) &&
                       StoredTextsGiveKeysOf(file, entry.name);
              },
          .saveIndex = [this](const std::vector<net::PackageEntry>& entries) { return SaveEntries(entries); },
          .failedCheckLimit = kFailedCheckLimit,
          .onFailure =
              [](const net::PackageEntry& entry, net::KeepOutcome outcome) {
                // The store has told of the disk's failures.
                if (outcome == net::KeepOutcome::WriteFailed) return;
                const std::string pack = "the pack " + entry.name + " " + entry.version.value_or("");
                LogWarning(outcome == net::KeepOutcome::GivenUp
                               ? pack + " failed its check too often: it is left until its next version"
                               : pack + " does not read whole: it is fetched again");
              },
          // The resource manager checks the stored packs at start, after the pending updates that it applies as stored.
          .checkAtStart = false,
          .passedChecksFile = "PassedChecks"};
}

std::vector<net::PackageEntry> CacheManager::EntriesOf(const CacheManagerData& data) {
  // Of two pending versions of a pack that an older release listed, the one added last is the newer; the other's
  // file is left to the stray files' removal.
  std::map<std::string, const PackToUpdate*, std::less<>> pending;
  for (const PackToUpdate& update : data.PackToUpdates) {
    if (!update.OriginalPackPath.empty() && !update.UpdatedPackPath.empty()) pending[update.OriginalPackPath] = &update;
  }
  const auto withPending = [&pending](net::PackageEntry entry) {
    if (const auto update = pending.find(entry.name); update != pending.end()) {
      entry.pendingVersion = update->second->PackVersion;
      entry.pendingFile = update->second->UpdatedPackPath;
      pending.erase(update);
    }
    return entry;
  };
  std::vector<net::PackageEntry> entries;
  for (const auto& [name, version] : data.Versions) entries.push_back(withPending({.name = name, .version = version}));
  // Then the packs that only wait for their first install, in the order they were listed.
  for (const PackToUpdate& update : data.PackToUpdates) {
    if (pending.contains(update.OriginalPackPath)) entries.push_back(withPending({.name = update.OriginalPackPath}));
  }
  return entries;
}

bool CacheManager::SaveEntries(const std::vector<net::PackageEntry>& entries) {
  CacheManagerData saved;
  for (const net::PackageEntry& entry : entries) {
    if (entry.version) saved.Versions[entry.name] = *entry.version;
    if (entry.pendingVersion) saved.PackToUpdates.push_back({entry.name, entry.pendingFile, *entry.pendingVersion});
  }
  try {
    _store->SetValue(kSaveKey, saved);
  } catch (const std::exception& error) {
    LogFailure("save", error);
    return false;
  }
  _data = std::move(saved);
  return true;
}

std::string CacheManager::PendingName(std::string_view name, std::string_view version) {
  return net::PackageStore::PendingName(name, version);
}

PackReadsOn CacheManager::ReadsOn(std::string_view name) const {
  PackReadsOn on{.isTablet = core::ScreenUtils::IsTablet(), .withPreviews = _previewing.contains(name)};
  if (const auto namers = _namers.find(name); namers != _namers.end()) {
    for (const std::string& namer : namers->second) {
      if (std::optional<std::filesystem::path> file = GetFilePath(namer); file && IsFileExists(namer)) {
        on.textsNamedBy.push_back(std::move(*file));
      }
    }
  }
  return on;
}

bool CacheManager::StoredTextsGiveKeysOf(const std::filesystem::path& file, std::string_view name) const {
  for (const auto& [texts, namers] : _namers) {
    if (std::ranges::find(namers, name) == namers.end()) continue;
    const std::optional<std::filesystem::path> textsFile = GetFilePath(texts);
    if (!textsFile || !IsFileExists(texts)) continue;
    // The texts' statement as it is once this pack is kept in place of what is stored under its name.
    PackReadsOn on = ReadsOn(texts);
    std::erase(on.textsNamedBy, GetFilePath(name).value_or(std::filesystem::path()));
    on.textsNamedBy.push_back(file);
    if (!net::PackageHolds(*textsFile, net::PackageForm::Bundle, LiveOpsPackNeeds(*textsFile, texts, on))) {
      LogWarning("the pack " + std::string(name) + " names a text that the stored " + texts + " lacks");
      return false;
    }
  }
  return true;
}

std::optional<std::filesystem::path> CacheManager::GetFilePath(std::string_view name) const {
  return _keeper.Files().PathOf(name);
}

bool CacheManager::IsFileExists(std::string_view name) const {
  return _keeper.Files().Exists(name);
}

bool CacheManager::IsResourceExists(std::string_view name) const {
  return _keeper.Stored(name) != nullptr;
}

std::optional<std::string> CacheManager::GetVersion(std::string_view name) const {
  return _keeper.VersionOf(name);
}

bool CacheManager::SaveToCache(std::string_view name, base::ByteView bytes, std::string_view version) {
  return net::IsKept(_keeper.Keep(name, version, bytes, net::KeepMode::Install));
}

bool CacheManager::AddToUpdate(std::string_view name, base::ByteView bytes, std::string_view version) {
  return net::IsKept(_keeper.Keep(name, version, bytes));
}

net::KeepOutcome CacheManager::KeepDownloaded(std::string_view name, std::string_view version,
                                              std::string_view downloaded) {
  return _keeper.KeepFile(name, version, downloaded);
}

void CacheManager::ApplyUpdates(const std::vector<std::string>& originalPacks) {
  std::vector<net::PackageEntry> pending;
  for (const net::PackageEntry& entry : _keeper.Entries()) {
    if (entry.pendingVersion && std::ranges::find(originalPacks, entry.name) != originalPacks.end()) {
      pending.push_back(entry);
    }
  }
  // Installed by the rename that a download's keep makes; a pending file that is missing leaves its entry waiting.
  for (const net::PackageEntry& entry : pending) {
    std::ignore = _keeper.KeepFile(entry.name, *entry.pendingVersion, entry.pendingFile, net::KeepMode::Install);
  }
}

void CacheManager::ApplyUpdates() {
  // A failed save of the table is logged; what the saved table still names is applied at the next start.
  std::ignore = _keeper.ApplyPending();
}

void CacheManager::ForgetDamaged() {
  std::vector<std::string> stored;
  for (const net::PackageEntry& entry : _keeper.Entries()) {
    if (_keeper.Stored(entry.name)) stored.push_back(entry.name);
  }
  for (const std::string& name : stored) std::ignore = _keeper.Verify(name);
}

void CacheManager::RemoveStrayFiles() {
  _keeper.RemoveStrayFiles();
}

void CacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  std::ignore = _keeper.ForgetUnused(usedPackages);
}

void CacheManager::RemoveFromCache(std::string_view name) {
  if (IsResourceExists(name)) std::ignore = _keeper.Forget(name);
}

net::KeepOutcome CacheManager::Reject(std::string_view name, std::string_view version) {
  return _keeper.Reject(name, version);
}

bool CacheManager::IsGivenUp(std::string_view name, std::string_view version) const {
  return _keeper.IsGivenUp(name, version);
}

void CacheManager::SaveData() {
  std::ignore = SaveEntries(_keeper.Entries());
}

}  // namespace tessaly::liveops
