/*
 * Draws one pooled tile and keeps its labels, colours and borrowed views in step with its game
 * state. `Init` puts the tile into a slot and wires up input and animation; after that
 * `UpdateStyle` repaints it from the state and `Adapt` resizes it to the slot's width. The end of
 * a round is handed to `CellAnimations`, with the state from before the move passed in, because
 * `_state` already holds the new one. The points and countdown views are on loan from the pool,
 * and `OnRelease` hands them back before the tile is used again.
 */
#include "game_screen/match/cell.h"

#include "base/unicode.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/board/cell_config.h"
#include "game/rules/active_player_provider.h"
#include "game_screen/match/game_config.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/tiles/cell_animations.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "game_screen/tiles/cell_points.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "game_screen/window/canvas_helper.h"

namespace tessaly::game_screen {

using engine::Keep;
using engine::Vec2;

void Cell::Describe(base::Fields& fields) {
  fields.Required("cellInputHandler", _cellInputHandler);
  fields.Required("cellAnimations", _cellAnimations);
  fields.Required("text", _text);
  fields.Required("points", _points);
  fields.Required("wood", _wood);
  fields.Required("back", _back);
  fields.Required("side", _side);
  fields.Required("tooltipAnchor", _tooltipAnchor);
}

void Cell::Init(game::Tile state, const CellContext& context, CellHolder& holderParent,
                engine::Insets boardRaycastPadding) {
  _state = std::move(state);
  _context = context;
  _holderParent = &holderParent;
  _isReleased = false;
  _isSelected = false;

  GetNode().SetParent(&holderParent.GetNode(), Keep::Local);
  GetNode().SetPivot({0.5f, 0});
  _text->SetText(base::ToUpper(game::Spell({_state})));
  _points->GetNode().SetScale(1);
  // A hidden tile gets its real value even while `ExtraPointsShown` is false. The figure stays off
  // until `UpdateStyle` finds the letter uncovered.
  SetPointsText(context.ExtraPointsShown || IsRevealEnabled() ? PointsValue() : 1);

  _cellAnimations->Init(context.Components.GameUiLocker, context.Components.AnimationArea);
  _cellInputHandler->Init(context.Callbacks, boardRaycastPadding);
  if (IsRevealEnabled()) InitLetterReveal();
  UpdateStyle();
}

void Cell::OnRelease() {
  _isReleased = true;
  _cellInputHandler->OnRelease();
  _cellAnimations->OnRelease();
  ReleaseCellPoints();
  ReleaseLetterRevealView();
  // A tutorial may have lifted it.
  CanvasHelper::RemoveCanvas(GetNode());
  _holderParent = nullptr;
  // Last, because the pool that takes back the borrowed views is reached through the context.
  _context = {};
}

bool Cell::CanBeUsed() const {
  // The active player is looked up at each call, so the answer can change when the turn passes.
  return _state->CanBeUsed(_context.ActivePlayerProvider->ActivePlayer());
}

void Cell::SetSelect(bool isSelected) {
  _isSelected = isSelected;
  _cellInputHandler->SetTouchPadding(isSelected);
}

bool Cell::IsDragged() const {
  return _cellInputHandler->IsDragged();
}

void Cell::ReplaceHolder(CellHolder& cellHolder) {
  // Changes the record of the slot and nothing else: the node keeps its parent and place until
  // someone moves it.
  _holderParent = &cellHolder;
}

void Cell::RoundEnd(const game::TileState& before, game::PlayerId playerId, int orderId, int totalItems,
                    const CounterTargets& counters) {
  // Must come first: it fills `_cellPoints`, which the animation call dereferences.
  InitExtraPoints(before, playerId);
  _cellAnimations->ColorChangeAnimation(orderId, totalItems, *_cellPoints, counters);
}

void Cell::RoundEndLetterReveal(game::RevealStep step, int answerLettersCount) {
  if (step == game::RevealStep::Ticked) _cellAnimations->LetterRevealTickAnimation(answerLettersCount);
  if (step == game::RevealStep::Uncovered) _cellAnimations->LetterRevealUnlockAnimation(answerLettersCount);
}

void Cell::UpdateStyle() {
  const GameConfig& config = *_context.Config;
  const bool isHidden = IsRevealEnabled();
  const int protection = _state->ProtectionLevel();
  const game::PlayerId owner = _state->OwnerPlayerId();

  _wood->SetSprite(config.GetBackSprite(isHidden, protection, owner));
  _back->SetColor(config.GetBackColor(isHidden, protection, owner));
  _side->SetColor(_back->GetColor());
  _text->SetColor(config.GetLetterColor(protection, owner));
  _points->SetColor(_text->GetColor());

  _text->GetNode().SetActive(!isHidden);
  SetPointsActive(_context.IsPointsEnabled && !isHidden);
  // Once the letter is uncovered the countdown view goes back to the pool, and `Adapt` then skips
  // that part.
  if (!isHidden) ReleaseLetterRevealView();
}

void Cell::Adapt(float cellWidth) {
  const game::CellConfig& config = *_context.Config->CellConfig;
  // Offsets and font sizes were made for `DefaultCellSize`, so a slot half as wide gives 0.5 and
  // halves them.
  const float scale = cellWidth / config.DefaultCellSize;

  GetNode().SetSize(Vec2{config.CellWidthMultiplier, config.CellHeightMultiplier} * cellWidth);
  // A tile that is away, for example under a drag parent, takes the new size but keeps its
  // position and scale, which belong to whoever moved it.
  if (GetNode().Parent() == &_holderParent->GetNode()) {
    GetNode().SetAnchoredPosition({0, -config.CellPositionYMultiplier * cellWidth});
    GetNode().SetScale(1);
  }
  _side->GetNode().SetSize(engine::Axis::Horizontal, config.SideMultiplier * cellWidth);
  const float letterOffset = _context.IsPointsEnabled ? config.PointsLetterOffset : config.DefaultLetterOffset;
  _text->GetNode().SetOffsetMax({0, -letterOffset * scale});
  _text->SetFontSize(config.DefaultLetterFontSize * scale);
  SetPointsFontSize(config.DefaultPointsFontSize * scale);
  _points->GetNode().SetAnchoredPosition(Vec2{config.DefaultPointsPosX, config.DefaultPointsPosY} * scale);
  _points->GetNode().SetSize(engine::Axis::Vertical, config.DefaultPointsHeight * scale);
  if (!_letterRevealView) return;
  _letterRevealView->Adapt(scale);
  ShowRevealRounds();
}

Vec2 Cell::Size() const {
  return GetNode().Size();
}

Vec2 Cell::TooltipPosition() const {
  return _tooltipAnchor->WorldPosition();
}

void Cell::MoveToDragParent(engine::Node& newParent) {
  // Keeps the tile where it is on screen. `_holderParent` is left alone, so the tile still knows
  // its slot.
  GetNode().SetParent(&newParent, Keep::World);
}

bool Cell::SwitchPivotY(float newPivot) {
  engine::Node& node = GetNode();
  const float shift = newPivot - node.Pivot().y;
  if (shift == 0) return false;
  node.SetPivot({0.5f, newPivot});
  // Makes up for the new pivot, or the picture would jump. Going from 0 to 0.5 on a tile 100 high
  // at scale 1.2 adds 60 to the anchored y.
  node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, shift * node.Size().y * node.Scale().y});
  return true;
}

