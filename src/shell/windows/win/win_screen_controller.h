#pragma once

#include <memory>

#include "shell/windows/win/win_screen_settings.h"
#include "shell/windows/win/win_screen_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::game_screen {
class AnalyticsManager;
}

namespace tessaly::shell {

class GameModeController;
class IEventsCoreFacade;
class ITournamentsFacade;
class PopUpsProvidersController;
class SoundManager;
class WinScreenWidgetsProvider;

/// The result of a level, whether it was won, lost or tied, with the ways on to the next level and to the menu.
class WinScreenController final : public ui::AbstractWindowController<WinScreenView>,
                                  public ui::IOpen<WinScreenSettings> {
 public:
  WinScreenController();

  std::string ScreenId() const override { return _screenId; }
  void Open(WinScreenSettings settings) override;

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;

  /// Starts the level that the button names; with none left, leads on as `ToModesScreen`.
  void NextLevel();
  void Main();
  /// The Menu scene, which opens the screen that the mode returns to: a feature's own, or the main menu.
  void ToModesScreen();

  WidgetAdapters GetWidgetAdapters() const;
  /// Empty when the tournaments have no widget for this level.
  std::shared_ptr<IWinScreenWidgetAdapter> CreateTournamentsWidgetAdapter() const;

  std::shared_ptr<GameModeController> _gameModeController;
  std::shared_ptr<WinScreenWidgetsProvider> _widgetsProvider;
  std::shared_ptr<ITournamentsFacade> _tournamentsFacade;
  std::shared_ptr<IEventsCoreFacade> _eventsCoreFacade;
  std::shared_ptr<SoundManager> _soundManager;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;

  WinScreenSettings _settings;
  std::string _screenId;
  std::shared_ptr<PopUpsProvidersController> _popUpsProvidersController;
};

}  // namespace tessaly::shell
