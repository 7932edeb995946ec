#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/rules/player_id.h"

namespace tessaly::engine {
class LayoutElement;
}

namespace tessaly::game {
class MatchProfileManager;
class PossibleWordsProvider;
}  // namespace tessaly::game

namespace tessaly::game_screen {

class Board;
class Counter;

/// The score panel above the board, with a subclass for each win condition. It only shows what the match tells it, and
/// ignores a player that has no counter.
class CountersView : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Once, after the board is built. `possibleWordsProvider` must live as long as this view is called.
  virtual void Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& board,
                    const game::PossibleWordsProvider& possibleWordsProvider) = 0;

  /// Of the slot that hosts the view.
  const base::Ref<engine::LayoutElement>& ParentLayoutElement() const { return _parentLayoutElement; }
  void SetParentLayoutElement(const base::Ref<engine::LayoutElement>& element) { _parentLayoutElement = element; }
  /// Gives the slot the height that this view needs.
  virtual void SetFinalParentHeight();

  base::Ref<Counter> GetCounter(game::PlayerId playerId) const;
  /// Where the points of captured tiles fly to.
  base::Ref<engine::Node> GetMainCounterRect(game::PlayerId playerId) const;

  /// Marks the side to move.
  virtual void SetActiveCounter(game::PlayerId playerId);
  /// An animated change counts along with the arriving points of a word of `answerLetterCounts` tiles.
  virtual void SetCounter(game::PlayerId playerId, int points, bool isAnimated, int answerLetterCounts);
  /// Previews what the word in the deck would bring or cost.
  void SetExtraPointsCounter(game::PlayerId playerId, int count, bool isNegative);
  void HideExtraPointsNow(game::PlayerId playerId) { SetExtraPointsCounter(playerId, 0, false); }
  /// On while the word in the deck would win.
  virtual void SetProgressGlow(game::PlayerId /*playerId*/, bool /*isGlow*/) {}

  virtual void PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated, int answerLetterCounts) = 0;

 protected:
  struct ScoreTiming {
    float delay = 0;
    float duration = 0;
  };
  static ScoreTiming TimingOf(bool isAnimated, int answerLetterCounts);

 private:
  base::Ref<engine::LayoutElement> _layoutElement;
  /// The player's, then the opponent's.
  std::vector<base::Ref<Counter>> _counters;
  base::Ref<engine::LayoutElement> _parentLayoutElement;
};

}  // namespace tessaly::game_screen
