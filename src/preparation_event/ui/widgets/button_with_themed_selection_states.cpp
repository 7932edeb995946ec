/*
 * Recolours a button's graphics from the event theme as its selection state changes. The button
 * collects the colour lists on its own node once, then passes each new state to the first list
 * that matches it, or to the Normal list. A list looks its colours up in the theme store it was
 * given and either sets them at once or blends them in one sequence, which it keeps and ends
 * before starting another.
 */
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"

namespace tessaly::preparation_event {

void ThemedColorListForSelectionState::Describe(base::Fields& fields) {
  fields.Optional("selectionState", _selectionState);
  fields.Optional("alpha", _alpha);
  fields.Optional("elements", _elements);
}

void ThemedColorListForSelectionState::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                  std::shared_ptr<events::SubControllerThemes> themes) {
  _eventType = eventType;
  _eventId = eventId;
  _themesController = std::move(themes);
}

void ThemedColorListForSelectionState::StopAnimation() {
  _animation.Kill(true);
  _animation = {};
}

void ThemedColorListForSelectionState::Apply(bool withAnimation) {
  // This list's old blend ends first, so its end callbacks cannot later overwrite the colours set
  // below.
  StopAnimation();
  if (!_themesController) return;
  engine::Sequence sequence;
  if (withAnimation) sequence = engine::Sequence(*this);
  for (const presentation::ThemedColorData& element : _elements) {
    if (!element.Graphic) break;
    std::optional<engine::Color> color = _themesController->GetColor(_eventType, _eventId, element.Key, true, true);
    if (!color) break;
    // An element that does not use the theme's alpha takes the list's own: with _alpha at 0.5, an
    // opaque theme colour is drawn half transparent.
    if (!element.UseAlpha) color = color->WithAlpha(_alpha);
    if (withAnimation) {
      const base::Ref<engine::Graphic> graphic = element.Graphic;
      const engine::Color exact = *color;
      // The blend may stop a hair short on its last frame; the end sets the colour itself.
      sequence.Join(engine::Tweens::Recolor(*graphic, exact, 0.3f).OnComplete(*graphic, [graphic, exact] {
        if (graphic) graphic->SetColor(exact);
      }));
    } else {
      element.Graphic->SetColor(*color);
    }
  }
  if (withAnimation) _animation = sequence;
}

void ButtonWithThemedSelectionStates::Describe(base::Fields& fields) {
  Button::Describe(fields);
  fields.Optional("changeStateWithAnimation", ChangeStateWithAnimation);
}

void ButtonWithThemedSelectionStates::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                                 std::shared_ptr<events::SubControllerThemes> themesController) {
  if (_isInitialized) return;
  _isInitialized = true;
  _themedColorLists = GetNode().GetComponents<ThemedColorListForSelectionState>();
  for (const base::Ref<ThemedColorListForSelectionState>& list : _themedColorLists) {
    list->Initialize(eventType, eventId, themesController);
    // If several lists are for Normal, the last one becomes the fallback.
    if (list->SelectionState() == engine::SelectionState::Normal) _normalStateThemedColorList = list;
  }
  // This also records the starting state, so a following transition to the same state changes
  // nothing.
  ApplyState(Interactable() ? engine::SelectionState::Normal : engine::SelectionState::Disabled);
}

void ButtonWithThemedSelectionStates::DoStateTransition(engine::SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  // An empty _state differs from any value, so the first transition always gets through; a
  // repeated state does not restart the blend. The instant flag reaches only the base button.
  if (state != _state) ApplyState(state);
}

void ButtonWithThemedSelectionStates::ApplyState(engine::SelectionState state) {
  _state = state;
  if (_themedColorLists.empty()) return;
  for (const base::Ref<ThemedColorListForSelectionState>& list : _themedColorLists) {
    if (list && list->SelectionState() == state) {
      list->Apply(ChangeStateWithAnimation);
      return;
    }
  }
  if (_normalStateThemedColorList) _normalStateThemedColorList->Apply(ChangeStateWithAnimation);
}

}  // namespace tessaly::preparation_event
