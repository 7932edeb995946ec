#include "shell/modes/strategies/live_ops_game_mode_strategy.h"

namespace tessaly::shell {

LiveOpsGameModeStrategy::LiveOpsGameModeStrategy(std::shared_ptr<ILiveOpsFacade> facade) : _facade(std::move(facade)) {}

bool LiveOpsGameModeStrategy::Keep(const GameDataPtr& gameData) {
  const auto own = std::dynamic_pointer_cast<LiveOpsGameData>(gameData);
  if (own) _gameData = own;
  return own != nullptr;
}

bool LiveOpsGameModeStrategy::LoadNewGame(const IGameData& gameData) {
  const auto* own = dynamic_cast<const LiveOpsGameData*>(&gameData);
  if (const auto board = own ? _facade->LevelBoard(own->LevelId) : std::nullopt) {
    StartMatch(*board, gameData);
    return true;
  }
  return BaseGameModeStrategy::LoadNewGame(gameData);
}

void LiveOpsGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData) {
  if (Keep(gameData)) _facade->AppStateSender()->OnLevelStarted(*_gameData);
  BaseGameModeStrategy::OnLevelStarted(gameData);
}

void LiveOpsGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData) {
  if (Keep(gameData)) _facade->AppStateSender()->OnLevelCompleted(*_gameData, Progress(), Time1s());
  BaseGameModeStrategy::OnLevelCompleted(gameData);
}

void LiveOpsGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData) {
  if (Keep(gameData)) _facade->AppStateSender()->OnLevelFailed(*_gameData, Progress(), Time1s());
  BaseGameModeStrategy::OnLevelFailed(gameData);
}

void LiveOpsGameModeStrategy::OnGameScreenBackClick(const GameDataPtr& gameData) {
  if (Keep(gameData)) _facade->AppStateSender()->OnLevelProgressChanged(*_gameData, Progress());
}

}  // namespace tessaly::shell
