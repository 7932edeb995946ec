/*
 * Builds a row of segments from templates, with separators between them and a highlight that
 * slides to the selected one. Init clears the old row, creates the new one and lays it out; LayOut
 * shares the width among the active segments and puts the highlight back in place. A click is
 * merely reported to the owner, and the selection changes when SelectControl is called. The
 * selected index ties it together: segments, separators and highlight all follow it.
 */
#include "ui/segmented/segmented_controls.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "ui/segmented/segmented_controls_item.h"

namespace tessaly::ui {

namespace Tweens = engine::Tweens;

void SegmentedControls::Describe(base::Fields& fields) {
  fields.Required("root", _root);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Required("separatorTemplate", _separatorTemplate);
  fields.Required("parentItems", _parentItems);
  fields.Required("parentSeparators", _parentSeparators);
  fields.Required("selectionRT", _selectionRT);
  fields.Required("layoutGroup", _layoutGroup);
  fields.Optional("changeSelectionDuration", _changeSelectionDuration);
  fields.Optional("selectionEase", _selectionEase);
}

void SegmentedControls::Init(SegmentedControlsSetup setup) {
  Clear();
  _settings = std::move(setup);
  _separatorOriginalColor = _separatorTemplate->GetColor();
  for (const auto& [title, count] : _settings.Segments) {
    const int index = static_cast<int>(_controls.size());
    // There is one separator fewer than segments, and separator i stands between segments i and i
    // + 1; UpdateSeparators relies on this.
    if (index > 0) _separators.push_back(&engine::Instantiate(*_separatorTemplate, _parentSeparators));
    _controls.push_back(&engine::Instantiate(*_itemTemplate, _parentItems));
    // The handler holds its own copy of the callback and the index, so it does not reach back into
    // this object.
    _controls.back()->Init({.OnClick = [onClick = _settings.OnClick, index] { base::Invoke(onClick, index); },
                            .Text = title,
                            .CounterValue = count,
                            .SelectionEase = _selectionEase,
                            .SelectionDuration = _changeSelectionDuration});
  }
  LayOut();
}

void SegmentedControls::Clear() {
  for (const auto& control : std::exchange(_controls, {})) control->GetNode().DestroyNow();
  for (const auto& separator : std::exchange(_separators, {})) separator->GetNode().DestroyNow();
  // With -1 no segment counts as selected, so choosing segment 0 in a new row is not taken for a
  // repeat.
  _selectedIndex = -1;
}

void SegmentedControls::LayOut() {
  const auto isShown = [](const auto& part) { return part->GetNode().IsActive(); };
  const auto shownCount = static_cast<float>(std::ranges::count_if(_controls, isShown));
  // Guards the divisions by the count below.
  if (shownCount == 0) return;
  // The width read next and the segment positions that MoveHighlight reads are up to date only
  // after this rebuild.
  engine::RebuildLayoutNow(*_parentItems);
  // A parent 320 wide with 20 of padding in total and three active segments gives a highlight 100
  // wide.
  const float width = (_parentItems->Size().x - _layoutGroup->Padding().Total().x) / shownCount;
  _selectionRT->SetSizeDelta({width, _selectionRT->SizeDelta().y});
  float border = 0;
  for (const auto& separator : _separators) {
    if (!isShown(separator)) continue;
    // With four active segments, the active separators land at 0.25, 0.5 and 0.75 of the width.
    const engine::Vec2 anchor{++border / shownCount, 0.5f};
    separator->GetNode().SetAnchors(anchor, anchor);
  }
  // The segments have just jumped to new places, so the highlight jumps with them.
  if (HasSegment(_selectedIndex)) MoveHighlight(false);
}

void SegmentedControls::SelectControl(int index, bool animated) {
  if (index == _selectedIndex || !HasSegment(index)) return;
  // The old index is -1 on the first selection, hence the check on the next line.
  const int oldIndex = std::exchange(_selectedIndex, index);
  if (HasSegment(oldIndex)) _controls[oldIndex]->SetSelection(false, animated);
  // Comes after the exchange because it reads the new index from the field.
  UpdateSeparators(oldIndex, animated);
  _controls[index]->SetSelection(true, animated);
  MoveHighlight(animated);
}

void SegmentedControls::UpdateSeparators(int oldIndex, bool animated) {
  for (int index = 0; index < std::ssize(_separators); ++index) {
    // Going from segment 0 to 2 of four brings separator 0 back and hides 1 and 2, which flank the
    // new segment. Separators that touch neither segment are left alone.
    const auto touches = [index](int segment) { return segment == index || segment == index + 1; };
    const auto& separator = _separators[index];
    if (!separator->GetNode().IsActive() || !(touches(oldIndex) || touches(_selectedIndex))) continue;
    const float alpha = touches(_selectedIndex) ? 0 : _separatorOriginalColor.a;
    // An older fade still running would fight with the new alpha.
    Tweens::KillAll(separator);
    if (animated) {
      Tweens::Fade(separator, alpha, _changeSelectionDuration).Eased(_selectionEase);
    } else {
      separator->SetColor(_separatorOriginalColor.WithAlpha(alpha));
    }
  }
}

void SegmentedControls::MoveHighlight(bool animated) {
  const float x = _controls[_selectedIndex]->GetNode().LocalPosition().x;
  Tweens::KillAll(_selectionRT);
  if (animated) {
    Tweens::MoveLocalX(_selectionRT, x, _changeSelectionDuration).Eased(_selectionEase);
  } else {
    _selectionRT->SetLocalPosition({x, _selectionRT->LocalPosition().y});
  }
}

void SegmentedControls::SetControlsPanelState(bool isOn) {
  _root->SetActive(isOn);
}

void SegmentedControls::SetControlsItemState(int index, bool isOn) {
  if (!HasSegment(index)) return;
  _controls[index]->GetNode().SetActive(isOn);
  // Segment 3 switches separator 2, the one before it. Segment 0 has none before it and uses
  // separator 0, as segment 1 does.
  if (!_separators.empty()) _separators[std::max(index - 1, 0)]->GetNode().SetActive(isOn);
  // The number of active segments may have changed, and with it the highlight's width and the
  // separators' places.
  LayOut();
}

void SegmentedControls::SetControlsItemCount(int index, int count, bool animated) {
  if (HasSegment(index)) _controls[index]->SetCounter(count, animated);
}

}  // namespace tessaly::ui
