/*
 * Gives the events framework its access to the shell's windows, levels and tutorial state. The UI
 * adapter moves between the main menu and the win screen, the levels adapter starts requested
 * levels and passes on the completed count, and the tutorial adapter reports completion. The last
 * two repeat the shell's events as their own, so the framework listens to the adapters alone.
 */
#include "shell/features/events/events_core_adapters.h"

#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/scenes/scene_helper.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "shell/windows/win/win_screen_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

base::Ref<ui::IWindowsManager> EventsAdapterUi::GetWindowsManager() {
  // Looked up on each call and given the catalog again, since a different manager may be bound by
  // then.
  base::Ref<ui::IWindowsManager> windows = core::ProjectContext::GetInstance<ui::IWindowsManager>();
  // Adding a catalog that the manager holds already changes nothing.
  if (windows && _sceneSettings) windows->AddUiSceneSettings(_sceneSettings);
  return windows;
}

void EventsAdapterUi::OpenStartScreen() {
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu) {
    // The player asked for the main menu, where the Menu scene would otherwise bring back the screen of the event
    // whose level was played last.
    if (const auto modes = core::ProjectContext::TryGetInstance<GameModeController>()) modes->ForgetReturnScreen();
    // Loading the scene brings up the menu by itself, so no window is opened from here.
    SceneHelper::LoadScene(ProjectScenes::Menu);
    return;
  }
  const auto windows = GetWindowsManager();
  if (!windows) return;
  const auto top = windows->GetTop();
  // With the main menu already on top, opening it again would stack a second one.
  if (top && dynamic_cast<MainMenuWindowController*>(top.Get())) return;
  windows->Open<MainMenuWindowController>(false);
}

void EventsAdapterUi::ReturnToWinScreen() {
  // Goes back to a win screen opened earlier instead of opening a new one.
  if (const auto windows = GetWindowsManager()) windows->BackToSelectWindow<WinScreenController>();
}

EventsAdapterLevels::EventsAdapterLevels(std::shared_ptr<ILevelsCounter> counter,
                                         std::shared_ptr<ISegmentationResolver> segmentationResolver,
                                         std::shared_ptr<ILevelStartRequestHandler> startRequestHandler)
    : _counter(std::move(counter)),
      _segmentationResolver(std::move(segmentationResolver)),
      _startRequestHandler(std::move(startRequestHandler)) {
  // The counter is used without a check, so it must not be null; the profile manager below may be.
  _counter->CompletedLevelsCountChanged.Subscribe(
      this, [this](std::uint32_t count) { CompletedLevelsCountChanged.Raise(count); });
}

void EventsAdapterLevels::RequestLevelStart(events::EventPlayRequestPtr request) {
  // Stored before the handler runs, so code reached from the start already sees this request. The
  // copy has to come before the move on the next line.
  _eventPlayRequestCache = request;
  _startRequestHandler->HandleEventPlayRequest(std::move(request));
}

EventsAdapterTutorial::EventsAdapterTutorial(std::shared_ptr<game::GameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {
  // Without a profile manager the event is never raised.
  if (_gameProfileManager) {
    _gameProfileManager->TutorialCompletionStateChanged.Subscribe(this, [this] { TutorialCompleted.Raise(); });
  }
}

bool EventsAdapterTutorial::IsTutorialCompleted() const {
  // No manager counts as not completed.
  return _gameProfileManager && _gameProfileManager->MainTutorialCompleted();
}

}  // namespace tessaly::shell
