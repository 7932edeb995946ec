#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/object.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/records/master_config.h"
#include "events/packages/cdn_controller.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "net/packages/package_keeper.h"

namespace tessaly::net {
class PackageDownload;
}
namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::events {

using EventPackageDownloadCallbackDelegate = std::function<void(PackageCallbackReason)>;
/// Hands a file of the declared size at its pending-update name to the cache, which checks and keeps it.
using PackageCallback = std::function<net::KeepOutcome(const MasterConfigEventPackage&, const AnalyticsEventMeta&)>;

/// One package version wanted, with everyone who waits for it.
struct PackageRequest {
  MasterConfigEventPackagePtr Config;
  AnalyticsEventMeta AnalyticsMeta;
  std::vector<EventPackageDownloadCallbackDelegate> Callbacks;
  /// Once wished, never withdrawn.
  bool UseColdUpdate = false;
  bool IsStarted = false;
  std::vector<std::string> Cdn;
  base::DateTime StartTime;
  /// The pass under way, which tries the bases in turn.
  std::shared_ptr<net::PackageDownload> Download;
  bool IsAborted = false;
};
using PackageRequestPtr = std::shared_ptr<PackageRequest>;

/// The queue of package downloads. A request starts once the CDN list is known, checks the free space, tries the CDN
/// bases in turn (one report per failed base) and hands a file of exactly the declared size to the cache. All who want
/// one version share one request. A failed request, and one that the cache could not keep, waits for the next session,
/// unless the cache gave that version up; nothing survives a restart.
///
/// Callbacks may abort any request or queue new ones while the downloader calls them: it walks copies, and skips
/// what was aborted meanwhile.
class PackagesDownloader final : public base::Object {
 public:
  base::Event<const PackageRequestPtr&> RequestAborted;

  PackagesDownloader();
  ~PackagesDownloader() override;

  /// Subscribes to the CDN list and asks for it at once.
  void Initialize(SubControllerNetwork& network, std::shared_ptr<platform::IZorUtils> utils,
                  PackageCallback addToRegistry, PackageCallback addToUpdate);

  void Download(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta,
                EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession);
  /// Its callbacks are not called.
  void AbortDownload(const MasterConfigEventPackage& package);
  /// Does nothing; event types may call it and must not rely on any effect.
  void ForceRunLastAttempt(const MasterConfigEventPackage& /*package*/, const AnalyticsEventMeta& /*meta*/) {}
  /// Starts the queued requests again from the first base, or asks the CDN list again when it has none.
  void OnSessionChanged();

  CdnController* Cdn() const { return _cdn.get(); }
  const std::vector<PackageRequestPtr>& Queue() const { return _inProcess; }

 private:
  PackageRequestPtr Find(const MasterConfigEventPackage& package) const;
  void StartAll();
  void OnCdnFailed();
  void Start(const PackageRequestPtr& request);
  void OnAttemptFailed(const PackageRequestPtr& request, const std::string& url, const std::string& reason,
                       const std::string& error);
  void Invoke(const PackageRequestPtr& request, PackageCallbackReason reason);
  std::int64_t FreeSpace() const;

  std::unique_ptr<CdnController> _cdn;
  std::vector<PackageRequestPtr> _inProcess;
  SubControllerNetwork* _network = nullptr;
  std::shared_ptr<platform::IZorUtils> _utils;
  PackageCallback _addToRegistry;
  PackageCallback _addToUpdate;
};

}  // namespace tessaly::events
