#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/event.h"
#include "core/screen/status_bar_style.h"
#include "daily_challenge/daily_challenge_initialization_data.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "daily_challenge/placements.h"
#include "engine/scene/component.h"

namespace tessaly::ui {
class IBackButtonListener;
class IWindowController;
class IWindowsManager;
class WindowsManager;
}  // namespace tessaly::ui

namespace tessaly::daily_challenge {

class DailyChallengeAwardsManager;
class DailyChallengeBackendApi;
class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeCupsProvider;
class DailyChallengeDataController;
class DailyChallengeNotificationController;
class DailyChallengeResourceManager;
class DailyChallengeSoundController;
class DailyChallengeZvrResourceManager;
struct DailyChallengeCommonData;

/// The root of the daily challenge and the only object the host talks to. The host places it on a node that survives
/// scene loads and calls `Initialize` once; the controller then builds the module's services, gathers them with the
/// host's in `DailyChallengeServices` for its screens, opens the calendar on request, stores the host's level reports
/// and watches the date once a frame. Before `Initialize`, queries answer 0, false or empty and commands do nothing.
class DailyChallengeController final : public engine::Component {
 public:
  /// The calendar date changed.
  base::Event<> OnDateChanged;
  /// The content catalogue was updated.
  base::Event<> OnContentUpdated;
  /// A month's package became available: month and year.
  base::Event<int, int> OnResourceBecameAvailable;

  DailyChallengeController();
  ~DailyChallengeController() override;

  void Describe(base::Fields& fields) override;

  /// Once a run; a second call fails with `base::ArgumentError`.
  void Initialize(DailyChallengeInitializationData initializationData);
  bool IsInitialized() const { return _isInitialized; }

  /// At the default month when `resetSelectedMonth`, else where it was.
  void OpenCalendar(ShowCalendarPlacement placement, bool resetSelectedMonth = true);
  /// At `openMonth`, or the newest month when that one is not offered.
  void OpenCalendar(ShowCalendarPlacement placement, base::DateTime openMonth);
  /// After a win: the star flies from `corners` into the solved day. The host's windows close after this frame.
  void OpenCalendar(const StarViewportCorners& corners, ShowCalendarPlacement placement);

  float GetProgressForDay(base::DateTime date);
  bool IsAvailableDaysInCurrentMonth();
  int GetAvailableDays() const;
  int GetCompletedDaysForMonth(base::DateTime date) const;
  std::vector<base::DateTime> GetCompletedMonthsDates() const;
  std::map<base::DateTime, int> GetAllAvailableMonthsDates() const;
  void RestartLevelFromLoseScreen();
  void DisableAutorotation();
  void EnableAutorotation();
  void SetStatusBarStyle(core::StatusBarStyle style, bool isEnable);
  base::Ref<engine::Template> GetTabBarTemplate() const;
  void SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data);
  /// A named resource of the month's package; empty before `Initialize`.
  std::string GetResourceString(base::DateTime date, std::string_view assetName) const;
  std::optional<base::Bytes> GetResourceBytes(base::DateTime date, std::string_view assetName) const;
  /// The title of the day's level from its month's package, if it has one that reads.
  std::optional<std::string> LevelTitle(base::DateTime date) const;
  void ForceUpdateContentForMonth(base::DateTime date);
  static void ClearCacheManagerData(core::IDataProvider& dataProvider);
  void ShowTutorialWindowForDebug(int currentPage = 0);

  ShowCalendarPlacement ActualPlacement() const { return _actualPlacement; }
  const std::shared_ptr<DailyChallengeSoundController>& SoundController() const { return _soundController; }
  const DailyChallengeCommonData* Data() const;
  base::Ref<ui::WindowsManager> WindowsManager() const { return _windowsManager; }
  /// The calendar while it is the top window.
  base::Ref<ui::IWindowController> CalendarWindow() const { return _calendarWindow; }
  std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender() const;
  bool UseCustomImageForDays() const;
  base::DateTime LastRequestedLevelDate() const { return _lastRequestedLevelDate; }
  void SetLastRequestedLevelDate(base::DateTime date) { _lastRequestedLevelDate = date; }

  /// What the screens use, gathered once by `Initialize`; null before. The shell hands it to the banner and to the
  /// result screens, which it builds.
  const DailyChallengeServicesPtr& Services() const { return _services; }

  // The services one by one, for the host's tools and for tests.
  const std::shared_ptr<DailyChallengeDataController>& DataController() const { return _dataController; }
  const std::shared_ptr<DailyChallengeCalendarDataController>& CalendarDataController() const {
    return _calendarDataController;
  }
  const std::shared_ptr<DailyChallengeResourceManager>& ResourceManager() const { return _resourceManager; }
  const std::shared_ptr<DailyChallengeCacheManager>& CacheManager() const { return _cacheManager; }
  const std::shared_ptr<DailyChallengeCupsProvider>& CupsProvider() const { return _cupsProvider; }

 protected:
  void Update() override;

 private:
  void OpenCalendarWindow(ShowCalendarPlacement placement, std::optional<StarViewportCorners> corners,
                          bool closeProjectUiAfterFrame);
  void OnCalendarSubscribe();
  engine::Routine ShowTutorialAtFrameEnd();
  void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
  void OnCloseDailyUI();
  void OnLevelStarted(base::DateTime date, float progress, PlayClickSource source);
  void OnLevelProgress(base::DateTime date, float progress);
  void OnProgressChanged(const class DailyChallengeMonthData& month, base::DateTime monthDate);
  void OnCompletedMonth(base::DateTime monthDate);
  void OnZvrDownloaded(const std::string& monthKey);
  void OnShowChallengesAwardsRetry();

  base::Ref<ui::WindowsManager> _windowsManager;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeCalendarDataController> _calendarDataController;
  DailyChallengeInitializationData _initializationData;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  std::shared_ptr<DailyChallengeNotificationController> _notificationController;
  base::DateTime _today;
  ShowCalendarPlacement _actualPlacement = ShowCalendarPlacement::banner;
  base::Ref<ui::IBackButtonListener> _backButtonListener;
  std::shared_ptr<DailyChallengeBackendApi> _backendApi;
  std::shared_ptr<DailyChallengeZvrResourceManager> _zvrResourceManager;
  base::Ref<ui::IWindowController> _calendarWindow;
  std::shared_ptr<DailyChallengeAwardsManager> _awardsManager;
  std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
  DailyChallengeServicesPtr _services;
  base::DateTime _lastRequestedLevelDate;
  bool _isInitialized = false;
};

}  // namespace tessaly::daily_challenge
