#pragma once

#include <vector>

#include <utility>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/segmented/segment_titles.h"

namespace tessaly::engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace tessaly::engine

namespace tessaly::ui {

class SegmentedControlsItem;

struct SegmentedControlsSetup {
  /// Titles and their counters, in the order of the segments.
  std::vector<std::pair<SegmentTitle, int>> Segments;
  std::function<void(int)> OnClick;
};

/// A row of exclusive segments with counters, under a sliding highlight (the template "ui/segmented/counters"). A click
/// only reports: the host calls `SelectControl`. An index out of range is ignored everywhere.
class SegmentedControls final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Makes every segment anew, and selects none.
  void Init(SegmentedControlsSetup setup);
  void SelectControl(int index, bool animated);
  void SetControlsPanelState(bool isOn);
  /// Shows or hides a segment with the separator before it; the first one takes the separator after it.
  void SetControlsItemState(int index, bool isOn);
  void SetControlsItemCount(int index, int count, bool animated);

 private:
  bool HasSegment(int index) const { return index >= 0 && index < std::ssize(_controls); }
  void Clear();
  void LayOut();
  void UpdateSeparators(int oldIndex, bool animated);
  void MoveHighlight(bool animated);

  base::Ref<engine::Node> _root;
  base::Ref<SegmentedControlsItem> _itemTemplate;
  base::Ref<engine::Image> _separatorTemplate;
  base::Ref<engine::Node> _parentItems;
  base::Ref<engine::Node> _parentSeparators;
  base::Ref<engine::Node> _selectionRT;
  base::Ref<engine::HorizontalLayoutGroup> _layoutGroup;
  float _changeSelectionDuration = 0.3f;
  engine::Ease _selectionEase = engine::Ease::InOutQuart;

  SegmentedControlsSetup _settings;
  std::vector<base::Ref<SegmentedControlsItem>> _controls;
  std::vector<base::Ref<engine::Image>> _separators;
  int _selectedIndex = -1;
  engine::Color _separatorOriginalColor;
};

}  // namespace tessaly::ui
