/*
 * Shows the tabs as pages of a horizontal strip and keeps the current index in step with
 * PagesViewer. A swipe goes from the drag listener to PagesViewer, which picks the page and
 * reports it back through PageChanged; a call to Select goes the other way and moves the strip
 * silently. ShowLogic has to run before Subscribe, since it decides whether swipes are on at all.
 */
#include "awards/window/viewer/awards_tabs_viewer.h"

#include "awards/core/awards_manager.h"
#include "awards/core/awards_manager_settings.h"
#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/tabs/awards_tab_abstract.h"
#include "awards/window/viewer/awards_drag_listener.h"
#include "awards/window/viewer/pages_viewer.h"
#include "core/screen/screen_utils.h"
#include "engine/widgets/scroll_view.h"
#include "ui/screen/safe_area.h"

namespace tessaly::awards {

void AwardsTabsViewer::Describe(base::Fields& fields) {
  AwardsTabsViewerBase::Describe(fields);
  fields.Required("pagesViewer", _pagesViewer);
  fields.Optional("isSwipesEnabled", _isSwipesEnabled);
  fields.Required("scrollRect", _scrollRect);
  fields.Required("dragListener", _dragListener);
  fields.Optional("safeArea", _safeArea);
}

void AwardsTabsViewer::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
  _useSwipes = _awardsManager->Settings().EnabledSwipes && _isSwipesEnabled;
  _scrollRect->SetEnabled(_useSwipes);
  AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
}

void AwardsTabsViewer::ShowTabsRects() {
  std::vector<base::Ref<engine::Node>> pages;
  for (const auto& tab : _tabs) pages.push_back(&tab->GetNode());
  _pagesViewer->Show(pages, _rootRt->Size().x, _currentIndex);
}

void AwardsTabsViewer::ConfigureTabCreated(AwardsTabAbstract& tab) {
  tab.Scroller().SetParentCompoments(_scrollRect, _dragListener);
}

void AwardsTabsViewer::ConfigureTab(AwardsTabAbstract& tab) {
  tab.SetSafeAreaData(!core::ScreenUtils::IsTablet(), _safeArea);
  tab.SetInnerMode(false);
}

void AwardsTabsViewer::Subscribe() {
  if (!_useSwipes) return;
  _pagesViewer->Subscribe();
  _pagesViewer->PageChanged.Subscribe(this, &AwardsTabsViewer::OnPageChanged);
  _dragListener->DragStarted.Subscribe(this, &AwardsTabsViewer::OnDragStarted);
}

void AwardsTabsViewer::Unsubscribe() {
  // Not tied to _useSwipes, which a later ShowLogic may have changed since Subscribe.
  _pagesViewer->Unsubscribe();
  _pagesViewer->PageChanged.UnsubscribeAll(this);
  _dragListener->DragStarted.UnsubscribeAll(this);
}

void AwardsTabsViewer::OnOrientationChanged() {
  // The pages take the new width first, then the base sets up the scrollers inside them.
  ShowTabsRects();
  AwardsTabsViewerBase::OnOrientationChanged();
}

void AwardsTabsViewer::Select(int index) {
  // There are at most two tabs, so one step reaches any.
  _currentIndex < index ? _pagesViewer->MoveToNextPage(true) : _pagesViewer->MoveToPreviousPage(true);
  // Comes last, because the comparison above needs the old index, which this overwrites.
  AwardsTabsViewerBase::Select(index);
}

void AwardsTabsViewer::OnDragStarted(engine::Vec2 /*delta*/) {
  // The direction of the drag is not looked at, so both neighbours get ready: of two tabs with 0
  // current, index 1 passes and -1 is skipped.
  for (const int index : {_currentIndex + 1, _currentIndex - 1}) {
    if (index < 0 || index >= std::ssize(_tabs)) continue;
    // Announced first: offline, the tab's pictures fail while it is being built.
    TabActivated.Raise(index);
    _tabs[index]->OnShow();
  }
}

void AwardsTabsViewer::OnPageChanged(int index) {
  // The page was shown when the drag began, so there is no OnShow here.
  _currentIndex = index;
  TabChanged.Raise(index);
}

}  // namespace tessaly::awards
