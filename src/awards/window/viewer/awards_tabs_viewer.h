/*
 * Declares the swipeable tabs viewer, which leaves the making and keeping of tabs to its base and
 * the movement of the strip to PagesViewer.
 */
#pragma once

#include "awards/window/viewer/awards_tabs_viewer_base.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class ScrollView;
}
namespace tessaly::ui {
class SafeAreaContent;
}

namespace tessaly::awards {

class AwardsDragListener;
class PagesViewer;

/// The tabs as pages of a strip that can be swiped.
class AwardsTabsViewer final : public AwardsTabsViewerBase {
 public:
  void Describe(base::Fields& fields) override;

  void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnOrientationChanged() override;
  void Select(int index) override;

 private:
  void ShowTabsRects() override;
  void ConfigureTabCreated(AwardsTabAbstract& tab) override;
  void ConfigureTab(AwardsTabAbstract& tab) override;
  void OnDragStarted(engine::Vec2 delta);
  // Hears only of swipes, as Select moves the strip silently.
  void OnPageChanged(int index);

  base::Ref<PagesViewer> _pagesViewer;
  bool _isSwipesEnabled = false;
  base::Ref<engine::ScrollView> _scrollRect;
  base::Ref<AwardsDragListener> _dragListener;
  base::Ref<ui::SafeAreaContent> _safeArea;
  // Worked out anew by each ShowLogic from the manager's settings and _isSwipesEnabled; Subscribe
  // reads it.
  bool _useSwipes = false;
};

}  // namespace tessaly::awards
