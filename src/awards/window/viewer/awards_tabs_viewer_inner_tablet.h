#pragma once

#include "awards/window/viewer/awards_tabs_viewer_base.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::awards {

/// The tabs stacked in one place, on an island whose height follows the current one.
class AwardsTabsViewerInnerTablet final : public AwardsTabsViewerBase {
 public:
  void Describe(base::Fields& fields) override;

  void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
  void HideLogic() override;
  void OnOrientationChanged() override;
  void Select(int index) override;

 private:
  void ShowTabsRects() override;
  void ConfigureTabCreated(AwardsTabAbstract& tab) override;
  void ConfigureTab(AwardsTabAbstract& tab) override;
  float GetIslandHeight() const;
  void GiveInputToCurrentTab();
  void ConfigureIsland();
  void ConfigureIslandAnimated(int oldIndex);

  base::Ref<engine::Image> _background;
  /// Added to the island's height: with the switch, and when the content is taller than the viewer.
  float _offsetWithSegmented = 0;
  float _additionalOffset = 0;
  engine::Tween _sequence;
};

}  // namespace tessaly::awards
