#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/object.h"
#include "events/framework/records/packages_caching_data.h"
#include "events/packages/packages_downloader.h"
#include "net/packages/package_contents.h"
#include "net/packages/package_keeper.h"

namespace tessaly::events {

/// What the event types read of a package, by its `EventPackageType`.
using PackageNeedsOf = std::function<net::PackageNeeds(std::uint32_t packageType)>;

/// The registry of package files on disk ("packages"): saved copies that event types read, one per type and id, and
/// pending cold updates, which replace the saved copy at the next start so that a running event keeps the version it
/// began with. The files and their upkeep are a package keeper's; the registry is this module's own file beside them.
/// It receives finished downloads from the downloader, and a package that does not read whole, at download or at start,
/// is forgotten with its files so that it is fetched again.
class PackagesCachingController final : public base::Object {
 public:
  PackagesCachingController();
  ~PackagesCachingController() override;

  /// Reads the registry (an unreadable one is empty) and runs the keeper's upkeep: pending updates move over their
  /// saved copies, the entries whose file has gone or does not read whole are dropped (deleting such a file, so that it
  /// is fetched again), and half-written downloads go. A pending update that does not read whole is deleted and leaves
  /// the saved copy in place. Then starts the downloader, which asks for the CDN list.
  /// `needsOf` says what the event types read of a package of each type (`EventPackageType`); a package that lacks
  /// one does not read whole.
  void InitializeAndApplyUpdates(SubControllerNetwork& network, std::shared_ptr<platform::IZorUtils> utils,
                                 PackageNeedsOf needsOf = {});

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
  /// That exact version failed its event type's validation: forgotten with its files and fetched again when next asked
  /// for, until the keeper gives it up.
  net::KeepOutcome Reject(const MasterConfigEventPackage& package);
  /// Deletes the file that holds that exact version, pending or saved.
  void RemoveUpdate(const MasterConfigEventPackage& package);

  /// The downloader's callbacks: a file of the declared size lies at its pending-update name. What is not kept is
  /// reported and removed.
  net::KeepOutcome AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& analyticsMeta);
  net::KeepOutcome AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& analyticsMeta);

  PackagesDownloader& Downloader() { return _downloader; }
  const PackagesCachingControllerData& Data() const { return _data; }

 private:
  void ReadRegistry();
  /// The registry as the keeper's entries, and back.
  static std::vector<net::PackageEntry> EntriesOf(const PackagesCachingControllerData& data);
  bool WriteRegistry(const std::vector<net::PackageEntry>& entries);
  net::PackageKeeperPolicy KeeperPolicy();
  bool ReadsWhole(const std::filesystem::path& file, const net::PackageEntry& entry) const;
  net::KeepOutcome Keep(const MasterConfigEventPackage& package, const AnalyticsEventMeta& analyticsMeta,
                        net::KeepMode mode);
  void SendSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta, bool isUpdate) const;

  PackagesDownloader _downloader;
  PackagesCachingControllerData _data;
  /// What the store last refused, for the report of a keep that failed.
  std::string _lastFailure;
  net::PackageKeeper _keeper;
  std::shared_ptr<platform::IZorUtils> _utils;
  PackageNeedsOf _needsOf;
};

}  // namespace tessaly::events
