#pragma once

#include <map>
#include <vector>

#include "awards/data/award_enums.h"
#include "engine/scene/component.h"

namespace tessaly::awards {

class AwardsManager;
class AwardsTabAbstract;

/// Makes the tabs, keeps one of each type for its whole life, and switches between them.
class AwardsTabsViewerBase : public engine::Component {
 public:
  /// A swipe made this tab the current one.
  base::Event<int> TabChanged;
  /// A swipe has started that may bring this tab into view.
  base::Event<int> TabActivated;

  void Describe(base::Fields& fields) override;

  virtual void Initialize(AwardsManager& manager);
  virtual void ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented);
  virtual void HideLogic();
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void OnOrientationChanged();
  /// Raises no event.
  virtual void Select(int index);
  virtual void ResetCurrentScroller();

 protected:
  virtual void ShowTabsRects() = 0;
  virtual void ConfigureTabCreated(AwardsTabAbstract& tab) = 0;
  /// At every show, also the first.
  virtual void ConfigureTab(AwardsTabAbstract& tab) = 0;

  AwardsTabAbstract& CurrentTab() const { return *_tabs.at(_currentIndex); }

  base::Ref<engine::Node> _rootRt;
  base::Ref<AwardsManager> _awardsManager;
  /// Those of this showing, in the window's order.
  std::vector<base::Ref<AwardsTabAbstract>> _tabs;
  int _currentIndex = 0;
  bool _withSegmented = false;

 private:
  void PrepareTabs(const std::vector<AwardsTabType>& types);

  base::Ref<engine::Node> _parent;
  base::Ref<AwardsTabAbstract> _tabChallenges;
  base::Ref<AwardsTabAbstract> _tabEvents;
  std::map<AwardsTabType, base::Ref<AwardsTabAbstract>> _instantiatedTabs;
};

}  // namespace tessaly::awards
