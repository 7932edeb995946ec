#pragma once

#include <functional>
#include <memory>

#include "events/framework/network/sub_controller_network.h"
#include "events/framework/records/master_config.h"
#include "events/processing/analytics/analytics_event_meta.h"

namespace tessaly::events {

class SubControllerPackages;

/// What the toolkit's package pieces ask of the framework's packages sub-controller; `Of` gives its own.
class ICommonEventPackagesService {
 public:
  using OnDone = std::function<void(PackageCallbackReason)>;

  virtual ~ICommonEventPackagesService() = default;

  virtual void RequestDownloadPackage(const MasterConfigEventPackagePtr& package, OnDone onDone,
                                      const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession) = 0;
  virtual void RequestForceLastAttempt(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta) = 0;
  virtual void AbortDownloadPackage(const MasterConfigEventPackagePtr& package) = 0;
  virtual void RemovePackage(const MasterConfigEventPackagePtr& package) = 0;
  /// A saved package whose content failed validation: forgotten and fetched again, within the cache's limit.
  virtual void RejectPackage(const MasterConfigEventPackagePtr& package) { RemovePackage(package); }
  virtual void RemovePackageUpdate(const MasterConfigEventPackagePtr& package) = 0;
  virtual bool IsPackageDownloaded(const MasterConfigEventPackagePtr& package, bool withVersionCheck) = 0;
  virtual bool IsPackageUpdateDownloaded(const MasterConfigEventPackagePtr& package) = 0;

  static std::shared_ptr<ICommonEventPackagesService> Of(std::shared_ptr<SubControllerPackages> packages);
};

}  // namespace tessaly::events
