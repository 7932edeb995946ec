/*
 * Ties one match to its window. `Init` builds the locker and the match first, because the views
 * set up after them are given parts of both. A tap travels from the tile through the context's
 * callbacks to the answer view, whose `DeckedCellsChanged` comes back to `OnDeckCellsChanged`;
 * there the word is priced and checked, and the counters, buttons and definition follow. Shuffles
 * and swaps change the board first and then raise `DataChanged` with a fresh copy of the match.
 * Simple questions about the match are passed straight on to it.
 */
#include "game_screen/match/game_manager.h"

#include "core/di/project_context.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/drag/drag_area.h"
#include "game_screen/host/game_data.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_config.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/window/game_window_components_provider.h"

namespace tessaly::game_screen {

using core::ProjectContext;

void GameManager::Describe(base::Fields& fields) {
  fields.Required("gameConfig", _gameConfig);
}

void GameManager::Init(GameWindowComponentsProvider& componentsProvider, const IGameData& gameData,
                       base::Ref<IGameWindowView> gameWindowView) {
  _view = &componentsProvider;
  _gameUiLocker = std::make_shared<game::GameUiLocker>();
  _gameProfileManager = ProjectContext::GetInstance<game::GameProfileManager>();
  _analyticsManager = ProjectContext::GetInstance<AnalyticsManager>();
  _level = _gameProfileManager->GetUserDisplayLevel(gameData.GameMode);
  // Null for any other kind of game data, which therefore is not a tutorial level.
  const auto* ladderLevel = dynamic_cast<const DefaultGameData*>(&gameData);
  _isTutorialLevel = ladderLevel && ladderLevel->IsTutorial;

  auto activePlayerProvider = ProjectContext::GetInstance<game::ActivePlayerProvider>();
  _match = std::make_shared<game::Match>(*_gameConfig->CellConfig, activePlayerProvider);
  _view->Init(_match->Goal().WinCondition());
  _view->Tooltip().Init(_analyticsManager);

  AnswerView& answerView = _view->AnswerView();
  answerView.Init(_gameConfig->AnswerConfig);
  answerView.DeckedCellsChanged.Subscribe(this, &GameManager::OnDeckCellsChanged);

  Board& board = _view->Board();
  // The context reads the locker, the profile manager and the match, so all three must exist by
  // now.
  board.Init(_match, MakeCellContext(activePlayerProvider), answerView, std::move(gameWindowView));
  board.Fitted.Subscribe(&_view->CountersView(), &CountersView::SetFinalParentHeight);
  engine::System<engine::Scenes>().Unloading.Subscribe(this, &GameManager::PoolRelease);

  _view->DefinitionView().Init(_match->Dictionary());
  // The match may be a continued one, so the view starts from its present round and player.
  _view->DefinitionView().UpdateAfterSubmit(_match->Round(), _match->ActivePlayer());
  _view->DragArea().Init(
      {&board, &answerView, &_view->RootCanvas().GetNode(), &_view->Deck(), &_view->BoardDeckAdaptiveSpace()});
  _view->DragArea().CellPositionReplaced.Subscribe(this, &GameManager::OnCellPositionReplaced);

  InitTutorial();
  _view->CountersView().Init(ProjectContext::GetInstance<game::MatchProfileManager>(), board, _match->PossibleWords());
  FinalizeCounterForPlayers(false, 0);
}

CellContext GameManager::MakeCellContext(std::shared_ptr<game::ActivePlayerProvider> activePlayerProvider) {
  const auto onDragEnded = [this](Cell& cell) { _view->DragArea().OnCellDragEnded(cell, _view->Board().Cells()); };
  // The entries of `Components` go by position and must keep the field order of
  // `GameManagerComponents`. The three flags at the end are read once, here: a later change in the
  // profile does not reach tiles that were given this context.
  return {.Callbacks = {.OnCellClicked = base::Guard(this, &GameManager::OnCellClicked),
                        .OnCellDragStarted = base::Guard(&_view->DragArea(), &DragArea::OnCellDragStarted),
                        .OnCellDragEnded = base::Guard(this, onDragEnded),
                        .CheckAllowInteraction = base::Guard(this, &GameManager::OnCheckAllowCellInteraction)},
          .Components = {_gameUiLocker, &_view->AnimationArea(), ProjectContext::GetInstance<GamePool>()},
          .Config = _gameConfig,
          .ActivePlayerProvider = std::move(activePlayerProvider),
          .IsPointsEnabled = _match->IsPointsEnabled(),
          .ExtraPointsShown = _gameProfileManager->ExtraPointsAnimationShown(),
          .NewFeaturesEnabled = _match->NewFeaturesEnabled()};
}

void GameManager::InitTutorial() {
  _tutorial = _view->Tutorial();
  // `_canUseTutorial` stands for both conditions, that the window has a tutorial and that it is
  // usable here. Later code tests the flag before it touches `_tutorial`, which may be empty.
  _canUseTutorial = _tutorial && _tutorial->IsUsable(_isTutorialLevel);
  if (!_canUseTutorial) return;
  _tutorial->Init(_analyticsManager, _gameProfileManager, _isTutorialLevel, *_view, _match->Goal());
  _tutorial->TutorialDone.Subscribe(this, &GameManager::OnTutorialDone);
}

void GameManager::PoolRelease() {
  // Before the tiles go back, so that no routine of this component, such as a bot's turn, goes on
  // to work with released tiles.
  StopAllRoutines();
  // There is no view if `Init` has not run.
  if (_view) _view->Board().PoolRelease();
}

bool GameManager::Hint() {
  const std::optional<game::BotAnswer> answer = _match->Hint();
  if (!answer) return false;
  // The match answers in game tiles, and the board finds the pictures that the deck needs.
  _view->AnswerView().OnHint(_view->Board().CellsOf(answer->Cells));
  // The hint button goes off while a hint has been placed; the shuffle button keeps its usual
  // rule.
  SecondaryButtonsInteractivityChanged.Raise(false, IsShuffleEnabled());
  return true;
}

void GameManager::Shuffle() {
  _view->Board().Shuffle();
  DataChanged.Raise(ToDto());
}

void GameManager::Recall() {
  _view->AnswerView().Recall();
}

void GameManager::OnCellClicked(Cell& cell) {
  if (!cell.CanBeUsed()) return;
  AnswerView& answerView = _view->AnswerView();
  // A tap toggles the tile: one in the deck goes back, another is added if there is room. The
  // bot's tiles are added without asking whether the deck is full. A locked tile has already
  // returned above, so it does not advance the tutorial either.
  if (cell.IsSelected()) {
    answerView.RemoveCell(cell);
  } else if (IsBot() || !answerView.IsFull()) {
    answerView.AddCell(cell);
  }
  if (_canUseTutorial) _tutorial->Step(cell);
}

void GameManager::OnCheckAllowCellInteraction(Cell& cell) {
  // A tile that is already in the deck stays usable when the deck is full; otherwise the player
  // could not take a letter out again by touching it.
  const bool isAllowed = cell.IsSelected() || !_view->AnswerView().IsFull();
  cell.InputHandler().SetAllowInteraction(isAllowed);
  if (!isAllowed) _view->Tooltip().Show(TooltipType::Tile_Full, cell.TooltipPosition());
}

void GameManager::OnCellPositionReplaced(Cell& draggedCell, Cell& cellToReplace) {
  _view->Board().OnCellPositionReplaced(draggedCell, cellToReplace);
  // After the swap, so that the copy holds the new order.
  DataChanged.Raise(ToDto());
}

void GameManager::OnDeckCellsChanged(const CellList& answerCells, const std::string& currentAnswer) {
  const game::PlayerId player = _match->ActivePlayer();
  const game::ScoreChange change = _match->PreviewScore(StatesOf(answerCells));
  CountersView& counters = _view->CountersView();
  // The gain is shown before the dictionary is asked, so letters that do not yet form a word also
  // show their points.
  counters.SetExtraPointsCounter(player, change.Gain, false);
  if (!_match->NewFeaturesEnabled()) counters.SetExtraPointsCounter(OpponentPlayerId(), change.OpponentLoss, true);
  // The rest concerns the player's own buttons, glow and definition, which the bot's letters must
  // not change.
  if (IsBot()) return;

  const game::DictionaryCheckResult result = _match->Dictionary().IsAnswerValid(currentAnswer);
  const bool isValid = result == game::DictionaryCheckResult::Valid;
  // The goal is tested against the score as it would be after the move: 40 points and a gain of 12
  // are judged as 52. An invalid word does not glow, whatever its gain.
  const bool wouldWin = isValid && _match->Goal().IsWinGlow(_match->Scores().GetScoreForPlayer(player) + change.Gain);
  ShuffleButtonStatusChanged.Raise(ShuffleButtonMode());
  counters.SetProgressGlow(player, wouldWin);
  // The button stays interactable for an invalid word and is merely greyed out, so that `Submit`
  // can still tell the player why the word is refused.
  SubmitButtonStatusChanged.Raise(true, !isValid, wouldWin);
  _view->DefinitionView().UpdateDuringPlay(_match->Round(), player, currentAnswer, result);
}

game::MatchProfileData GameManager::ToDto() const {
  return _match->ToDto();
}

const game::DictionaryManager& GameManager::DictionaryManager() const {
  return _match->Dictionary();
}

bool GameManager::IsBot() const {
  return _match->IsBot();
}

game::PlayerId GameManager::OpponentPlayerId() const {
  return _match->OpponentPlayerId();
}

bool GameManager::IsGameCompleted() const {
  return _match->IsGameCompleted();
}

bool GameManager::IsHintEnabled() const {
  return _match->IsHintEnabled();
}

ShuffleButtonMode GameManager::ShuffleButtonMode() const {
  // The one button serves both purposes: the first letter in the deck turns it to recall, and an
  // empty deck turns it back.
  return _view->AnswerView().LettersCount() > 0 ? ShuffleButtonMode::Recall : ShuffleButtonMode::Shuffle;
}

bool GameManager::IsSingleTooltipTutorialActive() const {
  // The flag comes first, as it guards against an empty `_tutorial`.
  return _canUseTutorial && _tutorial->IsSingleTooltip();
}

}  // namespace tessaly::game_screen
