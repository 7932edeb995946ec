#include "shell/features/events/events_core_adapters.h"

#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/scenes/scene_helper.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "shell/windows/win/win_screen_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

base::Ref<ui::IWindowsManager> EventsAdapterUi::GetWindowsManager() {
  return core::ProjectContext::GetInstance<ui::IWindowsManager>();
}

void EventsAdapterUi::OpenStartScreen() {
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu) {
    SceneHelper::LoadScene(ProjectScenes::Menu);
    return;
  }
  const auto windows = GetWindowsManager();
  if (!windows) return;
  const auto top = windows->GetTop();
  if (top && dynamic_cast<MainMenuWindowController*>(top.Get())) return;
  windows->Open<MainMenuWindowController>(false);
}

void EventsAdapterUi::ReturnToWinScreen() {
  if (const auto windows = GetWindowsManager()) windows->BackToSelectWindow<WinScreenController>();
}

LevelsCounter::LevelsCounter(std::shared_ptr<game::GameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {
  if (!_gameProfileManager) return;
  _gameProfileManager->CompletedLevelsCountChanged.Subscribe(
      this, [this](game::GameMode, int) { RecalculateCompletedLevels(); });
  RecalculateCompletedLevels();
}

void LevelsCounter::RecalculateCompletedLevels() {
  if (!_gameProfileManager) return;
  std::uint32_t count = 0;
  for (const game::GameMode mode : kAccountedGameModes) {
    count += static_cast<std::uint32_t>(std::max(0, _gameProfileManager->GetLevelsCompleted(mode)));
  }
  SetCompletedLevelsCount(count);
}

void LevelsCounter::SetCompletedLevelsCount(std::uint32_t count) {
  if (count == _completedLevelsCount) return;
  _completedLevelsCount = count;
  CompletedLevelsCountChanged.Raise(count);
}

EventsAdapterLevels::EventsAdapterLevels(std::shared_ptr<LevelsCounter> counter,
                                         std::shared_ptr<GameModeController> gameModeController)
    : _counter(std::move(counter)), _gameModeController(std::move(gameModeController)) {
  _counter->CompletedLevelsCountChanged.Subscribe(
      this, [this](std::uint32_t count) { CompletedLevelsCountChanged.Raise(count); });
}

void EventsAdapterLevels::RequestLevelStart(events::EventPlayRequestPtr request) {
  _eventPlayRequestCache = request;
  if (const auto gameModeController = _gameModeController.lock()) {
    gameModeController->RequestGameStart(
        std::make_shared<EventsCoreGameData>(game::GameMode::EventsCoreBase, std::move(request)), false);
  }
}

EventsAdapterTutorial::EventsAdapterTutorial(std::shared_ptr<game::GameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {
  if (_gameProfileManager) {
    _gameProfileManager->TutorialCompletionStateChanged.Subscribe(this, [this] { TutorialCompleted.Raise(); });
  }
}

bool EventsAdapterTutorial::IsTutorialCompleted() const {
  return _gameProfileManager && _gameProfileManager->MainTutorialCompleted();
}

}  // namespace tessaly::shell
