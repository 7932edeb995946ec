#pragma once

#include <string>

#include "game/saving/match_profile_data.h"
#include "game_screen/controls/shuffle_button_mode.h"
#include "game_screen/match/cell.h"

namespace tessaly::game {
class DictionaryManager;
class GameProfileManager;
class Match;
struct MoveResult;
}  // namespace tessaly::game

namespace tessaly::game_screen {

class AnalyticsManager;
class GameWindowComponentsProvider;
class IGameData;
class IGameWindowView;
class Tutorial;
struct WinScreenGameInfo;

/// Plays one `game::Match` on screen: turns taps into words, acts out each move, and takes the bot's turns. It writes
/// no file itself; its window saves each `DataChanged`.
///
/// The order of calls is `Init`, the subscriptions, `StartGame`, anything else, and `PoolRelease`.
class GameManager final : public engine::Component {
 public:
  /// After a shuffle, a swap, and each move but the last.
  base::Event<const game::MatchProfileData&> DataChanged;
  /// Interactable, greyed out, glowing.
  base::Event<bool, bool, bool> SubmitButtonStatusChanged;
  /// Whether the hint and the shuffle button are enabled.
  base::Event<bool, bool> SecondaryButtonsInteractivityChanged;
  base::Event<game_screen::ShuffleButtonMode> ShuffleButtonStatusChanged;
  /// As soon as the result is known. A handler may delete the stored match.
  base::Event<const WinScreenGameInfo&> GameCompleted;
  /// After the closing animations, whoever won.
  base::Event<> Win;
  /// With the round, before each turn of the bot that follows a move.
  base::Event<int> GameInterstitialTrigger;

  void Describe(base::Fields& fields) override;

  /// Continues the active record of `MatchProfileManager`.
  void Init(GameWindowComponentsProvider& componentsProvider, const IGameData& gameData,
            base::Ref<IGameWindowView> gameWindowView);
  void StartGame();
  /// Gives the tiles back to the pool. It runs by itself when the scene is about to go; call it before destroying the
  /// window in any other way.
  void PoolRelease();

  /// Plays the word in the deck, or tells the player why it cannot be played.
  void Submit();
  /// Fills the deck with a word. False, and nothing changes, when there is none.
  bool Hint();
  void Shuffle();
  void Recall();

  game::MatchProfileData ToDto() const;
  const game::Match& Match() const { return *_match; }
  const game::DictionaryManager& DictionaryManager() const;
  const std::shared_ptr<game::GameUiLocker>& GameUiLocker() const { return _gameUiLocker; }

  bool IsBot() const;
  game::PlayerId OpponentPlayerId() const;
  bool IsGameCompleted() const;
  bool IsHintEnabled() const;
  bool IsShuffleEnabled() const { return !IsBot(); }
  game_screen::ShuffleButtonMode ShuffleButtonMode() const;
  bool IsTutorialLevel() const { return _isTutorialLevel; }
  bool IsTutorialActive() const { return _canUseTutorial; }
  bool IsSingleTooltipTutorialActive() const;

 private:
  CellContext MakeCellContext(std::shared_ptr<game::ActivePlayerProvider> activePlayerProvider);
  void InitTutorial();

  void OnCellClicked(Cell& cell);
  void OnCheckAllowCellInteraction(Cell& cell);
  void OnCellPositionReplaced(Cell& draggedCell, Cell& cellToReplace);
  void OnDeckCellsChanged(const CellList& answerCells, const std::string& currentAnswer);

  // The turn loop, in game_manager_turns.cpp.
  bool AcceptPlayerWord(const std::string& word);
  game::MoveResult PlayDeck();
  void FinalizeCounterForPlayers(bool isAnimated, int answerLetterCounts);
  void PlayCountersViewWinAnimation(const game::MoveResult& move);
  void PassTurn();
  void ResignForBot();
  void CompleteGame(int player1Score, int player2Score);
  WinScreenGameInfo GetWinScreenGameInfo(int player1Score, int player2Score) const;
  bool CheckForTutorialStep() const;
  void OnTutorialDone();
  void TryStartGameForBot();
  engine::Routine StartNextTurn();
  engine::Routine PlayBotTurn();
  engine::Routine ShowTutorialStep();
  engine::Routine AnnounceEnd();

  base::Ref<GameConfig> _gameConfig;

  base::Ref<GameWindowComponentsProvider> _view;
  base::Ref<Tutorial> _tutorial;
  std::shared_ptr<game::Match> _match;
  std::shared_ptr<game::GameUiLocker> _gameUiLocker;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::shared_ptr<AnalyticsManager> _analyticsManager;
  engine::RoutineHandle _botTurn;
  /// The number that the player sees, taken at the start.
  int _level = 0;
  bool _isTutorialLevel = false;
  bool _canUseTutorial = false;
};

}  // namespace tessaly::game_screen
