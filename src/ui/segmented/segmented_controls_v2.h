#pragma once

#include "engine/scene/component.h"
#include "ui/segmented/segmented_controls_v2_parts.h"

namespace tessaly::ui {

/// A row of exclusive segments with badges, under a sliding highlight (the template "ui/segmented/badges"). It is laid
/// out by code, so it can be built while inactive. A click only reports: the host calls `SelectControl`. An index out
/// of range is ignored everywhere.
class SegmentedControlsV2 final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// May be repeated with other segments. A setup without any is ignored.
  void Init(SegmentedControlsSetupV2 setup);
  void Subscribe() { _settings.Subscribed = true; }
  void Unsubscribe() { _settings.Subscribed = false; }

  int SelectedIndex() const { return _selectedIndex; }
  void SelectControl(int index, bool animated);
  void SetPanelState(bool isOn);
  /// None hides the badge.
  void SetControlBadge(int index, const std::optional<std::string>& value, bool animated);
  /// Follows the present width.
  void OnRotate();

 private:
  bool HasSegment(int index) const { return index >= 0 && index < std::ssize(_settings.Segments); }
  void OnClick(int index);

  base::Ref<engine::Node> _root;
  base::Ref<engine::Image> _separatorTemplate;
  base::Ref<engine::Node> _separatorParent;
  base::Ref<SegmentedControlsV2Item> _itemTemplate;
  base::Ref<engine::Node> _itemParent;
  base::Ref<engine::Node> _selection;
  SegmentAnimation _animation;
  SegmentedControlsColorSetup _colorSetup;

  std::optional<SegmentedControlsV2Separators> _separatorsController;
  std::optional<SegmentedControlsV2Items> _itemsController;
  std::optional<SegmentedControlsV2Selection> _selectionController;
  SegmentedControlsSetupV2 _settings;
  int _selectedIndex = -1;
};

}  // namespace tessaly::ui
