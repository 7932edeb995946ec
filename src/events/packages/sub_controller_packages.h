#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/object.h"
#include "base/ref.h"
#include "events/packages/package_readers.h"
#include "events/packages/packages_caching_controller.h"

#include "platform/app/app_controller.h"

namespace tessaly::events {

class EventsController;

/// Event types' door to their packages: downloads, presence tests, removal, and readers of the saved copies as ZVR
/// resource packages or as asset bundles.
class SubControllerPackages final : public base::Object {
 public:
  explicit SubControllerPackages(EventsController& controller) : _controller(controller) {}

  /// Reads the registry, applies pending updates, starts the downloader and its CDN list request, and makes each new
  /// session start the queued downloads. `needsOf` says what the event types read of a package of each type.
  void Initialize(std::shared_ptr<platform::IZorAppController> appController,
                  std::shared_ptr<platform::IZorUtils> zorUtils, PackageNeedsOf needsOf = {});

  /// `onDone(Success)` at once when that exact version is saved; otherwise queued. `onDone` may be empty.
  void RequestDownloadPackage(const MasterConfigEventPackagePtr& package, EventPackageDownloadCallbackDelegate onDone,
                              const AnalyticsEventMeta& eventMeta, bool useColdUpdate, bool isOnNewSession);
  void RequestForceLastAttempt(const MasterConfigEventPackagePtr& package, const AnalyticsEventMeta& eventMeta);
  void AbortDownloadPackage(const MasterConfigEventPackagePtr& package);
  void RemovePackage(const MasterConfigEventPackagePtr& package);
  /// A saved package that failed its event type's validation: forgotten with its files, and counted toward the limit
  /// after which that version is no longer fetched in this run.
  void RejectPackage(const MasterConfigEventPackagePtr& package);
  void RemovePackageUpdate(const MasterConfigEventPackagePtr& package);
  bool IsPackageDownloaded(const MasterConfigEventPackagePtr& package, bool withVersionCheck);
  bool IsPackageUpdateDownloaded(const MasterConfigEventPackagePtr& package);

  /// A resource of the saved ZVR package; null, or the empty text, when there is none.
  std::shared_ptr<const base::Bytes> GetZvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId,
                                                         std::uint32_t nameHash);
  std::shared_ptr<const base::Bytes> GetZvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId,
                                                         std::string_view name);
  std::string GetZvrResourceString(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t nameHash);
  std::string GetZvrResourceString(std::uint32_t packageType, std::uint32_t packageId, std::string_view name);

  /// An asset of kind `T` from the saved package read as a bundle: the first one, or the one of that name.
  template <class T>
  base::Ref<T> GetBundleResource(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                 std::string_view name = {}) {
    return _bundleReader.GetResource<T>(packageType, packageId, eventId, name);
  }

  /// Keeps the saved package open as one bundle for the reads that follow, so that what they take can be told apart
  /// as its own; null when it is missing or no bundle.
  std::shared_ptr<engine::Bundle> HoldBundle(std::uint32_t packageType, std::uint32_t packageId,
                                             std::uint32_t eventId) {
    return _bundleReader.Hold(packageType, packageId, eventId);
  }
  /// Closes a held package; what was taken stays.
  void ReleaseBundle(std::uint32_t packageType, std::uint32_t packageId) {
    _bundleReader.Release(packageType, packageId);
  }

  PackagesCachingController& Caching() { return _caching; }

 private:
  void OnSessionStateChanged(platform::ZorSessionState state);

  EventsController& _controller;
  PackageBundleReader _bundleReader;
  ZvrReader _zvrReader;
  PackagesCachingController _caching;
  std::shared_ptr<platform::IZorAppController> _appController;
};

}  // namespace tessaly::events
