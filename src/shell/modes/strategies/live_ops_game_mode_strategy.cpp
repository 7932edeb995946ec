/*
 * Plays levels whose boards, numbers and order come from the facade, falling back to the ladder's
 * match when it gives no board. The handlers for a level's start, end and back click keep the game
 * data first and then report it to the facade's sender. A match on a level's own board is stored
 * with that level's key, which later helps to decide whether the match may be continued.
 */
#include "shell/modes/strategies/live_ops_game_mode_strategy.h"

#include "shell/scenes/scene_helper.h"

namespace tessaly::shell {

LiveOpsGameModeStrategy::LiveOpsGameModeStrategy(std::shared_ptr<ILiveOpsFacade> facade) : _facade(std::move(facade)) {}

// Data of another kind leaves the earlier `_gameData` in place, so callers dereference that member
// only after true.
bool LiveOpsGameModeStrategy::Keep(const GameDataPtr& gameData) {
  const auto own = std::dynamic_pointer_cast<LiveOpsGameData>(gameData);
  if (own) _gameData = own;
  return own != nullptr;
}

bool LiveOpsGameModeStrategy::LoadNewGame(const IGameData& gameData) {
  const auto* own = dynamic_cast<const LiveOpsGameData*>(&gameData);
  if (const auto board = own ? _facade->LevelBoard(own->LevelId) : std::nullopt) {
    // `own` cannot be null here, since a board is looked up only when the cast has succeeded.
    StartMatch(*board, gameData, _facade->MatchLevelKey(own->LevelId));
    return true;
  }
  return BaseGameModeStrategy::LoadNewGame(gameData);
}

bool LiveOpsGameModeStrategy::ContinuesStoredMatch(const IGameData& gameData) const {
  const auto* own = dynamic_cast<const LiveOpsGameData*>(&gameData);
  const auto board = own ? _facade->LevelBoard(own->LevelId) : std::nullopt;
  // A level without a board of its own plays the ladder's match, so whichever match is stored goes
  // on.
  if (!board) return true;
  // A match begun before each week's event had boards of its own is noted by its level alone, and goes on as it did.
  if (const auto level = StoredMatchLevel(gameData.GameMode)) {
    return *level == _facade->MatchLevelKey(own->LevelId) || *level == own->LevelId;
  }
  // Stored without its level beside it: the board tells.
  return IsStoredBoard(*board);
}

int LiveOpsGameModeStrategy::LevelNumber(const IGameData& gameData, const Result& result) const {
  const auto* own = dynamic_cast<const LiveOpsGameData*>(&gameData);
  // The result's own level number stands in when the facade has none for this level.
  return own ? _facade->LevelNumber(own->LevelId).value_or(result.Level) : result.Level;
}

std::optional<BaseGameModeStrategy::LevelOffer> LiveOpsGameModeStrategy::OfferedLevel(const GameDataPtr& gameData,
                                                                                      const Result& result) const {
  const auto* own = dynamic_cast<const LiveOpsGameData*>(gameData.get());
  // The facade is told only whether the level was won, so a loss and a tie lead to the same offer.
  // A number exists only if `next` does, which makes the later `*next` valid.
  const auto next = own ? _facade->LevelToPlayAfter(own->LevelId, result.IsWin()) : std::nullopt;
  const auto number = next ? _facade->LevelNumber(*next) : std::nullopt;
  if (!number) return std::nullopt;
  // The id is copied and the facade shared, so the button does not need this strategy. If the
  // level cannot be started by then, the Menu scene opens instead.
  return LevelOffer{*number, [facade = _facade, id = *next] {
                      if (!facade->PlayLevel(id)) SceneHelper::LoadScene(ProjectScenes::Menu);
                    }};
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
