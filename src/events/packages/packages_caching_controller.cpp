#include "events/packages/packages_caching_controller.h"
#include "base/guard.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <tuple>

#include "core/logging/loggers.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/records/serializers.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "platform/utils/device_utils.h"
#include "storage/serializer/container_frame.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;
using net::KeepOutcome;

CachedPackageMeta MetaOf(const MasterConfigEventPackage& package) {
  return {package.PackageType, package.PackageId, package.UpdatedAtUnix};
}

std::string SaveName(const MasterConfigEventPackage& package) {
  return PackagesUtils::GetPackagePathSave(package.PackageType, package.PackageId);
}

std::optional<std::uint32_t> ParseNumber(std::string_view text) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The type and id that a saved copy's name holds, as `PackagesUtils` makes it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> IdsOf(std::string_view name) {
  const std::string prefix = PackagesUtils::GetPackagePathSave(0, 0);
  const std::string_view folder = std::string_view(prefix).substr(0, prefix.size() - 3);
  if (!name.starts_with(folder)) return std::nullopt;
  name.remove_prefix(folder.size());
  const auto split = name.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto type = ParseNumber(name.substr(0, split));
  const auto id = ParseNumber(name.substr(split + 1));
  if (!type || !id) return std::nullopt;
  return std::pair(*type, *id);
}

}  // namespace

bool PackagesCachingController::ReadsWhole(const std::filesystem::path& file, const net::PackageEntry& entry) const {
  // Event types read a saved copy through one of the two readers, as a bundle or as a ZVR package: a file that reads
  // whole as neither, such as one that came short, garbage of the declared length or bytes changed inside, can serve
  // none of them, and neither can one without what the event types read of a package of its type.
  const auto ids = IdsOf(entry.name);
  const net::PackageNeeds needs = ids && _needsOf ? _needsOf(ids->first) : net::PackageNeeds();
  return net::PackageHolds(file, net::PackageForm::Bundle, needs) ||
         net::PackageHolds(file, net::PackageForm::Zvr, needs);
}

PackagesCachingController::PackagesCachingController() : _keeper(KeeperPolicy(), {}) {}
PackagesCachingController::~PackagesCachingController() = default;

net::PackageKeeperPolicy PackagesCachingController::KeeperPolicy() {
  return {
      .store = {.folder = PathFilesUtils::GetRootDirectoryDownloadable(),
                .onFailure = [this](net::StoreStep, const std::string&,
                                    const std::exception& error) { _lastFailure = error.what(); }},
      .check = [this](const std::filesystem::path& file,
                      const net::PackageEntry& entry) { return ReadsWhole(file, entry); },
      .saveIndex = [this](const std::vector<net::PackageEntry>& entries) { return WriteRegistry(entries); },
      .onFailure =
          [](const net::PackageEntry& entry, KeepOutcome outcome) {
            if (outcome == KeepOutcome::CheckFailed) {
              core::EngineLog().LogWarning("[events] the package " + entry.name +
                                           " does not open: it is fetched again");
            } else if (outcome == KeepOutcome::GivenUp) {
              core::EngineLog().LogWarning("[events] the package " + entry.name + " " + entry.version.value_or("") +
                                           " keeps failing to open: it is left until its next version");
            }
          },
      // The root holds the framework's other files, and the saved copies are only ever written by a rename; what the
      // downloads leave half-written lies among the updates.
      .cleanedFolders = {std::filesystem::path(PackagesUtils::GetPackagePathUpdate(0, 0, 0)).parent_path().string()},
      .passedChecksFile = "packages-passed",
  };
}

