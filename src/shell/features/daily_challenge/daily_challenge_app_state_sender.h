#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/object.h"
#include "base/ref.h"
#include "daily_challenge/daily_challenge_host.h"
#include "shell/features/i_daily_level_sender.h"

namespace tessaly::core {
class IDataProvider;
}
namespace tessaly::daily_challenge {
class DailyChallengeController;
}
namespace tessaly::game_screen {
class IGameModeController;
}
namespace tessaly::platform {
class IZorAppController;
class IZorZendesk;
}  // namespace tessaly::platform
namespace tessaly::game {
class UserProfileManager;
}

namespace tessaly::shell {

class DcPopUpProvider;
class SoundManager;
class StatusBarController;

/// What the sender needs of the shell. The sound manager and the status bar may be missing in tests.
struct DailyAppStateServices {
  std::shared_ptr<platform::IZorZendesk> ZorZendesk;
  std::shared_ptr<platform::IZorAppController> ZorAppController;
  std::shared_ptr<game_screen::IGameModeController> GameModeController;
  std::shared_ptr<game::UserProfileManager> UserProfileManager;
  std::shared_ptr<shell::SoundManager> SoundManager;
  std::shared_ptr<shell::StatusBarController> StatusBarController;
  /// Where the day of the saved daily match is kept.
  std::shared_ptr<core::IDataProvider> DataProvider;
};

/// The shell's side of a daily level: it starts the day's level with the title from the month's package, shows the
/// module's error popups, and passes the level's reports back to the module.
class DailyChallengeAppStateSender final : public base::Object,
                                           public daily_challenge::IDailyChallengeAppStateSender,
                                           public IDailyLevelSender {
 public:
  /// The stored key of the day that the saved daily match was started for.
  static constexpr const char* kSavedMatchDayKey = "DailyChallenge_SavedMatchDay";

  explicit DailyChallengeAppStateSender(DailyAppStateServices services);

  /// Set once the module's controller exists.
  void SetController(base::Ref<daily_challenge::DailyChallengeController> controller) {
    _controller = std::move(controller);
  }
  std::shared_ptr<DcPopUpProvider> PopUpProvider;

  /// The title of a day's level as its month's package gives it, or, when it has none, "Dc level D.M.YYYY".
  static std::string LevelTitle(base::DateTime date, const std::optional<std::string>& title);

  // The module's side.
  int SessionNumber() const override;
  bool IsSound() const override;
  std::string UserLevel() const override { return {}; }
  std::string LevelId() const override { return {}; }
  void RequestLevelStart(base::DateTime date, float progress, Source source, bool isLocal) override;
  void RequestLevelStartError(base::DateTime date, const ui::ZorPopupData& popupData,
                              std::shared_ptr<core::IFallbackData> data, ui::IWindowsManager& windowsManager) override;
  void SetStatusBarState(core::StatusBarStyle style, bool isEnable) override;
  void OnTabBarClick(ui::TabBarButtonType type) override;
  void OnBackEscape() override;
  void OnMonthProgressChanged(base::DateTime /*monthDate*/, int /*completedDays*/) override {}
  void OnCompletedMonth(base::DateTime /*monthDate*/) override {}
  std::vector<ui::TabBarButtonType> GetTabBarButtons() override;
  void CloseProjectUI() override;
  void ShowLoadingScreen(base::Action onLoadingScreenClosed) override;
  void CloseLoadingScreen() override;

  // The shell's side.
  base::DateTime CurrentDate() const override { return _currentDate; }
  Source PlayClickSource() const override { return _playClickSource; }
  void OnLevelStarted(base::DateTime date, float progress, Source source) override;
  void OnLevelProgressChanged(base::DateTime date, float progress) override;
  void OnLevelCompleted(base::DateTime date, float progress) override;
  void OnLevelFailed(base::DateTime date, float progress) override;
  void OnCloseDailyUI() { CloseDailyUI.Raise(); }

 private:
  void PlayClick() const;
  void OpenMenu();

  DailyAppStateServices _services;
  /// Weak: the modes hold the daily strategy, which holds the facade, which holds this.
  std::weak_ptr<game_screen::IGameModeController> _gameModes;
  base::Ref<daily_challenge::DailyChallengeController> _controller;
  base::DateTime _currentDate;
  Source _playClickSource = Source::banner;
};

}  // namespace tessaly::shell
