#pragma once

#include <vector>

#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::game_screen {

class Board;
class Cell;
class ExtraPointsAnimationFlare;

/// Introduces letter values, once in a player's life: the screen dims, and each tile worth more than a point shines.
class ExtraPointsAnimation final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The board need not be built yet.
  void Init(Board& board);
  /// Sets or clears the match's `FullBoardAnimation` lock.
  void LockInput(bool locked);
  /// `onComplete` runs inside the call when there is nothing to show.
  void TryPlay(base::Action onComplete);

 private:
  struct Highlight {
    base::Ref<Cell> cell;
    base::Ref<ExtraPointsAnimationFlare> flare;
  };

  /// Lifts the tiles that are worth showing above the dimming, each with a flare.
  std::vector<Highlight> HighlightTiles() const;
  void AddShine(const engine::Sequence& sequence, const Highlight& highlight, float startTime);
  void RevealPoints(Cell& cell);
  static void ReleaseTiles(const std::vector<Highlight>& highlights);
  void SetBackImageActive(bool active);

  base::Ref<engine::Image> _backImage;

  base::Ref<Board> _board;
};

}  // namespace tessaly::game_screen