void PackagesCachingController::InitializeAndApplyUpdates(SubControllerNetwork& network,
                                                          std::shared_ptr<platform::IZorUtils> utils,
                                                          PackageNeedsOf needsOf) {
  _utils = utils;
  _needsOf = std::move(needsOf);
  ReadRegistry();
  // Retired editions' packages are never asked for again: an entry without its file is dropped here, or entries would
  // pile up over the seasons. A file that does not read whole is read only once its event is current, or never, and
  // would otherwise count as downloaded for good. A failed save of the registry is checked again at the next start.
  _keeper = net::PackageKeeper(KeeperPolicy(), EntriesOf(_data));
  std::ignore = _keeper.Upkeep();
  // The downloader is a member, so its callbacks cannot outlive this controller.
  _downloader.Initialize(
      network, std::move(utils),
      [this](const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
        return AddToRegistry(package, meta);
      },
      [this](const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
        return AddToUpdate(package, meta);
      });
}

void PackagesCachingController::ReadRegistry() {
  _data = {};
  base::Bytes bytes;
  std::string error;
  if (!PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::kRegistryFile, bytes, error)) return;
  std::shared_ptr<PackagesCachingControllerData> read;
  if (PackagesCachingSerializer::TryDeserializeStored(bytes, read) && read) {
    _data = std::move(*read);
    return;
  }
  // The serializer has reported it. The registry goes with it, so that it is reported at one start alone; the files
  // that it listed are then unknown, and fetched again when their events ask for them.
  std::ignore = PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::kRegistryFile, error);
}

std::vector<net::PackageEntry> PackagesCachingController::EntriesOf(const PackagesCachingControllerData& data) {
  std::vector<net::PackageEntry> entries;
  const auto entryOf = [&](const CachedPackageMeta& meta) -> net::PackageEntry& {
    const std::string name = PackagesUtils::GetPackagePathSave(meta);
    const auto found = std::ranges::find(entries, name, &net::PackageEntry::name);
    return found != entries.end() ? *found : entries.emplace_back(net::PackageEntry{.name = name});
  };
  // One entry a file: of two for the same type and id, the later counts.
  for (const CachedPackageMeta& saved : data.Registry) entryOf(saved).version = std::to_string(saved.PackageVersion);
  for (const CachedPackageMeta& pending : data.ToUpdate) {
    net::PackageEntry& entry = entryOf(pending);
    entry.pendingVersion = std::to_string(pending.PackageVersion);
    entry.pendingFile = PackagesUtils::GetPackagePathUpdate(pending);
  }
  return entries;
}

bool PackagesCachingController::WriteRegistry(const std::vector<net::PackageEntry>& entries) {
  PackagesCachingControllerData data;
  for (const net::PackageEntry& entry : entries) {
    const auto ids = IdsOf(entry.name);
    if (!ids) continue;
    const auto meta = [&](const std::string& version) {
      return CachedPackageMeta{ids->first, ids->second, ParseNumber(version).value_or(0)};
    };
    if (entry.version) data.Registry.push_back(meta(*entry.version));
    if (entry.pendingVersion) data.ToUpdate.push_back(meta(*entry.pendingVersion));
  }
  // With the check that a stored container carries, so that a changed byte reads as damage.
  base::Bytes bytes = PackagesCachingSerializer::Serialize(data);
  storage::container_frame::AppendCheck(bytes);
  std::string error;
  if (!PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::kRegistryFile, bytes, error)) {
    _lastFailure = error;
    return false;
  }
  _data = std::move(data);
  return true;
}

bool PackagesCachingController::IsPackageDownloaded(const MasterConfigEventPackage& package, bool withVersionCheck,
                                                    std::optional<CachedPackageMeta>* meta) {
  const net::PackageEntry* entry = _keeper.Find(SaveName(package));
  if (!entry || !entry->version) return false;
  const CachedPackageMeta saved{package.PackageType, package.PackageId, ParseNumber(*entry->version).value_or(0)};
  if (withVersionCheck && saved.PackageVersion != package.UpdatedAtUnix) return false;
  if (meta) *meta = saved;
  if (_keeper.Stored(entry->name)) return true;
  // A file deleted outside the game: the entry goes now, unless an update waits to take its place.
  if (!entry->pendingVersion) std::ignore = _keeper.Forget(SaveName(package));
  return false;
}

