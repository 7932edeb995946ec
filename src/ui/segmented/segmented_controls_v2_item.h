#pragma once

#include "engine/scene/component.h"
#include "ui/segmented/segment_titles.h"
#include "ui/segmented/segmented_controls_setup_v2.h"

namespace tessaly::engine {
class Button;
class Image;
}  // namespace tessaly::engine

namespace tessaly::ui {

class SegmentedControlsV2Badge final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Configure(const SegmentedControlsColorSetup& colors);
  void Configure(const std::optional<std::string>& text, const SegmentedControlsColorSetup& colors);
  /// None hides it. It changes at once either way.
  void Setup(const std::optional<std::string>& text, bool animated);

 private:
  base::Ref<engine::Label> _text;
  base::Ref<engine::Image> _background;
};

struct SegmentedControlsV2ItemSetup {
  bool IsOn = false;
  base::Action OnClick;
  std::string Text;
  std::optional<std::string> BadgeValue;
  engine::Ease SelectionEase = engine::Ease::InOutQuart;
  float SelectionDuration = 0;
  SegmentedControlsColorSetup Colors;
};

/// One segment of `SegmentedControlsV2`. It makes its badge when it first needs one.
class SegmentedControlsV2Item final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Init(SegmentedControlsV2ItemSetup setup);
  void SetBadge(const std::optional<std::string>& value, bool animated);
  void SetSelection(bool isSelected, bool animated);
  /// Sets it aside until the next `Init`.
  void Deactivate();

 private:
  SegmentTitles _titles;
  base::Ref<engine::Button> _button;
  base::Ref<SegmentedControlsV2Badge> _badgeTemplate;
  base::Ref<engine::Node> _badgeParent;
  SegmentedControlsV2ItemSetup _settings;
  base::Ref<SegmentedControlsV2Badge> _badge;
};

}  // namespace tessaly::ui
