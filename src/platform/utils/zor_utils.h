/*
 * Gives the rest of the program one object for device utilities and forwards nearly every call to
 * a platform implementation held behind it. That implementation appears in `Initialize`, not in
 * the constructor, and calls reach it through `Platform()`, which checks that it is there.
 * Results, fixed answers and exceptions of the implementation come back unchanged, so what a
 * method does depends on the platform.
 */
#pragma once

#include <memory>

#include "platform/bridge/wrapper_context.h"
#include "platform/utils/device_utils.h"

namespace tessaly::platform {

/// The device utilities of whichever platform this is. Used before `Initialize`, it throws.
class ZorUtils : public base::Object, public IZorUtils {
 public:
  using Interface = IZorUtils;

  // Also the first argument of the plug-in calls made by the Android and the static utilities.
  static constexpr std::string_view Tag = "[utils]";

  explicit ZorUtils(WrapperKey) {}

  // False both before the implementation exists and while it has yet to finish starting; unlike
  // the forwarded calls, it can be asked at any time.
  bool IsInitialized() const override { return _implementation && _implementation->IsInitialized(); }
  void Initialize() override;

  bool IsStatusBarShowLastInvoke() const override { return Platform().IsStatusBarShowLastInvoke(); }
  StatusBarStyle StatusBar() const override { return Platform().StatusBar(); }
  /// Ignores `Default`.
  void SetStatusBar(StatusBarStyle style) override;
  // On Android this also applies the remembered style again.
  void ShowStatusBar() override { Platform().ShowStatusBar(); }
  void HideStatusBar() override { Platform().HideStatusBar(); }

  bool ShowRateDialog(int delayMilliseconds) override { return Platform().ShowRateDialog(delayMilliseconds); }
  void SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) override {
    Platform().SetActiveScreenToModule(screenId, toLowerCase);
  }
  void ShareImage(std::string_view imagePath, engine::Vec2 topLeftViewportOffset, engine::Vec2 viewportSize) override {
    Platform().ShareImage(imagePath, topLeftViewportOffset, viewportSize);
  }
  // Worth asking before `Haptic`, which does nothing on Android, where this is false.
  bool IsHapticSupported() const override { return Platform().IsHapticSupported(); }
  void Haptic(HapticType type) override { Platform().Haptic(type); }

  std::int64_t SecondsFromLastAnr() const override { return Platform().SecondsFromLastAnr(); }
  // On Android this is -1 whether or not the application ever froze.
  std::int64_t SecondsFromLastFreezing() const override { return Platform().SecondsFromLastFreezing(); }
  std::int64_t SecondsFromLastCrash() const override { return Platform().SecondsFromLastCrash(); }

  void RequestPermissionForNotifications() override { Platform().RequestPermissionForNotifications(); }
  void RegisterForRemoteNotifications() override { Platform().RegisterForRemoteNotifications(); }
  // Throws on Android even after `Initialize`, so shared code has to be ready for that.
  std::string GetRemoteNotificationsToken() const override { return Platform().GetRemoteNotificationsToken(); }

  std::vector<Language> GetDevicePreferredLanguages() const override {
    return Platform().GetDevicePreferredLanguages();
  }
  std::pair<int, int> GetScreenSizePoints() const override { return Platform().GetScreenSizePoints(); }
  std::int64_t GetAvailableDiskMemoryBytes() const override { return Platform().GetAvailableDiskMemoryBytes(); }
  std::int64_t GetAvailableDiskCapacityBytes() const override { return Platform().GetAvailableDiskCapacityBytes(); }
  bool IsStreamMute(int streamType) const override { return Platform().IsStreamMute(streamType); }
  int GetStreamVolume(int streamType) const override { return Platform().GetStreamVolume(streamType); }
  std::string GetAdjustDeeplink() const override { return Platform().GetAdjustDeeplink(); }
  std::string GetAdjustId() const override { return Platform().GetAdjustId(); }

 protected:
  // A derived class can override this to supply another implementation. `Initialize` calls it, not
  // the constructor, so the override takes effect. The result must not be null, as it is used at
  // once.
  virtual std::shared_ptr<IZorUtils> CreateImplementation();

 private:
  // Const, yet gives a changeable object, since the pointer's constness does not extend to what it
  // points to.
  IZorUtils& Platform() const;
  void OnImplementationInitialized(core::IZInitialize& implementation);

  // Null until `Initialize`; shared ownership keeps it alive as long as this object holds it.
  std::shared_ptr<IZorUtils> _implementation;
};

}  // namespace tessaly::platform