bool PackagesCachingController::IsPackageDownloadedUpdatable(const MasterConfigEventPackage& package,
                                                             CachedPackageMeta* meta, bool* isUpdate) const {
  const net::PackageEntry* entry = _keeper.Find(SaveName(package));
  if (!entry) return false;
  const std::string wanted = std::to_string(package.UpdatedAtUnix);
  const bool isSaved = entry->version == wanted;
  if (!isSaved && entry->pendingVersion != wanted) return false;
  if (meta) *meta = MetaOf(package);
  if (isUpdate) *isUpdate = !isSaved;
  return _keeper.Files().Exists(isSaved ? entry->name : entry->pendingFile);
}

void PackagesCachingController::Download(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta,
                                         EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate,
                                         bool isOnNewSession) {
  _downloader.Download(package, meta, std::move(onDone), useColdUpdate, isOnNewSession);
}

void PackagesCachingController::Remove(const MasterConfigEventPackage& package) {
  const net::PackageEntry* entry = _keeper.Find(SaveName(package));
  if (entry && entry->version == std::to_string(package.UpdatedAtUnix)) _keeper.Files().Remove(entry->name);
}

KeepOutcome PackagesCachingController::Reject(const MasterConfigEventPackage& package) {
  return _keeper.Reject(SaveName(package), std::to_string(package.UpdatedAtUnix));
}

void PackagesCachingController::RemoveUpdate(const MasterConfigEventPackage& package) {
  const net::PackageEntry* entry = _keeper.Find(SaveName(package));
  if (!entry) return;
  const std::string wanted = std::to_string(package.UpdatedAtUnix);
  if (entry->version == wanted) {
    _keeper.Files().Remove(entry->name);
  } else if (entry->pendingVersion == wanted) {
    _keeper.Files().Remove(entry->pendingFile);
  }
}

KeepOutcome PackagesCachingController::Keep(const MasterConfigEventPackage& package,
                                            const AnalyticsEventMeta& analyticsMeta, net::KeepMode mode) {
  const std::string downloaded = PackagesUtils::GetPackagePathUpdate(MetaOf(package));
  _lastFailure.clear();
  const bool wasFile = _keeper.Files().Exists(downloaded);
  const KeepOutcome outcome =
      _keeper.KeepFile(SaveName(package), std::to_string(package.UpdatedAtUnix), downloaded, mode);
  const std::string subject =
      fmt::format("{}_{}_{}_{}", Analytics::PackageKey, analyticsMeta.EventId, package.PackageType, package.PackageId);
  if (outcome == KeepOutcome::WriteFailed) {
    Analytics::GameHandledExceptionInternal(downloaded, Analytics::ExceptionReason::write_exception, subject,
                                            wasFile ? _lastFailure : "file for move not exists");
  } else if (outcome == KeepOutcome::CheckFailed || outcome == KeepOutcome::GivenUp) {
    Analytics::DownloadError(analyticsMeta,
                             fmt::format("{}_{}_{}", Analytics::PackageKey, package.PackageType, package.PackageId),
                             Analytics::FailReasonBadFile, "The package does not open", std::string_view(package.Url));
  } else {
    SendSuccess(package, analyticsMeta, outcome == KeepOutcome::Pending);
  }
  return outcome;
}

KeepOutcome PackagesCachingController::AddToRegistry(const MasterConfigEventPackage& package,
                                                     const AnalyticsEventMeta& analyticsMeta) {
  return Keep(package, analyticsMeta, net::KeepMode::Install);
}

KeepOutcome PackagesCachingController::AddToUpdate(const MasterConfigEventPackage& package,
                                                   const AnalyticsEventMeta& analyticsMeta) {
  return Keep(package, analyticsMeta, net::KeepMode::PendingWhenStored);
}

void PackagesCachingController::SendSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                            bool isUpdate) const {
  const std::int64_t freeBytes = _utils ? _utils->GetAvailableDiskMemoryBytes() : 0;
  Analytics::DownloadSuccess(meta, static_cast<float>(freeBytes) / 1024.0f / 1024.0f,
                             static_cast<EventPackageType>(package.PackageType), isUpdate);
}

}  // namespace tessaly::events
