/*
 * Finds by how much the window's blocks are too tall, and takes that height from the answer block,
 * the fixed space and the field by one common factor. It reads sizes from the last layout pass, so
 * a second call before the next pass would shrink them twice.
 */
#include "game_screen/window/game_window_adaptive_scale.h"

#include "engine/layout/layout_element_component.h"
#include "game_screen/window/side_inset.h"

namespace tessaly::game_screen {

void GameWindowAdaptiveScale::Describe(base::Fields& fields) {
  fields.Required("content", _content);
  fields.Required("flexibleLayoutElement", _flexibleLayoutElement);
  fields.Required("answerLayoutElement", _answerLayoutElement);
  fields.Required("fixedSpaceLayoutElement", _fixedSpaceLayoutElement);
  fields.Required("playGameField", _playGameField);
  fields.Required("deckContainer", _deckContainer);
}

float GameWindowAdaptiveScale::Overflow() const {
  // A flexible element that still has height means there is room to spare.
  if (_flexibleLayoutElement->Size().y > 0) return 0;
  float needed = 0;
  for (const auto& block : _content->Children()) {
    if (block->GetComponent<engine::LayoutElement>()) needed += block->Size().y;
  }
  return needed - _content->Size().y;
}

bool GameWindowAdaptiveScale::Adapt() {
  constexpr float kTolerance = 0.5f;
  const float overflow = Overflow();
  if (overflow < kTolerance) return false;

  const float fieldHeight = _playGameField->Size().y;
  const float shrinkable =
      _answerLayoutElement->PreferredHeight() + _fixedSpaceLayoutElement->PreferredHeight() + fieldHeight;
  // Heights of 200, 50 and 750 with an overflow of 100 give 900 / 1000 = 0.9. The field then loses
  // 75 of its width, 37.5 on each side, on top of the inset it has.
  const float scale = (shrinkable - overflow) / shrinkable;
  for (const auto& element : {_answerLayoutElement, _fixedSpaceLayoutElement}) {
    element->SetPreferredHeight(element->PreferredHeight() * scale);
    if (element->MinHeight() > 0) element->SetMinHeight(element->MinHeight() * scale);
  }
  // The board fits itself to its width, so a narrower field is a lower one too.
  const float inset = fieldHeight * (1 - scale) / 2 + std::abs(_playGameField->OffsetMax().x);
  SetSideInset(*_playGameField, inset);
  SetSideInset(*_deckContainer, inset);
  return true;
}

}  // namespace tessaly::game_screen
