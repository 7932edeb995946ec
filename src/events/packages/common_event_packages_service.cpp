/*
 * Adapts the framework's packages sub-controller to `ICommonEventPackagesService` by passing each
 * call on with its arguments unchanged. The adapter sits in an unnamed namespace, so other code
 * gets one through `Of` and sees the interface alone. It keeps no state but its share of the
 * sub-controller, so two services made for the same one act on the same packages.
 */
#include "events/packages/common_event_packages_service.h"

#include "events/packages/sub_controller_packages.h"

namespace tessaly::events {

namespace {

class SubControllerService final : public ICommonEventPackagesService {
 public:
  explicit SubControllerService(std::shared_ptr<SubControllerPackages> packages) : _packages(std::move(packages)) {}

  void RequestDownloadPackage(const MasterConfigEventPackagePtr& package, OnDone onDone, const AnalyticsEventMeta& meta,
                              bool useColdUpdate, bool isOnNewSession) override {
    _packages->RequestDownloadPackage(package, std::move(onDone), meta, useColdUpdate, isOnNewSession);
  }
  void RequestForceLastAttempt(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& meta) override {
    _packages->RequestForceLastAttempt(package, meta);
  }
  void AbortDownloadPackage(const MasterConfigEventPackagePtr& package) override {
    _packages->AbortDownloadPackage(package);
  }
  void RemovePackage(const MasterConfigEventPackagePtr& package) override { _packages->RemovePackage(package); }
  // Overrides the interface's default, which would send a rejected package down the plain
  // `RemovePackage` path.
  void RejectPackage(const MasterConfigEventPackagePtr& package) override { _packages->RejectPackage(package); }
  void RemovePackageUpdate(const MasterConfigEventPackagePtr& package) override {
    _packages->RemovePackageUpdate(package);
  }
  bool IsPackageDownloaded(const MasterConfigEventPackagePtr& package, bool withVersionCheck) override {
    return _packages->IsPackageDownloaded(package, withVersionCheck);
  }
  bool IsPackageUpdateDownloaded(const MasterConfigEventPackagePtr& package) override {
    return _packages->IsPackageUpdateDownloaded(package);
  }

 private:
  std::shared_ptr<SubControllerPackages> _packages;
};

}  // namespace

std::shared_ptr<ICommonEventPackagesService> ICommonEventPackagesService::Of(
    std::shared_ptr<SubControllerPackages> packages) {
  // The adapter's methods dereference `_packages` without a test, so null is turned away here and
  // the caller gets a null service to check instead.
  if (!packages) return nullptr;
  return std::make_shared<SubControllerService>(std::move(packages));
}

}  // namespace tessaly::events
