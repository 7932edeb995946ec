/*
 * Recolours a button's elements from an event's theme as the button changes state. Initialize
 * binds the event and at once paints the normal or the disabled look; after that,
 * DoStateTransition picks the state's entry, or the normal data, and hands it to Apply. Apply
 * writes the colours directly or joins their tweens into one sequence, held in _sequence so that a
 * later change, a disabling or the destruction can kill it.
 */
#include "events/ui/common_events_themed_states_button.h"

#include "base/fields.h"
#include "engine/drawing/graphic.h"
#include "engine/tween/tweens.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"

namespace tessaly::events {

void CommonEventsThemedButtonStateDataMinimal::Describe(base::Fields& fields) {
  fields.Optional("alpha", Alpha);
  fields.Optional("stateElements", StateElements);
}

void CommonEventsThemedButtonStateData::Describe(base::Fields& fields) {
  fields.Required("state", State);
  fields.Optional("alpha", Alpha);
  fields.Optional("stateElements", StateElements);
}

void CommonEventsThemedStatesButton::Describe(base::Fields& fields) {
  Button::Describe(fields);
  fields.Optional("changeStateWithAnimation", ChangeStateWithAnimation);
  fields.Optional("animationDuration", _animationDuration);
  fields.Optional("normalStateData", _normalStateData);
  fields.Optional("statesData", _statesData);
}

void CommonEventsThemedStatesButton::Initialize(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                std::shared_ptr<SubControllerThemes> themes) {
  if (_isInitialized) return;
  _isInitialized = true;
  _eventTypeId = eventTypeId;
  _eventId = eventId;
  _themes = std::move(themes);
  // The button's own tint would fight the theme's colours.
  SetTransition(engine::StateTransition::None);
  _state.reset();
  _areStatesNull = _statesData.empty();
  DoStateTransition(Interactable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void CommonEventsThemedStatesButton::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  // The base transition above runs even for a repeated state. Before Initialize the state isn't
  // recorded either, so the first painting can't be taken for a repeat.
  if (!_isInitialized || _state == state) return;
  _state = state;
  const CommonEventsThemedButtonStateData* data = nullptr;
  // Normal never looks in _statesData, so an entry for it there has no effect. Among entries for
  // the same state the first one wins.
  if (state != SelectionState::Normal && !_areStatesNull) {
    for (const auto& entry : _statesData) {
      if (entry.State == state) {
        data = &entry;
        break;
      }
    }
  }
  const bool now = instant || !ChangeStateWithAnimation;
  if (data) {
    Apply(data->Alpha, data->StateElements, now);
  } else {
    Apply(_normalStateData.Alpha, _normalStateData.StateElements, now);
  }
}

void CommonEventsThemedStatesButton::Apply(float alpha, const std::vector<presentation::ThemedColorData>& elements,
                                           bool instant) {
  // Comes before the early return, so that an older animation can't go on recolouring even when
  // the new state has no elements or there is no theme store.
  _sequence.Kill(true);
  if (elements.empty() || !_themes) return;
  engine::Sequence sequence;
  if (!instant) sequence = engine::Sequence(this);
  for (const auto& element : elements) {
    if (!element.Graphic) continue;
    auto color = _themes->GetColor(_eventTypeId, _eventId, element.Key, true, true);
    if (!color) continue;
    // The state's alpha is used here, not the graphic's as in the themed lists: with Alpha 0.5, a
    // theme colour of alpha 1 becomes 0.5.
    if (!element.UseAlpha) color = color->WithAlpha(alpha);
    if (instant) {
      element.Graphic->SetColor(*color);
    } else {
      sequence.Join(engine::Tweens::Recolor(element.Graphic, *color, _animationDuration).Eased(engine::Ease::Linear));
    }
  }
  if (!instant) _sequence = sequence;
}

void CommonEventsThemedStatesButton::OnDisable() {
  _sequence.Kill(true);
  Button::OnDisable();
}

}  // namespace tessaly::events
