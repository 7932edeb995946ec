#include "events/packages/packages_caching_controller.h"
#include "base/guard.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/logging/loggers.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/records/serializers.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "net/packages/package_opens.h"
#include "platform/utils/device_utils.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;

CachedPackageMeta MetaOf(const MasterConfigEventPackage& package) {
  return {package.PackageType, package.PackageId, package.UpdatedAtUnix};
}

bool SameFile(const CachedPackageMeta& entry, const MasterConfigEventPackage& package) {
  return entry.PackageType == package.PackageType && entry.PackageId == package.PackageId;
}

}  // namespace

bool PackagesCachingController::Opens(const std::string& name) const {
  // Event types read a saved copy through one of the two readers, as a bundle or as a ZVR package: a file that opens as
  // neither, such as one that came short or garbage of the declared length, can serve none of them.
  const auto path = _files.PathOf(name);
  return path &&
         (net::PackageOpens(*path, net::PackageForm::Bundle) || net::PackageOpens(*path, net::PackageForm::Zvr));
}

void PackagesCachingController::RemoveDamaged(const std::string& name) {
  core::EngineLog().LogWarning("[events] the package " + name + " does not open: it is fetched again");
  _files.Remove(name);
}

PackagesCachingController::PackagesCachingController()
    : _files({.folder = PathFilesUtils::GetRootDirectoryDownloadable(),
              .onFailure = [this](net::StoreStep, const std::string&, const std::exception& error) {
                _lastFailure = error.what();
              }}) {}
PackagesCachingController::~PackagesCachingController() = default;

void PackagesCachingController::InitializeAndApplyUpdates(SubControllerNetwork& network,
                                                          std::shared_ptr<platform::IZorUtils> utils) {
  _utils = utils;
  ReadRegistry();
  if (!_data.ToUpdate.empty()) ApplyUpdates();
  DropEntriesThatCannotServe();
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
  if (PackagesCachingSerializer::TryDeserialize(bytes, read) && read) _data = std::move(*read);
}

void PackagesCachingController::WriteRegistry() {
  std::string error;
  PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::kRegistryFile, PackagesCachingSerializer::Serialize(_data),
                                          error);
}

bool PackagesCachingController::MoveToSave(const CachedPackageMeta& meta, std::string& error) {
  const std::string pending = PackagesUtils::GetPackagePathUpdate(meta);
  if (!_files.Exists(pending)) {
    error = "from file not exists. path: '" + _files.PathOf(pending).value_or(pending).string() + "'";
    return false;
  }
  _lastFailure.clear();
  if (_files.Apply(pending, PackagesUtils::GetPackagePathSave(meta))) return true;
  error = _lastFailure;
  return false;
}

void PackagesCachingController::ApplyUpdates() {
  for (const CachedPackageMeta& pending : _data.ToUpdate) {
    // A damaged update must not take the place of a saved copy that opens; its event asks for it again.
    const std::string name = PackagesUtils::GetPackagePathUpdate(pending);
    if (_files.Exists(name) && !Opens(name)) {
      RemoveDamaged(name);
      continue;
    }
    std::string error;
    if (!MoveToSave(pending, error)) continue;
    const auto entry = std::find_if(_data.Registry.begin(), _data.Registry.end(), [&](const CachedPackageMeta& saved) {
      return saved.PackageType == pending.PackageType && saved.PackageId == pending.PackageId;
    });
    if (entry != _data.Registry.end()) entry->PackageVersion = pending.PackageVersion;
  }
  _data.ToUpdate.clear();
  WriteRegistry();
}

void PackagesCachingController::DropEntriesThatCannotServe() {
  // An entry is otherwise dropped only when its package is next asked for, and a retired edition's packages never are
  // again: their entries would pile up over the seasons. An entry without its file can serve nothing. A file that does
  // not open is read only once its event is current, or never, and would otherwise count as downloaded for good: it
  // goes, so that its package reads as absent and is fetched again.
  const auto removed = std::erase_if(_data.Registry, [this](const CachedPackageMeta& saved) {
    const std::string name = PackagesUtils::GetPackagePathSave(saved);
    if (!_files.Exists(name)) return true;
    if (Opens(name)) return false;
    RemoveDamaged(name);
    return true;
  });
  if (removed != 0) WriteRegistry();
}

bool PackagesCachingController::IsPackageDownloaded(const MasterConfigEventPackage& package, bool withVersionCheck,
                                                    std::optional<CachedPackageMeta>* meta) {
  const auto entry = std::find_if(_data.Registry.begin(), _data.Registry.end(), [&](const CachedPackageMeta& saved) {
    return SameFile(saved, package) && (!withVersionCheck || saved.PackageVersion == package.UpdatedAtUnix);
  });
  if (entry == _data.Registry.end()) return false;
  if (meta) *meta = *entry;
  if (_files.Exists(PackagesUtils::GetPackagePathSave(*entry))) return true;
  _data.Registry.erase(entry);
  WriteRegistry();
  return false;
}

