#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "game/board/tile_state.h"
#include "game_screen/match/cell_context.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class CellAnimations;
class CellHolder;
class CellInputHandler;
class CellPoints;
class LetterRevealView;

/// The picture of one tile. A move changes the tile's state at once; the picture follows in the middle of its flip.
/// Tiles are pooled, so `Init` must undo whatever a match can do to one.
class Cell final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Init(game::Tile state, const CellContext& context, CellHolder& holderParent, engine::Insets boardRaycastPadding);
  /// For the pool. Lets go of everything that belongs to the match.
  void OnRelease();
  bool IsReleased() const { return _isReleased; }

  const game::Tile& State() const { return _state; }
  int PointsValue() const { return _state->PointsValue(); }
  /// Whether the letter is still hidden.
  bool IsRevealEnabled() const { return _state->IsRevealEnabled(); }
  /// False for a tile that is locked against the side to move.
  bool CanBeUsed() const;

  /// Whether it is in the deck.
  bool IsSelected() const { return _isSelected; }
  void SetSelect(bool isSelected);
  bool IsDragged() const;

  CellInputHandler& InputHandler() const { return *_cellInputHandler; }
  CellAnimations& Animations() const { return *_cellAnimations; }
  /// Its slot on the board, wherever the tile is now.
  CellHolder& HolderParent() const { return *_holderParent; }
  void ReplaceHolder(CellHolder& cellHolder);

  /// Acts out the capture of the tile at place `orderId` of a word that `playerId` has played.
  void RoundEnd(const game::TileState& before, game::PlayerId playerId, int orderId, int totalItems,
                const CounterTargets& counters);
  /// Acts out what a move did to the countdown.
  void RoundEndLetterReveal(game::RevealStep step, int answerLettersCount);

  /// Shows the present state: colours, and either the letter or the countdown.
  void UpdateStyle();
  /// Sizes the tile for a slot of that width, and puts it at rest unless it is away.
  void Adapt(float cellWidth);
  /// Unscaled.
  engine::Vec2 Size() const;
  /// In the world.
  engine::Vec2 TooltipPosition() const;
  void MoveToDragParent(engine::Node& newParent);
  /// Moves the pivot but not the picture. False when it was there already.
  bool SwitchPivotY(float newPivot);

  /// The small figure that tells what the tile is worth.
  engine::Label& PointsLabel() const { return *_points; }
  void SetPointsText(int points);
  void SetPointsText() { SetPointsText(PointsValue()); }
  void SetPointsActive(bool isActive);
  void SetPointsFontSize(float size);

  /// Empty unless the tile looks hidden.
  const base::Ref<LetterRevealView>& RevealView() const { return _letterRevealView; }
  void ShowRevealRounds();
  void ReleaseCellPoints();

 private:
  void InitExtraPoints(const game::TileState& before, game::PlayerId playerId);
  void InitLetterReveal();
  void ReleaseLetterRevealView();

  base::Ref<CellInputHandler> _cellInputHandler;
  base::Ref<CellAnimations> _cellAnimations;
  base::Ref<engine::Label> _text;
  base::Ref<engine::Label> _points;
  base::Ref<engine::Image> _wood;
  base::Ref<engine::Image> _back;
  base::Ref<engine::Image> _side;
  base::Ref<engine::Node> _tooltipAnchor;

  game::Tile _state;
  CellContext _context;
  base::Ref<CellHolder> _holderParent;
  base::Ref<LetterRevealView> _letterRevealView;
  base::Ref<CellPoints> _cellPoints;
  bool _isSelected = false;
  bool _isReleased = false;
};

using CellList = std::vector<base::Ref<Cell>>;

/// The states of `cells`, in the same order.
game::Tiles StatesOf(const CellList& cells);

}  // namespace tessaly::game_screen
