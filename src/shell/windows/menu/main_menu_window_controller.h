#pragma once

#include <memory>

#include "shell/windows/menu/main_menu_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::game_screen {
class AnalyticsManager;
class TessalyLocalizationController;
}  // namespace tessaly::game_screen

namespace tessaly::shell {

class AwardsInitializer;
class GameModeController;
class IDailyChallengeFacade;
class PopUpsProvidersController;
class SoundManager;
class SupportBadge;

/// The first window of the Menu scene: the ways into the next level, to settings, to the awards and to the features.
class MainMenuWindowController : public ui::AbstractWindowController<MainMenuWindowView> {
 public:
  MainMenuWindowController();

  std::string ScreenId() const override;

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnUnload() override;

 private:
  void CreatePopUpProviders();
  void UpdateTexts();
  void ConfigureTabBarView();
  void ConfigureAwardsButtonView();
  void UpdateAwardsCounter();

  void OnNewGame();
  void OnContinue();
  void OnRestartGame();
  void OnSettings();
  void OnAwards();
  void OnNavBarClick(ui::TabBarButtonType button);
  void PlayButtonClickSound();
  void CloseProjectUi();

  std::shared_ptr<GameModeController> _gameModeController;
  std::shared_ptr<IDailyChallengeFacade> _dailyChallengeFacade;
  std::shared_ptr<AwardsInitializer> _awardsInitializer;
  std::shared_ptr<SoundManager> _soundManager;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;
  std::shared_ptr<game_screen::TessalyLocalizationController> _localizationController;

  std::shared_ptr<SupportBadge> _supportBadge;
  std::shared_ptr<PopUpsProvidersController> _popUpsProvidersController;
  /// The calendar opens once the menu has hidden.
  bool _openCalendarRequested = false;
  /// From `OnShow` until the next `OnHide`: a hide that ends after the menu was shown again leaves its tab bar alone.
  bool _isShown = false;
};

}  // namespace tessaly::shell
