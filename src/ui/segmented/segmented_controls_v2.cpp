/*
 * Drives three layers, the separators, the segments and the highlight, as one control. `Init`
 * makes them on first use and rebuilds them on later calls; a new selection or a change of width
 * goes to all three, a badge only to the segments. The selected index is kept here to tell a
 * repeat from a change. A click leaves it alone and goes to the host.
 */
#include "ui/segmented/segmented_controls_v2.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "ui/segmented/segmented_controls_v2_item.h"

namespace tessaly::ui {

void SegmentedControlsV2::Describe(base::Fields& fields) {
  fields.Required("root", _root);
  fields.Required("separatorTemplate", _separatorTemplate);
  fields.Required("separatorParent", _separatorParent);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Required("itemParent", _itemParent);
  fields.Required("selection", _selection);
  fields.Optional("changeSelectionDuration", _animation.duration);
  fields.Optional("selectionEase", _animation.ease);
  fields.Optional("colorSetup", _colorSetup);
}

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 setup) {
  if (setup.Segments.empty()) return;
  // The three are made together, so a test of one stands for all. Each takes its own copy of
  // `_animation` at this point.
  if (!_itemsController) {
    _separatorsController.emplace(_separatorTemplate, _separatorParent, _animation);
    _itemsController.emplace(_itemTemplate, _itemParent, _animation);
    _selectionController.emplace(_selection, _animation);
  }
  _settings = std::move(setup);
  _selectedIndex = _settings.Selection;
  // Comes before the builds, which take their colours from `_colorSetup`.
  _colorSetup.Apply();
  const int count = static_cast<int>(_settings.Segments.size());
  _separatorsController->Build(count, _selectedIndex, _colorSetup.SeparatorColor);
  _itemsController->Build(_settings.Segments, _selectedIndex, base::Guard(this, &SegmentedControlsV2::OnClick),
                          _colorSetup);
  _selectionController->Build(count, _selectedIndex);
}

void SegmentedControlsV2::SelectControl(int index, bool animated) {
  // Before the first `Init` there are no segments, so this also keeps the empty controllers from
  // being used. A repeat of the current index leaves a slide under way alone.
  if (index == _selectedIndex || !HasSegment(index)) return;
  _separatorsController->Select(index, animated);
  _itemsController->Select(index, animated);
  _selectionController->Select(index, animated);
  _selectedIndex = index;
}

void SegmentedControlsV2::SetPanelState(bool isOn) {
  _root->SetActive(isOn);
}

void SegmentedControlsV2::SetControlBadge(int index, const std::optional<std::string>& value, bool animated) {
  if (HasSegment(index)) _itemsController->SetBadge(index, value, animated);
}

void SegmentedControlsV2::OnRotate() {
  if (!_itemsController) return;
  _separatorsController->LayOut();
  _itemsController->LayOut();
  _selectionController->LayOut();
}

void SegmentedControlsV2::OnClick(int index) {
  // The host may answer with another `Init`, which replaces the callback.
  const auto onClick = _settings.OnClick;
  // `Subscribed` is read at the click, so a click made while it is off is dropped, not kept for
  // later.
  if (_settings.Subscribed) base::Invoke(onClick, index);
}

}  // namespace tessaly::ui
