#pragma once

#include "game_screen/match/cell.h"

namespace tessaly::engine {
class GridLayoutGroup;
class LayoutElement;
}  // namespace tessaly::engine
namespace tessaly::game {
class Match;
struct TileReveal;
}  // namespace tessaly::game

namespace tessaly::game_screen {

class AnswerView;
class IGameWindowView;

/// The grid of tiles on screen, kept in the order of the match's `game::BoardState`.
class Board final : public engine::Component {
 public:
  /// At the end of `ScaleToFit`.
  base::Event<> Fitted;

  void Describe(base::Fields& fields) override;

  void Init(std::shared_ptr<game::Match> match, const CellContext& context, AnswerView& answerView,
            base::Ref<IGameWindowView> gameWindowView);
  /// Gives the tiles back to the pool. It must come before the window is destroyed, which would take them along.
  void PoolRelease();

  /// Row by row.
  const CellList& Cells() const { return _cells; }
  /// The pictures of those tiles, in the same order.
  CellList CellsOf(const game::Tiles& tiles) const;
  int GetNeutralTilesCount() const;
  const std::shared_ptr<game::GameUiLocker>& GameUiLocker() const { return _gameUiLocker; }

  void Shuffle();
  /// Exchanges the two tiles' slots. Moving them there is left to the caller.
  void OnCellPositionReplaced(Cell& draggedCell, Cell& cellToReplace);
  void SubmitLetterReveal(const std::vector<game::TileReveal>& reveals, int answerLettersCount);

  /// Makes the tiles as large as the window allows, with room for one more row in the deck.
  void ScaleToFit();
  /// Gives the field all the width it may have; a fit can only narrow it.
  void RestoreFullWidth();
  float GetCellWidth() const;
  /// With the padding on both sides.
  float Width() const;

 private:
  base::Ref<Cell> CellOf(const game::Tile& tile) const;
  void RoundCorners(float multiplier);

  base::Ref<engine::GridLayoutGroup> _grid;
  base::Ref<engine::Node> _gameField;
  base::Ref<engine::LayoutElement> _parentLayoutElement;
  base::Ref<CellHolder> _cellHolderTemplate;
  std::vector<base::Ref<engine::Image>> _roundedImages;
  /// Keeps the tiles of a tablet to a comfortable size.
  float _maxFieldWidth = 600;

  std::shared_ptr<game::Match> _match;
  std::shared_ptr<game::GameUiLocker> _gameUiLocker;
  base::Ref<GameConfig> _gameConfig;
  base::Ref<GamePool> _gamePool;
  base::Ref<AnswerView> _answerView;
  base::Ref<IGameWindowView> _gameWindowView;
  CellList _cells;
  float _cellWidth = 0;
  float _leastInset = 0;
  float _cornerMultiplier = 1;
};

}  // namespace tessaly::game_screen
