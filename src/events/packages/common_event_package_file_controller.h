#pragma once

#include <functional>
#include <memory>

#include "base/guard.h"
#include "base/object.h"
#include "events/packages/common_event_packages_service.h"

namespace tessaly::events {

/// Drives the download of one package of one event, its current version and its pending update, and knows whether
/// the request ended and whether the package is on the device.
class CommonEventPackageFileController : public base::Object {
 public:
  static constexpr std::string_view _Tag = "[package.file-controller]";

  CommonEventPackageFileController(MasterConfigEventPackagePtr package, MasterConfigEventPackagePtr packageUpdate,
                                   std::shared_ptr<ICommonEventPackagesService> packages, AnalyticsEventMeta meta);
  ~CommonEventPackageFileController();

  void Initialize(base::Action onRequestFinished, base::Action onDownloadFinished,
                  std::function<void(PackageCallbackReason)> onProblemReceived);

  const MasterConfigEventPackagePtr& MainPackage() const { return _package; }
  const MasterConfigEventPackagePtr& PackageUpdate() const { return _packageUpdate; }
  bool IsDownloadRequestFinished() const { return _isDownloadRequestFinished; }
  bool IsDownloaded() const { return _isDownloaded; }

  void StartDownload();
  /// Nothing for the pending update itself; otherwise the old one is aborted and deleted, and this one fetched.
  void StartDownloadUpdates(MasterConfigEventPackagePtr package);
  void ForceRunLastAttempt();
  void StopDownload();
  void RestartDownload();
  void RemovePackage();
  /// The stored copy is damaged: deleted and fetched again.
  void ReDownloadBrokenPackage(bool isOnNewSession);

 private:
  void RequestMain(bool isOnNewSession);
  void OnDownloadCallback(PackageCallbackReason reason);

  MasterConfigEventPackagePtr _package;
  std::shared_ptr<ICommonEventPackagesService> _controllerPackages;
  AnalyticsEventMeta _analyticsEventMeta;
  MasterConfigEventPackagePtr _packageUpdate;
  base::Action _onRequestFinished;
  base::Action _onDownloadFinished;
  std::function<void(PackageCallbackReason)> _onProblemReceived;
  bool _isDownloadRequestFinished = false;
  bool _isDownloaded = false;
};

}  // namespace tessaly::events
