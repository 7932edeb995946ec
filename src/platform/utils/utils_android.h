/*
 * Declares the Android form of the device utilities, which `ZorUtils` creates and forwards to.
 * Calls with a plug-in behind them are defined in the source file, while the others are answered
 * here by doing nothing or returning a constant. Its own state is small: the last style asked for,
 * whether the bar was last shown or hidden, and whether `Initialize` has run.
 */
#pragma once

#include "platform/utils/device_utils.h"

namespace tessaly::platform {

/// The device utilities of the native plug-ins. What those do not offer has a fixed answer.
class ZorUtilsAndroid final : public base::Object, public IZorUtils {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize() override;

  bool IsStatusBarShowLastInvoke() const override { return _isStatusBarShowLastInvoke; }
  // The style last asked for, not one read from the device; it may be `Default`, which is never
  // sent.
  StatusBarStyle StatusBar() const override { return _statusBarStyle; }
  void SetStatusBar(StatusBarStyle style) override;
  void ShowStatusBar() override;
  void HideStatusBar() override;

  bool ShowRateDialog(int delayMilliseconds) override;
  void SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) override;
  // Returns without sharing and without an error, so a caller can't tell that nothing happened.
  void ShareImage(std::string_view, engine::Vec2, engine::Vec2) override {}
  bool IsHapticSupported() const override { return false; }
  void Haptic(HapticType) override {}

  std::int64_t SecondsFromLastAnr() const override;
  // The interface's value for "there has been none".
  std::int64_t SecondsFromLastFreezing() const override { return -1; }
  std::int64_t SecondsFromLastCrash() const override;

  void RequestPermissionForNotifications() override;
  void RegisterForRemoteNotifications() override {}
  /// Throws: there is none on this platform.
  std::string GetRemoteNotificationsToken() const override;

  std::vector<Language> GetDevicePreferredLanguages() const override;
  /// In pixels, despite the name.
  std::pair<int, int> GetScreenSizePoints() const override;
  std::int64_t GetAvailableDiskMemoryBytes() const override;
  // The same number as the free space, so comparing the two says nothing on this platform.
  std::int64_t GetAvailableDiskCapacityBytes() const override { return GetAvailableDiskMemoryBytes(); }
  bool IsStreamMute(int streamType) const override;
  int GetStreamVolume(int streamType) const override;
  std::string GetAdjustDeeplink() const override { return {}; }
  std::string GetAdjustId() const override { return {}; }

 private:
  void OnMessage(const std::string& message, const std::string& data);

  StatusBarStyle _statusBarStyle = StatusBarStyle::Default;
  // False until the first `ShowStatusBar`, whatever the bar looks like at the start.
  bool _isStatusBarShowLastInvoke = false;
  bool _isInitialized = false;
};

}  // namespace tessaly::platform
