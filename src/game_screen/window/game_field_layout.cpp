/*
 * Fits board, deck and the rows around them into the room that the window leaves. FitToWindow
 * spreads the first fit over several frames, because its steps read sizes that an earlier layout
 * pass must have settled. It ends in FitDeck, which notes the free room; from then on LateUpdate
 * compares that note with the present room and refits at once when they differ.
 */
#include "game_screen/window/game_field_layout.h"

#include <algorithm>

#include "engine/layout/layout_element_component.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/node.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/match/board.h"
#include "game_screen/window/game_window_adaptive_scale.h"
#include "game_screen/window/game_window_components_provider.h"

namespace tessaly::game_screen {
namespace {

/// What the controls keep from the window's sides, and how far inside the field's edges they stand.
constexpr float kLeastMargin = 16;
constexpr float kInsideField = 8;

void SetSidePadding(engine::LayoutGroup& group, float padding) {
  engine::Insets insets = group.Padding();
  // The plates' inset can be larger than the edge; the padding then stops at zero.
  insets.left = insets.right = std::max(0.0f, padding);
  group.SetPadding(insets);
}

}  // namespace

void GameFieldLayout::Describe(base::Fields& fields) {
  fields.Required("componentsProvider", _componentsProvider);
  fields.Required("adaptiveScaler", _adaptiveScaler);
  fields.Required("content", _content);
  fields.Required("field", _field);
  fields.Required("scoresRow", _scoresRow);
  fields.Required("buttonsRow", _buttonsRow);
  fields.Optional("platesInset", _platesInset);
  fields.Required("flexibleElements", _flexibleElements);
  fields.Required("fixedElements", _fixedElements);
}

float GameFieldLayout::FixedElementsHeight() const {
  float height = _componentsProvider->AnswerView().PointsHeight();
  for (const auto& element : _flexibleElements) height += element->MinHeight();
  for (const auto& element : _fixedElements) height += element->PreferredHeight();
  return height;
}

engine::Routine GameFieldLayout::FitToWindow() {
  Board& board = _componentsProvider->Board();
  co_await engine::NextFrame();
  // A window opened after a frame's layout pass has not been laid out yet.
  engine::RebuildLayoutNow(*_content);
  board.RestoreFullWidth();
  board.ScaleToFit();
  co_await engine::NextFrame();
  if (_adaptiveScaler->Adapt()) {
    co_await engine::NextFrame();
    board.ScaleToFit();
    co_await engine::NextFrame();
  }
  FitDeck();
}

void GameFieldLayout::LateUpdate() {
  constexpr float kTolerance = 0.5f;
  // Empty until the first FitDeck, so this cannot cut into the first fit. The tolerance keeps tiny
  // differences from causing a refit every frame.
  if (!_fittedRoom || Distance(*_fittedRoom, FreeRoom()) < kTolerance) return;
  _componentsProvider->Board().RestoreFullWidth();
  _componentsProvider->Board().ScaleToFit();
  engine::RebuildLayoutNow(*_content);
  FitDeck();
}

engine::Vec2 GameFieldLayout::FreeRoom() const {
  // The width stays whole, so a change in either direction counts.
  return _content->Size() - engine::Vec2{0, FixedElementsHeight()};
}

void GameFieldLayout::FitDeck() {
  _componentsProvider->AnswerView().SetMaxWidthAndMargins(_componentsProvider->Board().GetCellWidth(),
                                                          _componentsProvider->Deck().SideMargin());
  AlignRowsWithField();
  // Noted last, because the deck's new size may change PointsHeight, which is part of the free
  // room. An earlier value could make LateUpdate refit again.
  _fittedRoom = FreeRoom();
}

void GameFieldLayout::AlignRowsWithField() {
  // The field's offsets count from the sides of its block, which is as wide as both rows.
  const float edge = std::max(kLeastMargin, _field->OffsetMin().x + kInsideField);
  // With a field offset of 20 the edge is max(16, 28) = 28. Plates that already stand 16 inside
  // get 12 more, and the buttons get the full 28.
  SetSidePadding(*_scoresRow, edge - _platesInset);
  SetSidePadding(*_buttonsRow, edge);
  engine::RebuildLayoutNow(*_content);
}

}  // namespace tessaly::game_screen