bool PackagesCachingController::IsPackageDownloadedUpdatable(const MasterConfigEventPackage& package,
                                                             CachedPackageMeta* meta, bool* isUpdate) const {
  const CachedPackageMeta wanted = MetaOf(package);
  if (std::find(_data.Registry.begin(), _data.Registry.end(), wanted) != _data.Registry.end()) {
    if (meta) *meta = wanted;
    if (isUpdate) *isUpdate = false;
    return _files.Exists(PackagesUtils::GetPackagePathSave(wanted));
  }
  if (std::find(_data.ToUpdate.begin(), _data.ToUpdate.end(), wanted) != _data.ToUpdate.end()) {
    if (meta) *meta = wanted;
    if (isUpdate) *isUpdate = true;
    return _files.Exists(PackagesUtils::GetPackagePathUpdate(wanted));
  }
  return false;
}

void PackagesCachingController::Download(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta,
                                         EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate,
                                         bool isOnNewSession) {
  _downloader.Download(package, meta, std::move(onDone), useColdUpdate, isOnNewSession);
}

void PackagesCachingController::Remove(const MasterConfigEventPackage& package) {
  if (std::find(_data.Registry.begin(), _data.Registry.end(), MetaOf(package)) == _data.Registry.end()) return;
  _files.Remove(PackagesUtils::GetPackagePathSave(MetaOf(package)));
}

void PackagesCachingController::RemoveUpdate(const MasterConfigEventPackage& package) {
  const CachedPackageMeta wanted = MetaOf(package);
  const bool isSaved = std::find(_data.Registry.begin(), _data.Registry.end(), wanted) != _data.Registry.end();
  const bool isPending = std::find(_data.ToUpdate.begin(), _data.ToUpdate.end(), wanted) != _data.ToUpdate.end();
  if (!isSaved && !isPending) return;
  _files.Remove(isSaved ? PackagesUtils::GetPackagePathSave(wanted) : PackagesUtils::GetPackagePathUpdate(wanted));
}

void PackagesCachingController::PutInRegistry(const CachedPackageMeta& meta) {
  // One entry a file: a second entry for the same type and id would let the old version test as downloaded, and a
  // later removal of it delete the file that holds the new one.
  const auto entry = std::find_if(_data.Registry.begin(), _data.Registry.end(), [&](const CachedPackageMeta& saved) {
    return saved.PackageType == meta.PackageType && saved.PackageId == meta.PackageId;
  });
  if (entry == _data.Registry.end()) {
    _data.Registry.push_back(meta);
  } else {
    *entry = meta;
  }
}

bool PackagesCachingController::AddToRegistry(const MasterConfigEventPackage& package,
                                              const AnalyticsEventMeta& analyticsMeta) {
  const CachedPackageMeta meta = MetaOf(package);
  std::string error;
  if (!_files.Exists(PackagesUtils::GetPackagePathUpdate(meta))) {
    error = "file for move not exists";
  } else if (MoveToSave(meta, error)) {
    PutInRegistry(meta);
    WriteRegistry();
    SendSuccess(package, analyticsMeta, false);
    return true;
  }
  Analytics::GameHandledExceptionInternal(
      PackagesUtils::GetPackagePathUpdate(meta), Analytics::ExceptionReason::write_exception,
      fmt::format("{}_{}_{}_{}", Analytics::PackageKey, analyticsMeta.EventId, package.PackageType, package.PackageId),
      error);
  return false;
}

bool PackagesCachingController::AddToUpdate(const MasterConfigEventPackage& package,
                                            const AnalyticsEventMeta& analyticsMeta) {
  const CachedPackageMeta meta = MetaOf(package);
  std::string error;
  if (!IsPackageDownloaded(package, false) && MoveToSave(meta, error)) {
    PutInRegistry(meta);
    SendSuccess(package, analyticsMeta, false);
  } else {
    std::erase(_data.ToUpdate, meta);
    _data.ToUpdate.push_back(meta);
    SendSuccess(package, analyticsMeta, true);
  }
  WriteRegistry();
  return true;
}

void PackagesCachingController::SendSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                            bool isUpdate) const {
  const std::int64_t freeBytes = _utils ? _utils->GetAvailableDiskMemoryBytes() : 0;
  Analytics::DownloadSuccess(meta, static_cast<float>(freeBytes) / 1024.0f / 1024.0f,
                             static_cast<EventPackageType>(package.PackageType), isUpdate);
}

}  // namespace tessaly::events
