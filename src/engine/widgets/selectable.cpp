/*
 * Turns pointer, selection and interactability into one state and shows it as a tint on a graphic.
 * The pointer handlers and setters change a flag and call RefreshState, which fades only if the
 * state differs from `_shownState`. Changes of colours, graphic or transition go through
 * ShowStateNow, which applies the tint without a fade. State is worked out afresh at each call, so
 * the flags are the only thing to keep right.
 */
#include "engine/widgets/selectable.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

void StateColors::Describe(base::Fields& fields) {
  fields.Optional("normal", normal);
  fields.Optional("highlighted", highlighted);
  fields.Optional("pressed", pressed);
  fields.Optional("selected", selected);
  fields.Optional("disabled", disabled);
  fields.Optional("multiplier", multiplier);
  fields.Optional("fadeDuration", fadeDuration);
}

Color StateColors::Get(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      // Without a colour of its own, this state follows `normal`, later changes of it included.
      // Selected does the same, until Set gives either one a colour.
      return highlighted.value_or(normal);
    case SelectionState::Pressed:
      return pressed;
    case SelectionState::Selected:
      return selected.value_or(normal);
    case SelectionState::Disabled:
      return disabled;
    default:
      return normal;
  }
}

void StateColors::Set(SelectionState state, Color color) {
  switch (state) {
    case SelectionState::Normal:
      normal = color;
      break;
    case SelectionState::Highlighted:
      highlighted = color;
      break;
    case SelectionState::Pressed:
      pressed = color;
      break;
    case SelectionState::Selected:
      selected = color;
      break;
    case SelectionState::Disabled:
      disabled = color;
      break;
  }
}

void Selectable::Describe(base::Fields& fields) {
  fields.Optional("interactable", _isInteractable);
  fields.Optional("targetGraphic", _targetGraphic);
  fields.Optional("transition", _transition);
  fields.Optional("colors", _colors);
}

void Selectable::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  RefreshState();
}

bool Selectable::AcceptsInput() const {
  return _isInteractable && CanvasGroup::AllowsInteraction(GetNode());
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. A press that slides off the control stops showing Pressed, and shows it again if
// the pointer comes back while still down.
SelectionState Selectable::State() const {
  if (!AcceptsInput()) return SelectionState::Disabled;
  if (_isPointerDown && _isPointerInside) return SelectionState::Pressed;
  if (_isSelected) return SelectionState::Selected;
  return _isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  RefreshState();
}

base::Ref<Graphic> Selectable::TargetGraphic() const {
  // Looked up at each call when no graphic is named, so one added to the node later is found too.
  return _targetGraphic ? _targetGraphic : GetNode().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(base::Ref<Graphic> graphic) {
  // Has to come before the assignment, since it works on the current target; the old graphic would
  // otherwise keep its tint.
  ClearTint();
  _targetGraphic = std::move(graphic);
  ShowStateNow();
}

void Selectable::SetColors(const StateColors& colors) {
  _colors = colors;
  ShowStateNow();
}

void Selectable::SetTransition(StateTransition transition) {
  // ClearTint acts only while the transition is still ColorTint, so it has to run before the new
  // one is stored.
  ClearTint();
  _transition = transition;
  ShowStateNow();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  // A control that appeared under a resting pointer has heard of no entry.
  _isPointerInside = true;
  _isPointerDown = true;
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  // The pointer still counts as inside, so a release over the control leads to Selected or
  // Highlighted, not straight to Normal.
  _isPointerDown = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
  _isPointerInside = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
  _isPointerInside = false;
  RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  const auto graphic = TargetGraphic();
  if (!graphic || _transition != StateTransition::ColorTint) return;
  // The multiplier scales the state's colour before the fade, and a duration of 0 applies it at
  // once.
  graphic->CrossFadeColor(_colors.Get(state) * _colors.multiplier, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::OnEnable() {
  ShowStateNow();
}

void Selectable::OnDisable() {
  // A release or exit may not reach a disabled control, and stale flags would show it as pressed
  // or highlighted when it returns.
  _isPointerDown = _isPointerInside = _isSelected = false;
  ClearTint();
}

void Selectable::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  const SelectionState state = State();
  // Stores the new state while comparing it with the old, so repeated events in one state do not
  // restart the fade.
  if (std::exchange(_shownState, state) != state) DoStateTransition(state, false);
}

void Selectable::ShowStateNow() {
  if (!IsActiveAndEnabled()) return;
  // Not compared with the state shown before: the state may be the same while its colours or its
  // graphic are new.
  _shownState = State();
  DoStateTransition(_shownState, true);
}

void Selectable::ClearTint() {
  const auto graphic = TargetGraphic();
  // White is the neutral tint. Under another transition this control has put no tint on the
  // graphic, so it is left alone.
  if (graphic && _transition == StateTransition::ColorTint) graphic->CrossFadeColor(Color::White(), 0, true, true);
}

}  // namespace tessaly::engine
