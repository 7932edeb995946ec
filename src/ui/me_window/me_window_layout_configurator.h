#pragma once

#include "engine/scene/component.h"
#include "ui/me_window/me_window_settings.h"

namespace tessaly::engine {
class ScrollView;
}

namespace tessaly::ui {

/// Places the Me window's two panes: side by side on a tablet, and on a phone with the content waiting off screen.
class MeWindowLayoutConfigurator final : public engine::Component {
 public:
  using Padding = std::optional<MeWindowElementContentPaddingSettings>;

  void Describe(base::Fields& fields) override;

  void Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings);
  void UpdateTabletsLayout(const MeWindowLayoutSettings& layoutSettings);
  void UpdatePhonesLayout();
  /// The overlay leaves the tab bar, and what lies under it, uncovered.
  void UpdateFadeImageSize(float tabBarHeight);
  void UpdateInnerContentLayout(float tabBarHeight, const Padding& padding,
                                const MeWindowLayoutSettings& layoutSettings);
  /// A list that fits does not scroll.
  void UpdateScrollAvailability();
  void ResetScrollPosition();

  static float GetPaddingPhones(const Padding& padding, const MeWindowLayoutSettings& layoutSettings);
  static float GetPaddingTabletPortrait(const Padding& padding, const MeWindowLayoutSettings& layoutSettings);
  static float GetPaddingTabletLandscape(const Padding& padding, const MeWindowLayoutSettings& layoutSettings);

 private:
  base::Ref<engine::Node> _controlsRectTransform;
  base::Ref<engine::Node> _innerControlsParent;
  base::Ref<engine::Node> _controlsViewport;
  base::Ref<engine::ScrollView> _controlsScrollRect;
  base::Ref<engine::Node> _verticalSeparator;
  base::Ref<engine::Node> _contentRectTransform;
  base::Ref<engine::Node> _innerContentParent;
  base::Ref<engine::Node> _fadeImageRect;
  base::Ref<engine::Node> _fullRect;
};

}  // namespace tessaly::ui