void Cell::SetPointsText(int points) {
  _points->SetText(std::to_string(points));
}

void Cell::SetPointsActive(bool isActive) {
  _points->GetNode().SetActive(isActive);
}

void Cell::SetPointsFontSize(float size) {
  _points->SetFontSize(size);
}

void Cell::ShowRevealRounds() {
  // Needs a countdown view, so a caller must know that there is one, as `Adapt` does by returning
  // early.
  _letterRevealView->SetText(std::to_string(_state->RevealRounds()));
}

void Cell::InitExtraPoints(const game::TileState& before, game::PlayerId playerId) {
  // A label still held from an earlier round is used again; taking another would lose track of the
  // first.
  if (!_cellPoints) _cellPoints = &_context.Components.GamePool->GetCellPoints();
  // First, so that it rises from behind the tile.
  _cellPoints->GetNode().SetParent(&GetNode(), Keep::Local);
  _cellPoints->GetNode().SetAsFirstSibling();
  _cellPoints->Init(*_context.Config, before, playerId, _context.NewFeaturesEnabled);
}

void Cell::ReleaseCellPoints() {
  // The reference is emptied in the same step, so a further call finds nothing and cannot give the
  // label back twice.
  if (_cellPoints) _context.Components.GamePool->ReleaseCellPoints(std::exchange(_cellPoints, nullptr));
}

void Cell::InitLetterReveal() {
  _letterRevealView = &_context.Components.GamePool->GetLetterRevealView();
  // No number is written here; it appears when `Adapt` has scaled the view and calls
  // `ShowRevealRounds`.
  _letterRevealView->Init(_context.Config->CellConfig);
  _letterRevealView->GetNode().SetParent(&_wood->GetNode(), Keep::Local);
}

void Cell::ReleaseLetterRevealView() {
  if (!_letterRevealView) return;
  _letterRevealView->OnRelease();
  _context.Components.GamePool->ReleaseLetterRevealView(std::exchange(_letterRevealView, nullptr));
}

game::Tiles StatesOf(const CellList& cells) {
  game::Tiles tiles;
  for (const auto& cell : cells) tiles.push_back(cell->State());
  return tiles;
}

}  // namespace tessaly::game_screen
