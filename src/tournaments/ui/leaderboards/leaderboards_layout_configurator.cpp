/*
 * Works out the boards' edges from the layout config, the device, the tab control and the button.
 * ConfigureView sets each edge from scratch, so it can be called again, for instance after a
 * rotation, without offsets adding up.
 */
#include "tournaments/ui/leaderboards/leaderboards_layout_configurator.h"

#include "base/fields.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "ui/segmented/segmented_controls.h"

namespace tessaly::tournaments {

void LeaderboardsLayoutConfigurator::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("layout", _layout);
  fields.Optional("segmentedControlsTemplate", _segmentedControlsTemplate);
  fields.Optional("segmentedControlsParent", _segmentedControlsParent);
  fields.Required("leaderboards", _leaderboards);
  fields.Optional("button", _button);
}

int LeaderboardsLayoutConfigurator::GetLeaderboardTopOffset(bool hasSegments) const {
  return _layout.GetLeaderboardTopOffset(hasSegments, core::ScreenUtils::IsTablet(), core::ScreenUtils::IsLandscape());
}

void LeaderboardsLayoutConfigurator::ConfigureView(bool hasSegmentedControls) {
  engine::Node& boards = *_leaderboards;
  float top = static_cast<float>(GetLeaderboardTopOffset(false));
  // Without a template or a parent the boards keep the offset for no tabs, even when tabs are
  // asked for.
  if (hasSegmentedControls && _segmentedControlsTemplate && _segmentedControlsParent) {
    if (!_segmentedControls)
      _segmentedControls = &engine::Instantiate(*_segmentedControlsTemplate, _segmentedControlsParent);
    engine::Node& control = _segmentedControls->GetNode();
    control.SetAnchoredPosition({control.AnchoredPosition().x, static_cast<float>(-_layout.controlsTopOffset)});
    // Offsets run downwards as negative y: a control 40 high, placed 10 down, with 8 for the
    // boards gives 58, set below as -58.
    top = control.Size().y + static_cast<float>(_layout.controlsTopOffset + GetLeaderboardTopOffset(true));
  }
  boards.SetOffsetMax({boards.OffsetMax().x, -top});
  if (!_button) return;
  engine::Node& button = *_button;
  boards.SetOffsetMin(
      {boards.OffsetMin().x, button.Size().y + button.AnchoredPosition().y + static_cast<float>(_layout.spaceHeight)});
  // Only the width changes, so the button height read above stays valid.
  button.SetSizeDelta({static_cast<float>(_layout.ButtonWidth(core::ScreenUtils::IsTablet())), button.SizeDelta().y});
}

}  // namespace tessaly::tournaments
