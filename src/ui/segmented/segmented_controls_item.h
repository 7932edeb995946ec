#pragma once

#include "engine/scene/component.h"
#include "ui/segmented/segment_titles.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::ui {

struct SegmentedControlsItemSetup {
  base::Action OnClick;
  SegmentTitle Text;
  int CounterValue = 0;
  engine::Ease SelectionEase = engine::Ease::InOutQuart;
  float SelectionDuration = 0;
};

/// One segment of `SegmentedControls`: a title and a counter.
class SegmentedControlsItem final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Once; it starts deselected.
  void Init(SegmentedControlsItemSetup setup);
  void SetText(const SegmentTitle& text) { _titles.SetText(text); }
  /// 0 hides the counter. It changes at once either way.
  void SetCounter(int count, bool animated);
  void SetSelection(bool isSelected, bool animated);

 private:
  SegmentTitles _titles;
  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _counterText;
  base::Ref<engine::Node> _counterObject;
  SegmentedControlsItemSetup _settings;
};

}  // namespace tessaly::ui
