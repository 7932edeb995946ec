/*
 * Carries a match from turn to turn until the win is announced, for the player and the bot alike.
 * Submit is the centre: it plays the deck, ends the turn, then either completes the game or passes
 * the turn on. The bot goes the same way, as its routine clicks cells on the board and then calls
 * Submit itself. The routines wait on locks in the shared _gameUiLocker, so the next step does not
 * begin while an animation or interstitial holds one. What the rest of the screen must know goes
 * out through raised events.
 */
#include "game_screen/match/game_manager.h"

#include <algorithm>
#include "core/di/project_context.h"
#include "engine/scene/node.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/board.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/window/game_window_components_provider.h"

namespace tessaly::game_screen {

namespace {

using game::GameUiLockType;
using game::GameConstants::Player1Id;
using game::GameConstants::Player2Id;
namespace Timing = game::GameConstants::Animations;

// Meant for refused words only. An empty deck is tested first, so the dictionary's result does not
// matter then.
TooltipType GetSumbitToolTip(const std::string& answer, game::DictionaryCheckResult result) {
  if (answer.empty()) return TooltipType::SumbitZeroLength;
  return result == game::DictionaryCheckResult::Existing ? TooltipType::SumbitExisting : TooltipType::SumbitNotWord;
}

/// Ends in the frame in which the last of the locks goes, so that no press slips in before what comes next.
template <std::same_as<GameUiLockType>... Locks>
engine::Routine WhileLocked(std::shared_ptr<game::GameUiLocker> locker, Locks... locks) {
  while ((locker->IsLockActive(locks) || ...)) co_await engine::EndOfFrame();
}

}  // namespace

// While a tutorial step is due the bot is not started here; OnTutorialDone does that later.
void GameManager::StartGame() {
  if (CheckForTutorialStep()) {
    StartRoutine(ShowTutorialStep());
  } else {
    TryStartGameForBot();
  }
}

void GameManager::Submit() {
  if (IsGameCompleted()) return;
  // The bot's word skips AcceptPlayerWord, and with it the tutorial, the tooltip and the count of
  // submits.
  if (!IsBot() && !AcceptPlayerWord(_view->AnswerView().CurrentWord())) return;

  const game::MoveResult move = PlayDeck();
  ShuffleButtonStatusChanged.Raise(ShuffleButtonMode::Shuffle);
  // Must follow PlayDeck, which uses IsBot() for the side that made the move. PassTurn uses it for
  // the side that comes next.
  _match->EndTurn();
  _view->DefinitionView().UpdateAfterSubmit(_match->Round(), _match->ActivePlayer());
  if (move.IsGameCompleted) {
    SubmitButtonStatusChanged.Raise(false, true, false);
    CompleteGame(move.Player1Score, move.Player2Score);
  } else {
    PassTurn();
  }
}

bool GameManager::AcceptPlayerWord(const std::string& word) {
  if (_canUseTutorial) _tutorial->Submit();
  const game::DictionaryCheckResult result = _match->Dictionary().IsAnswerValid(word);
  // A refused word leaves the deck and the turn as they are, so the player can change it and press
  // again.
  if (result != game::DictionaryCheckResult::Valid) {
    _view->Tooltip().Show(GetSumbitToolTip(word, result), _view->SumbitBtnTooltipTransform().WorldPosition());
    return false;
  }
  // Raised before it is sent, so the event carries a total that includes this word.
  _gameProfileManager->SetSubmits(_gameProfileManager->Submits() + 1);
  _analyticsManager->MarketingAnalytics().SentWord(_gameProfileManager->Submits());
  return true;
}

game::MoveResult GameManager::PlayDeck() {
  AnswerView& answerView = _view->AnswerView();
  const game::Tiles tiles = StatesOf(answerView.AnswerCells());
  const int letters = answerView.LettersCount();

  const auto dragged = std::ranges::count_if(answerView.AnswerCells(), [](const auto& cell) {
    return cell->InputHandler().LastInputType() == CellInputType::Drag;
  });
  const auto record = core::ProjectContext::GetInstance<game::MatchProfileManager>()->MatchProfileData();
  // Sent before Play, so that the analytics see the match as it stood when the move was made.
  _analyticsManager->GameAnalytics().SendGameMove(
      {AnswerAnalyticsData(*_match, tiles, static_cast<int>(dragged)), _level, *record});

  game::MoveResult move = _match->Play(tiles);
  const CountersView& counters = _view->CountersView();
  answerView.Submit(move, {counters.GetMainCounterRect(Player1Id), counters.GetMainCounterRect(Player2Id)});
  // Reads the scores out of the match, so it has to come after Play.
  FinalizeCounterForPlayers(true, letters);
  if (move.IsGameCompleted) PlayCountersViewWinAnimation(move);
  _view->Board().SubmitLetterReveal(move.Reveals, letters);
  return move;
}

void GameManager::FinalizeCounterForPlayers(bool isAnimated, int answerLetterCounts) {
  for (const game::PlayerId player : {Player1Id, Player2Id}) {
    _view->CountersView().SetCounter(player, _match->Scores().GetScoreForPlayer(player), isAnimated,
                                     answerLetterCounts);
    _view->CountersView().HideExtraPointsNow(player);
  }
}

void GameManager::PlayCountersViewWinAnimation(const game::MoveResult& move) {
  std::pair scores{move.Player1Score, move.Player2Score};
  // Whoever leaves the other side without a word gets a full bar, whatever the scores.
  constexpr int kFullBar = 100;
  if (_match->NewFeaturesEnabled() && _match->Goal().WinCondition() == game::WinCondition::DefaultConstantCaptured &&
      !_match->PossibleWords().HasWords()) {
    // At 14 to 17, a last move by the player shows 100 to 0, and one by the bot 0 to 100.
    scores = IsBot() ? std::pair{0, kFullBar} : std::pair{kFullBar, 0};
  }
  _view->CountersView().PlayFinishAnimation(scores.first, scores.second, true, static_cast<int>(move.Captures.size()));
}

void GameManager::PassTurn() {
  // Sets the lock for the bot and clears it for the player, so this is where the player gets
  // control back.
  _gameUiLocker->SetBlocker(GameUiLockType::Bot, IsBot());
  if (IsBot()) SecondaryButtonsInteractivityChanged.Raise(false, false);
  SubmitButtonStatusChanged.Raise(!IsBot(), true, false);
  DataChanged.Raise(ToDto());
  StartRoutine(StartNextTurn());
}

engine::Routine GameManager::StartNextTurn() {
  co_await WhileLocked(_gameUiLocker, GameUiLockType::BoardAnimation);
  // Set only after the board has come to rest. For the bot's turn PassTurn has already switched
  // both off.
  SecondaryButtonsInteractivityChanged.Raise(IsHintEnabled(), IsShuffleEnabled());
  _view->CountersView().SetActiveCounter(_match->ActivePlayer());
  if (IsBot()) {
    // Comes before the bot starts, because PlayBotTurn waits for the GameInterstitial lock.
    GameInterstitialTrigger.Raise(_match->Round());
    TryStartGameForBot();
  } else if (CheckForTutorialStep()) {
    _tutorial->Show(_match->Round());
  }
}

void GameManager::TryStartGameForBot() {
  // Several paths lead here, so a call out of turn, after the end or during a running bot turn
  // does nothing.
  if (!IsBot() || IsGameCompleted() || _botTurn.IsRunning()) return;
  // StartGame and OnTutorialDone get here without PassTurn, so the lock is set here too.
  _gameUiLocker->SetBlocker(GameUiLockType::Bot, true);
  _botTurn = StartRoutine(PlayBotTurn());
}

engine::Routine GameManager::PlayBotTurn() {
  co_await WhileLocked(_gameUiLocker, GameUiLockType::BoardAnimation, GameUiLockType::GameInterstitial,
                       GameUiLockType::FullBoardAnimation);
  co_await engine::Seconds(Timing::BotPlayDelay);

  const std::optional<game::BotAnswer> answer = _match->ChooseBotAnswer(_isTutorialLevel);
  if (!answer) {
    ResignForBot();
    co_return;
  }
  const CellList cells = _view->Board().CellsOf(answer->Cells);
  for (const auto& cell : cells) {
    // One tile at a time: the next click waits until no fly lock is active.
    OnCellClicked(*cell);
    while (_gameUiLocker->AnyFlyLockActive()) co_await engine::NextFrame();
  }
  co_await engine::Seconds(Timing::BotDelayBeforeSubmit);
  Submit();
}

void GameManager::ResignForBot() {
  _match->Resign();
  const auto shownScore = [this](game::PlayerId player) {
    // The side that resigns is shown with 0, the other with its real score. At 20 to 15 with
    // player 2 active, the result is 20 to 0.
    return player == _match->ActivePlayer() ? 0 : _match->Scores().GetScoreForPlayer(player);
  };
  CompleteGame(shownScore(Player1Id), shownScore(Player2Id));
}

void GameManager::CompleteGame(int player1Score, int player2Score) {
  // Locked before the event, so its listeners already find the lock set. Win itself follows later,
  // from AnnounceEnd.
  _gameUiLocker->SetBlocker(GameUiLockType::Win, true);
  GameCompleted.Raise(GetWinScreenGameInfo(player1Score, player2Score));
  StartRoutine(AnnounceEnd());
}

WinScreenGameInfo GameManager::GetWinScreenGameInfo(int player1Score, int player2Score) const {
  // The match must be decided by now, as the optional is read without a check. Win and Lose are
  // told from player 1's side.
  const game::PlayerId winner = *_match->Winner();
  if (winner == game::kNobody) return {player1Score, player2Score, _level, WinStatus::Tie};
  return {player1Score, player2Score, _level, winner == Player1Id ? WinStatus::Win : WinStatus::Lose};
}

engine::Routine GameManager::AnnounceEnd() {
  co_await WhileLocked(_gameUiLocker, GameUiLockType::BoardAnimation, GameUiLockType::NoMoreMoves);
  // The delay counts from the moment both locks are gone, not from the last move.
  co_await engine::Seconds(Timing::WinDelay);
  Win.Raise();
}

bool GameManager::CheckForTutorialStep() const {
  return _canUseTutorial && _tutorial->IsPlayerTutorialRound(_match->Round());
}

engine::Routine GameManager::ShowTutorialStep() {
  co_await WhileLocked(_gameUiLocker, GameUiLockType::GameInterstitial, GameUiLockType::FullBoardAnimation);
  // The round is read after the wait, when the step is about to appear.
  _tutorial->Show(_match->Round());
}

void GameManager::OnTutorialDone() {
  _tutorial->TutorialDone.Unsubscribe(this, &GameManager::OnTutorialDone);
  // From here on neither Submit nor CheckForTutorialStep touches the tutorial. The bot's turn that
  // StartGame held back can then begin.
  _canUseTutorial = false;
  TryStartGameForBot();
}

}  // namespace tessaly::game_screen
