#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/guard.h"
#include "base/ref.h"
#include "core/screen/status_bar_style.h"
#include "daily_challenge/placements.h"
#include "ui/popups/zor_popup_data.h"
#include "ui/tab_bar/tab_bar_button_type.h"

namespace tessaly::core {
class IFallbackData;
}
namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine
namespace tessaly::ui {
class IWindowsManager;
}

// What the host implements for the daily challenge, and what the module hands back.
namespace tessaly::daily_challenge {

class DailyChallengeMonthData;

using LevelStartedDelegate = std::function<void(base::DateTime, float, PlayClickSource)>;
using LevelProgressChanged = std::function<void(base::DateTime, float)>;
using LevelCompleteDelegate = std::function<void(base::DateTime, float)>;
using LevelLoseDelegate = std::function<void(base::DateTime, float)>;
/// A month's record changed: the record and the month.
using DailyChallengeOnProgressChanged = std::function<void(const DailyChallengeMonthData&, base::DateTime)>;

/// The host's side of a daily level and of the module's windows.
class IDailyChallengeAppStateSender {
 public:
  /// A daily level started: its day, its progress then, and where it was started from.
  base::Event<base::DateTime, float, PlayClickSource> LevelStarted;
  /// The played level's progress is known: left, lost or won.
  base::Event<base::DateTime, float> LevelProgressChanged;
  base::Event<base::DateTime, float> LevelComplete;
  base::Event<base::DateTime, float> LevelFailed;
  /// One of the host's popups came or went.
  base::Event<bool> AppPopupStateChanged;
  /// The host asks the module to close its windows.
  base::Event<> CloseDailyUI;

  virtual ~IDailyChallengeAppStateSender() = default;

  virtual int SessionNumber() const = 0;
  virtual bool IsSound() const = 0;
  virtual std::string UserLevel() const = 0;
  virtual std::string LevelId() const = 0;
  /// `isLocal` is `UseLocalZvr`.
  virtual void RequestLevelStart(base::DateTime date, float progress, PlayClickSource source, bool isLocal) = 0;
  /// Shows one of the module's error popups through `windowsManager`.
  virtual void RequestLevelStartError(base::DateTime date, const ui::ZorPopupData& popupData,
                                      std::shared_ptr<core::IFallbackData> data,
                                      ui::IWindowsManager& windowsManager) = 0;
  virtual void SetStatusBarState(core::StatusBarStyle style, bool isEnable) = 0;
  virtual void OnTabBarClick(ui::TabBarButtonType type) = 0;
  /// Back was pressed on a module window with nothing to go back to.
  virtual void OnBackEscape() = 0;
  /// After every stored progress change: the month and its complete days.
  virtual void OnMonthProgressChanged(base::DateTime monthDate, int completedDays) = 0;
  virtual void OnCompletedMonth(base::DateTime monthDate) = 0;
  virtual std::vector<ui::TabBarButtonType> GetTabBarButtons() = 0;
  /// Closes the host's own windows as the calendar opens.
  virtual void CloseProjectUI() = 0;
  /// While the banner waits for content. `onLoadingScreenClosed` runs however it closes.
  virtual void ShowLoadingScreen(base::Action onLoadingScreenClosed) = 0;
  virtual void CloseLoadingScreen() = 0;
};

/// One planned reminder.
struct NotificationData {
  /// The same for a slot from one request to the next.
  std::uint32_t Id = 0;
  std::string Title;
  std::string Body;
  std::string LargeIcon;
  /// Local time.
  base::DateTime TimeToShow;
};

/// The host's local notifications.
class IDailyChallengeNotificationAdapter {
 public:
  /// The host is about to schedule local notifications; the module answers with `AddNotifications`.
  base::Event<> NotificationsRequest;

  virtual ~IDailyChallengeNotificationAdapter() = default;
  virtual void AddNotifications(const std::vector<NotificationData>& notifications) = 0;
};

/// Pictures of a day's level, for a host that shows them in place of stars.
class IDailyChallengeLevelPreviewProvider {
 public:
  using SpriteCallback = std::function<void(base::Ref<engine::Sprite>)>;

  virtual ~IDailyChallengeLevelPreviewProvider() = default;
  virtual void GetCalendarDayLevelPreview(base::DateTime date, SpriteCallback onComplete) = 0;
  virtual void GetWinScreenLevelPreview(base::DateTime date, SpriteCallback onComplete) = 0;
  /// Releases the picture shown in `image`.
  virtual void UnloadSprite(base::DateTime date, const base::Ref<engine::Image>& image) = 0;
};

}  // namespace tessaly::daily_challenge
