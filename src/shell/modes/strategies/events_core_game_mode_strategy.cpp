#include "shell/modes/strategies/events_core_game_mode_strategy.h"

#include "shell/constants.h"

namespace tessaly::shell {

EventsCoreGameModeStrategy::EventsCoreGameModeStrategy(std::shared_ptr<IEventsCoreFacade> facade)
    : _facade(std::move(facade)), _appStateSender(_facade->AppStateSender()) {}

bool EventsCoreGameModeStrategy::KeepAndReportProgress(const GameDataPtr& gameData) {
  const auto own = std::dynamic_pointer_cast<EventsCoreGameData>(gameData);
  if (!own) return false;
  _playRequest = own->EventPlayRequest;
  _appStateSender->EventsLevelProgressChanged(_playRequest, Progress());
  return true;
}

void EventsCoreGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData) {
  if (KeepAndReportProgress(gameData)) _appStateSender->EventLevelStarted(_playRequest);
  BaseGameModeStrategy::OnLevelStarted(gameData);
}

void EventsCoreGameModeStrategy::OnLevelResultStored(const GameDataPtr& gameData) {
  if (KeepAndReportProgress(gameData)) _appStateSender->EventLevelCompleted(_playRequest, static_cast<int>(Time1s()));
  BaseGameModeStrategy::OnLevelResultStored(gameData);
}

void EventsCoreGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData) {
  if (KeepAndReportProgress(gameData)) _appStateSender->EventLevelLose(_playRequest, static_cast<int>(Time1s()));
  BaseGameModeStrategy::OnLevelFailed(gameData);
}

void EventsCoreGameModeStrategy::OnGameScreenBackClick(const GameDataPtr& gameData) {
  if (const auto own = std::dynamic_pointer_cast<EventsCoreGameData>(gameData))
    _appStateSender->EventsLevelProgressChanged(own->EventPlayRequest, Progress());
}

void EventsCoreGameModeStrategy::OpenMainScreen(ui::IWindowsManager& windows) {
  if (_playRequest && _facade->OpenEventScreen(_playRequest, Constants::ScreenId::WinScreen)) return;
  _playRequest = nullptr;
  BaseGameModeStrategy::OpenMainScreen(windows);
}

}  // namespace tessaly::shell
