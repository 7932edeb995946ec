#pragma once

#include <memory>
#include <optional>

#include "base/object.h"
#include "events/framework/records/packages_caching_data.h"
#include "events/packages/packages_downloader.h"
#include "net/packages/package_store.h"

namespace tessaly::events {

/// The registry of package files on disk ("packages"): saved copies that event types read, one per type and id, and
/// pending cold updates, which replace the saved copy at the next start so that a running event keeps the version it
/// began with. The files lie in a package store; the registry is this module's own file beside them. It receives
/// finished downloads from the downloader and heals itself when files vanish.
class PackagesCachingController final : public base::Object {
 public:
  PackagesCachingController();
  ~PackagesCachingController() override;

  /// Reads the registry (an unreadable one is empty), moves pending updates over their saved copies, drops the entries
  /// whose file has gone or does not open (deleting a file that does not open, so that it is fetched again), then
  /// starts the downloader, which asks for the CDN list. A pending update that does not open is deleted and leaves the
  /// saved copy in place.
  void InitializeAndApplyUpdates(SubControllerNetwork& network, std::shared_ptr<platform::IZorUtils> utils);

  /// The saved entry of the package (of its exact version with `withVersionCheck`) whose file exists. An entry whose
  /// file has gone is dropped.
  bool IsPackageDownloaded(const MasterConfigEventPackage& package, bool withVersionCheck,
                           std::optional<CachedPackageMeta>* meta = nullptr);
  /// That exact version, saved or pending; `isUpdate` says which.
  bool IsPackageDownloadedUpdatable(const MasterConfigEventPackage& package, CachedPackageMeta* meta = nullptr,
                                    bool* isUpdate = nullptr) const;

  void Download(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta,
                EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession);
  void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    _downloader.ForceRunLastAttempt(package, meta);
  }
  void AbortDownload(const MasterConfigEventPackage& package) { _downloader.AbortDownload(package); }
  /// Deletes the saved file when it is of that exact version. The entry goes at the next presence test.
  void Remove(const MasterConfigEventPackage& package);
  /// Deletes the file that holds that exact version, pending or saved.
  void RemoveUpdate(const MasterConfigEventPackage& package);

  /// The downloader's callbacks: a good file lies at its pending-update name.
  bool AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& analyticsMeta);
  bool AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& analyticsMeta);

  PackagesDownloader& Downloader() { return _downloader; }
  const PackagesCachingControllerData& Data() const { return _data; }

 private:
  void ReadRegistry();
  void WriteRegistry();
  void ApplyUpdates();
  void DropEntriesThatCannotServe();
  /// Whether the file of that name in the store opens as a package.
  bool Opens(const std::string& name) const;
  void RemoveDamaged(const std::string& name);
  /// Moves the pending file over the saved name.
  bool MoveToSave(const CachedPackageMeta& meta, std::string& error);
  /// Replaces the entry of that type and id, or appends one.
  void PutInRegistry(const CachedPackageMeta& meta);
  void SendSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta, bool isUpdate) const;

  PackagesDownloader _downloader;
  PackagesCachingControllerData _data;
  /// What the store last refused, for the report of a move that failed.
  std::string _lastFailure;
  net::PackageStore _files;
  std::shared_ptr<platform::IZorUtils> _utils;
};

}  // namespace tessaly::events
