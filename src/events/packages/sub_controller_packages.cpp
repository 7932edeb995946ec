/*
 * Checks the package pointers that event types pass in, then hands package calls to the caching
 * controller and resource reads to the ZVR reader. A download request ends in one of three ways:
 * Error for a null package, Success at once when the wanted version is already saved, or a request
 * passed on to the caching controller. A presence test on null is reported and answers false,
 * while aborts, removals and rejections of null do nothing. Initialize must run first, since it
 * sets up the caching controller and ties the queue to session starts.
 */
#include "events/packages/sub_controller_packages.h"
#include "base/guard.h"

#include <fmt/format.h>

#include "events/framework/events_controller.h"
#include "events/framework/paths/packages_utils.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "platform/app/app_controller.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

void SubControllerPackages::Initialize(std::shared_ptr<platform::IZorAppController> appController,
                                       std::shared_ptr<platform::IZorUtils> zorUtils, PackageNeedsOf needsOf) {
  _appController = std::move(appController);
  // The downloader is set up before the subscription below, so a session change cannot reach it
  // too early.
  _caching.InitializeAndApplyUpdates(*_controller.Network(), std::move(zorUtils), std::move(needsOf));
  // A null application controller is accepted; then no session start restarts the queued requests
  // from here.
  if (_appController) {
    _appController->SessionStateChanged.Subscribe(this, &SubControllerPackages::OnSessionStateChanged);
  }
}

void SubControllerPackages::OnSessionStateChanged(platform::ZorSessionState state) {
  // Only a session start wakes the queue; other states change nothing here.
  if (state == platform::ZorSessionState::started) _caching.Downloader().OnSessionChanged();
}

// On the null path and the already saved path onDone runs before this returns, so the caller must
// be ready for it beforehand.
void SubControllerPackages::RequestDownloadPackage(const MasterConfigEventPackagePtr& package,
                                                   EventPackageDownloadCallbackDelegate onDone,
                                                   const AnalyticsEventMeta& eventMeta, bool useColdUpdate,
                                                   bool isOnNewSession) {
  if (!package) {
    // The subject joins type and id, so type "quest" with id 7 is reported as "quest_7".
    Analytics::GameHandledExceptionInternal("RequestDownloadPackage", Analytics::ExceptionReason::invalid_value,
                                            fmt::format("{}_{}", eventMeta.EventTypeName, eventMeta.EventId),
                                            "Try download null package");
    base::Invoke(onDone, PackageCallbackReason::Error);
    return;
  }
  // The version check matters: without it a saved older copy could count as success and the wanted
  // version would not be fetched.
  if (_caching.IsPackageDownloaded(*package, true)) {
    base::Invoke(onDone, PackageCallbackReason::Success);
    return;
  }
  // onDone is moved only here, after both early returns that still needed it.
  _caching.Download(package, eventMeta, std::move(onDone), useColdUpdate, isOnNewSession);
}

void SubControllerPackages::RequestForceLastAttempt(const MasterConfigEventPackagePtr& package,
                                                    const AnalyticsEventMeta& eventMeta) {
  if (package) _caching.ForceRunLastAttempt(*package, eventMeta);
}

void SubControllerPackages::AbortDownloadPackage(const MasterConfigEventPackagePtr& package) {
  if (package) _caching.AbortDownload(*package);
}

void SubControllerPackages::RemovePackage(const MasterConfigEventPackagePtr& package) {
  if (package) _caching.Remove(*package);
}

void SubControllerPackages::RejectPackage(const MasterConfigEventPackagePtr& package) {
  // The outcome of Reject is explicitly dropped, so callers of this method do not learn it.
  if (package) std::ignore = _caching.Reject(*package);
}

void SubControllerPackages::RemovePackageUpdate(const MasterConfigEventPackagePtr& package) {
  if (package) _caching.RemoveUpdate(*package);
}

bool SubControllerPackages::IsPackageDownloaded(const MasterConfigEventPackagePtr& package, bool withVersionCheck) {
  if (!package) {
    Analytics::GameHandledExceptionInternal("IsPackageDownloaded", Analytics::ExceptionReason::invalid_value,
                                            "Try check null package", "");
    return false;
  }
  return _caching.IsPackageDownloaded(*package, withVersionCheck);
}

bool SubControllerPackages::IsPackageUpdateDownloaded(const MasterConfigEventPackagePtr& package) {
  if (!package) {
    Analytics::GameHandledExceptionInternal("IsPackageUpdateDownloaded", Analytics::ExceptionReason::invalid_value,
                                            "Try check null package", "");
    return false;
  }
  return _caching.IsPackageDownloadedUpdatable(*package);
}

std::shared_ptr<const base::Bytes> SubControllerPackages::GetZvrResourceBytes(std::uint32_t packageType,
                                                                              std::uint32_t packageId,
                                                                              std::uint32_t nameHash) {
  return _zvrReader.GetBytes(packageType, packageId, nameHash);
}

std::shared_ptr<const base::Bytes> SubControllerPackages::GetZvrResourceBytes(std::uint32_t packageType,
                                                                              std::uint32_t packageId,
                                                                              std::string_view name) {
  // Hashing the name first leads both overloads to one lookup, so a name and its hash find the
  // same resource.
  return GetZvrResourceBytes(packageType, packageId, storage::HashValue::Hash(name));
}

std::string SubControllerPackages::GetZvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        std::uint32_t nameHash) {
  return _zvrReader.GetString(packageType, packageId, nameHash);
}

std::string SubControllerPackages::GetZvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        std::string_view name) {
  return GetZvrResourceString(packageType, packageId, storage::HashValue::Hash(name));
}

}  // namespace tessaly::events
