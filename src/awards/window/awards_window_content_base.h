#pragma once

#include <memory>
#include <vector>

#include "awards/data/award_enums.h"
#include "base/guard.h"
#include "engine/math/vector.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::ui {
class SegmentedControlsV2;
class ToastController;
}  // namespace tessaly::ui

namespace tessaly::awards {

class AwardsManager;
class AwardsTabsViewerBase;
class AwardsToastController;

struct AwardsWindowContentData {
  base::Ref<awards::AwardsManager> AwardsManager;
  /// What the close buttons do.
  base::Action OnBackButtonClick;
  /// Unless empty, used in place of the content's own.
  base::Ref<ui::ToastController> ToastController;
};

/// The tab switch, the tabs and the toast. It needs at least one enabled tab, and reopens on the one last shown.
class AwardsWindowContentBase : public ui::AbstractWindowContent {
 public:
  /// After a tap or a swipe.
  base::Event<> TabChanged;

  void Describe(base::Fields& fields) override;

  /// `data` is an `AwardsWindowContentData`.
  void OnInit(const std::any& data) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic() override;
  void HideLogic() override;
  void OnUnload() override;
  void OnOrientationChanged() override;

  void BeforeHideWithTransition();
  void SetTabWatched();

 protected:
  virtual void ConfigureSegmentedAndHeights();
  virtual void ConfigureSeparator();
  virtual void ConfigureSafeArea() {}

  bool WithSegmentControls() const { return _tabs.size() > 1; }

  base::Ref<engine::Node> _separator;
  AwardsWindowContentData _data;

 private:
  engine::Vec2 ViewerOffset() const;
  AwardType AwardTypeOf(int index) const;
  std::optional<std::string> BadgeOf(AwardsTabType tab) const;
  void InitializeSegmented();
  void OnTabClick(int newIndex);
  void OnSwiped(int newIndex);
  void OnActivated(int index);
  void ShowChoice(int index);
  void SetCurrentTab(int index);
  void OnUnwatchedCountChanged();

  base::Ref<ui::ToastController> _toastController;
  base::Ref<ui::SegmentedControlsV2> _segmentedControls;
  base::Ref<engine::Node> _segmentedControlsGO;
  base::Ref<AwardsTabsViewerBase> _viewer;
  base::Ref<engine::Node> _viewerRT;
  /// Of the viewer's top right corner, and of the separator.
  engine::Vec2 _viewerOffsetWithoutSegmented{0, 0};
  engine::Vec2 _viewerOffsetWithSegmented{0, -44};

  base::Ref<AwardsManager> _awardManager;
  std::shared_ptr<AwardsToastController> _toast;
  std::vector<AwardsTabType> _tabs;
  int _currentIndex = 0;
};

}  // namespace tessaly::awards
