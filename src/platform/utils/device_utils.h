#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/di/lifecycle.h"
#include "core/screen/status_bar_style.h"
#include "engine/math/vector.h"
#include "platform/utils/language.h"

namespace tessaly::platform {

using core::StatusBarStyle;

/// The names are the texts of native messages.
enum class RateDialogState { shown, closed, rated, canceled };
TESSALY_ENUM_NAMES(RateDialogState, shown, closed, rated, canceled)

enum class HapticType {
  Notification_Success = 1,
  Notification_Warning,
  Notification_Failure,
  Impact_Light,
  Impact_Medium,
  Impact_Heavy,
  Selection
};

/// What only the device knows or can do.
class IZorUtils : public virtual core::IZInitialize {
 public:
  base::Event<RateDialogState> RateDialogStateChanged;
  /// Whether the player allowed notifications.
  base::Event<bool> RequestForNotificationsResult;
  base::Event<const std::string&> AdidUpdated;
  base::Event<const std::string&> RemoteNotificationsTokenUpdated;

  /// Whether `ShowStatusBar` was called later than `HideStatusBar`.
  virtual bool IsStatusBarShowLastInvoke() const = 0;
  virtual StatusBarStyle StatusBar() const = 0;
  virtual void SetStatusBar(StatusBarStyle style) = 0;
  virtual void ShowStatusBar() = 0;
  virtual void HideStatusBar() = 0;

  virtual bool ShowRateDialog(int delayMilliseconds) = 0;
  virtual void SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) = 0;
  virtual void ShareImage(std::string_view imagePath, engine::Vec2 topLeftViewportOffset,
                          engine::Vec2 viewportSize) = 0;
  virtual bool IsHapticSupported() const = 0;
  virtual void Haptic(HapticType type) = 0;

  /// -1 when there has been none.
  virtual std::int64_t SecondsFromLastAnr() const = 0;
  virtual std::int64_t SecondsFromLastFreezing() const = 0;
  virtual std::int64_t SecondsFromLastCrash() const = 0;

  virtual void RequestPermissionForNotifications() = 0;
  virtual void RegisterForRemoteNotifications() = 0;
  virtual std::string GetRemoteNotificationsToken() const = 0;

  /// The most preferred first.
  virtual std::vector<Language> GetDevicePreferredLanguages() const = 0;
  /// Width and height.
  virtual std::pair<int, int> GetScreenSizePoints() const = 0;
  /// These two may be asked on any thread.
  virtual std::int64_t GetAvailableDiskMemoryBytes() const = 0;
  virtual std::int64_t GetAvailableDiskCapacityBytes() const = 0;
  virtual bool IsStreamMute(int streamType) const = 0;
  virtual int GetStreamVolume(int streamType) const = 0;
  virtual std::string GetAdjustDeeplink() const = 0;
  virtual std::string GetAdjustId() const = 0;
};

/// The older text form of the preferred languages, which always has both separators: "pt_BR_".
std::vector<std::string> GetPreferredLanguages(const IZorUtils& utils);
/// The first of those; empty when there is none.
std::string GetLocalizationCode(const IZorUtils& utils);

}  // namespace tessaly::platform
