/*
 * Switches a cell's placeholders between a looping shine, a still look and off. `SetState` acts
 * only on a change: `Loading` builds the sequence in `TurnOn`, and the other states kill it in
 * `TurnOff`. `Activate` sets colours alone and leaves the state as it is.
 */
#include "awards/window/rows/skeletons_cell_controller.h"

#include "awards/window/palette.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::awards {

void SkeletonsCellController::Describe(base::Fields& fields) {
  fields.Required("noWifiIcon", _noWifiIcon);
  fields.Optional("skeletons", _skeletons);
}

void SkeletonsCellController::Activate() {
  _noWifiIcon->SetColor(Palette::Of(PaletteKeys::awards_cell_no_wifi));
  for (const auto& skeleton : _skeletons) {
    skeleton->Background->SetColor(Palette::Of(PaletteKeys::awards_cell_skeleton));
    skeleton->ImgMove->SetColor(Palette::Of(PaletteKeys::awards_cell_skeleton_light));
  }
}

void SkeletonsCellController::SetState(StubCellState state) {
  // Repeating `Loading` must not build a second sequence over the running one. The initial `None`
  // lets the first real state through.
  if (std::exchange(_currentState, state) == state) return;
  _noWifiIcon->SetEnabled(state == StubCellState::NoWifi);
  if (state == StubCellState::Loading) return TurnOn();
  // With `NoWifi` the skeletons are not turned off fully, since they stay behind the icon.
  TurnOff(state != StubCellState::NoWifi);
}

void SkeletonsCellController::TurnOn() {
  if (_skeletons.empty()) return;
  _skeletonSequence = engine::Sequence(this);
  for (const auto& skeleton : _skeletons) {
    skeleton->Activate();
    const base::Ref<engine::Node> shine = &skeleton->ImgMove->GetNode();
    const auto move = [shine](float x) { shine->SetAnchoredPosition({x, shine->AnchoredPosition().y}); };
    // The shine goes to its start at once, because its tween begins only after `Delay`. Until then
    // it would stand where the last run left it.
    move(skeleton->From);
    _skeletonSequence.Insert(skeleton->Delay,
                             engine::Tweens::Value(shine, skeleton->From, skeleton->To, skeleton->Duration, move));
  }
  // The sequence loops as a whole, so the delays between the skeletons are kept in each round.
  _skeletonSequence.Looped(engine::Tween::kForever);
}

void SkeletonsCellController::TurnOff(bool fully) {
  _skeletonSequence.Kill();
  for (const auto& skeleton : _skeletons) skeleton->Deactivate(fully);
}

}  // namespace tessaly::awards
