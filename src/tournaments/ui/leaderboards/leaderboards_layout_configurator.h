#pragma once

#include "engine/scene/component.h"
#include "tournaments/ui/leaderboards_layout_config.h"

namespace tessaly::ui {
class SegmentedControls;
}

namespace tessaly::tournaments {

/// Places the leaderboards screen's parts for the device: the tab control when there are two boards, the boards below
/// it or below the screen's top, and the play button with the gap above it.
///
///     - LeaderboardsLayoutConfigurator:
///         {segmentedControlsTemplate: ui/segmented/counters, segmentedControlsParent: main, leaderboards: main/boards,
///          button: main/play}
class LeaderboardsLayoutConfigurator final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// With `hasSegmentedControls`, makes the tab control once and puts the boards under it; without, a control made
  /// before stays where it is.
  void ConfigureView(bool hasSegmentedControls);
  int GetLeaderboardTopOffset(bool hasSegments) const;
  base::Ref<ui::SegmentedControls> SegmentedControls() const { return _segmentedControls; }

 private:
  LayoutConfig _layout;
  base::Ref<ui::SegmentedControls> _segmentedControlsTemplate;
  base::Ref<engine::Node> _segmentedControlsParent;
  base::Ref<engine::Node> _leaderboards;
  base::Ref<engine::Node> _button;
  base::Ref<ui::SegmentedControls> _segmentedControls;
};

}  // namespace tessaly::tournaments
