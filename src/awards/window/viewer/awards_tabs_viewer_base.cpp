/*
 * Holds what the tabs viewers share: a tab is made when its type is first asked for, put in the
 * window's order and shown when it becomes current. A subclass supplies the layout and the set-up
 * of a tab through the pure virtual methods.
 */
#include "awards/window/viewer/awards_tabs_viewer_base.h"

#include "awards/core/awards_manager.h"
#include "awards/window/tabs/awards_tab_abstract.h"

namespace tessaly::awards {

void AwardsTabsViewerBase::Describe(base::Fields& fields) {
  fields.Required("rootRt", _rootRt);
  fields.Required("parent", _parent);
  fields.Required("tabChallenges", _tabChallenges);
  fields.Required("tabEvents", _tabEvents);
}

void AwardsTabsViewerBase::Initialize(AwardsManager& manager) {
  _awardsManager = &manager;
}

void AwardsTabsViewerBase::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
  // Stored first, because ShowTabsRects may read it. It must be an index into `tabs`: CurrentTab
  // looks it up with at(), which throws for one outside, and so for an empty list.
  _currentIndex = tabIndex;
  _withSegmented = withSegmented;
  PrepareTabs(tabs);
  ShowTabsRects();
  CurrentTab().OnShow();
}

void AwardsTabsViewerBase::PrepareTabs(const std::vector<AwardsTabType>& types) {
  _tabs.clear();
  for (const AwardsTabType type : types) {
    // Gives an empty entry for a type not met before, which is filled just below.
    auto& tab = _instantiatedTabs[type];
    if (!tab) {
      tab = &engine::Instantiate(type == AwardsTabType::Challenges ? *_tabChallenges : *_tabEvents, _parent);
      ConfigureTabCreated(*tab);
    }
    ConfigureTab(*tab);
    _tabs.push_back(tab);
  }
  // A tab that has been switched off since would lie over the others and take their input.
  for (const auto& [type, tab] : _instantiatedTabs) tab->GetNode().SetActive(std::ranges::count(types, type) > 0);
}

void AwardsTabsViewerBase::HideLogic() {
  for (const auto& tab : _tabs) {
    if (tab->IsShowed()) tab->OnHide();
  }
}

void AwardsTabsViewerBase::OnOrientationChanged() {
  for (const auto& tab : _tabs) {
    if (tab->IsShowed()) tab->SetupScroller();
  }
}

void AwardsTabsViewerBase::Select(int index) {
  _currentIndex = index;
  CurrentTab().OnShow();
}

void AwardsTabsViewerBase::ResetCurrentScroller() {
  CurrentTab().ResetScroller();
}

}  // namespace tessaly::awards
