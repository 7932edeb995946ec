/*
 * Asks the packages service for one package and turns the answer into two flags and the callbacks
 * given to Initialize. Requests for the main package go through RequestMain and are answered in
 * OnDownloadCallback. The pending update is requested with a null callback, so its outcome changes
 * neither the flags nor the callbacks here. Initialize has to come before the first request, or
 * the answer is recorded in the flags but reported to nobody.
 */
#include "events/packages/common_event_package_file_controller.h"

#include "events/framework/records/master_config_ext.h"

namespace tessaly::events {

CommonEventPackageFileController::CommonEventPackageFileController(
    MasterConfigEventPackagePtr package, MasterConfigEventPackagePtr packageUpdate,
    std::shared_ptr<ICommonEventPackagesService> packages, AnalyticsEventMeta meta)
    : _package(std::move(package)),
      _controllerPackages(std::move(packages)),
      _analyticsEventMeta(std::move(meta)),
      _packageUpdate(std::move(packageUpdate)) {}

CommonEventPackageFileController::~CommonEventPackageFileController() = default;

void CommonEventPackageFileController::Initialize(base::Action onRequestFinished, base::Action onDownloadFinished,
                                                  std::function<void(PackageCallbackReason)> onProblemReceived) {
  _onRequestFinished = std::move(onRequestFinished);
  _onDownloadFinished = std::move(onDownloadFinished);
  _onProblemReceived = std::move(onProblemReceived);
}

void CommonEventPackageFileController::RequestMain(bool isOnNewSession) {
  _controllerPackages->RequestDownloadPackage(_package,
                                              base::Guard(this, &CommonEventPackageFileController::OnDownloadCallback),
                                              _analyticsEventMeta, false, isOnNewSession);
}

void CommonEventPackageFileController::StartDownload() {
  if (!_isDownloaded) RequestMain(false);
  if (_packageUpdate && !_controllerPackages->IsPackageUpdateDownloaded(_packageUpdate)) {
    _controllerPackages->RequestDownloadPackage(_packageUpdate, nullptr, _analyticsEventMeta, true, false);
  }
}

// A null package leaves no pending update: the old one is dropped and nothing is requested in its
// place.
void CommonEventPackageFileController::StartDownloadUpdates(MasterConfigEventPackagePtr package) {
  if (MasterConfigEventPackageExt::IsEquals(package, _packageUpdate)) return;
  if (_packageUpdate) {
    _controllerPackages->AbortDownloadPackage(_packageUpdate);
    _controllerPackages->RemovePackageUpdate(_packageUpdate);
  }
  _packageUpdate = std::move(package);
  if (_packageUpdate && !_controllerPackages->IsPackageUpdateDownloaded(_packageUpdate)) {
    _controllerPackages->RequestDownloadPackage(_packageUpdate, nullptr, _analyticsEventMeta, true, false);
  }
}

void CommonEventPackageFileController::ForceRunLastAttempt() {
  if (!_isDownloaded) _controllerPackages->RequestForceLastAttempt(_package, _analyticsEventMeta);
}

void CommonEventPackageFileController::StopDownload() {
  _controllerPackages->AbortDownloadPackage(_package);
  if (_packageUpdate) _controllerPackages->AbortDownloadPackage(_packageUpdate);
}

void CommonEventPackageFileController::RestartDownload() {
  // A failed request counts as finished, so the flag is cleared for the new attempt. When the
  // package is already downloaded both flags stay set, and StartDownload skips the main request.
  if (_isDownloadRequestFinished && !_isDownloaded) _isDownloadRequestFinished = false;
  StopDownload();
  StartDownload();
}

void CommonEventPackageFileController::RemovePackage() {
  _controllerPackages->RemovePackage(_package);
  if (_packageUpdate) _controllerPackages->RemovePackage(_packageUpdate);
}

void CommonEventPackageFileController::ReDownloadBrokenPackage(bool isOnNewSession) {
  _controllerPackages->AbortDownloadPackage(_package);
  // On a new session the request counts as finished from the start, so nobody polling this flag
  // waits for it; otherwise it reads as running until the callback. Both flags are written before
  // RequestMain because its callback writes them too.
  _isDownloadRequestFinished = isOnNewSession;
  _isDownloaded = false;
  _controllerPackages->RemovePackage(_package);
  RequestMain(isOnNewSession);
}

void CommonEventPackageFileController::OnDownloadCallback(PackageCallbackReason reason) {
  _isDownloadRequestFinished = true;
  // Runs on success and failure alike, and before _isDownloaded is set, so on a first download a
  // handler here still reads the package as not downloaded.
  base::Invoke(_onRequestFinished);
  if (reason != PackageCallbackReason::Success) {
    if (_onProblemReceived) _onProblemReceived(reason);
    return;
  }
  _isDownloaded = true;
  base::Invoke(_onDownloadFinished);
}

}  // namespace tessaly::events
