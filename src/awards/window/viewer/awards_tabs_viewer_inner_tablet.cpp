/*
 * Stacks the tabs in one place and shows one of them at a time on a background, the island, that
 * follows the height of its content. At a show or a change of orientation the height and alphas
 * are set at once; Select animates them. Both paths stop the running sequence first, so that only
 * one of them writes these values.
 */
#include "awards/window/viewer/awards_tabs_viewer_inner_tablet.h"

#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/tabs/awards_tab_abstract.h"
#include "core/extensions/delays.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/tween/tweens.h"

namespace tessaly::awards {

void AwardsTabsViewerInnerTablet::Describe(base::Fields& fields) {
  AwardsTabsViewerBase::Describe(fields);
  fields.Required("background", _background);
  fields.Optional("offsetWithSegmented", _offsetWithSegmented);
  fields.Optional("additionalOffset", _additionalOffset);
}

void AwardsTabsViewerInnerTablet::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
  AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
  GiveInputToCurrentTab();
  ConfigureIsland();
}

void AwardsTabsViewerInnerTablet::HideLogic() {
  AwardsTabsViewerBase::HideLogic();
  // Otherwise the sequence could go on resizing the island after the hide.
  _sequence.Kill();
}

void AwardsTabsViewerInnerTablet::OnOrientationChanged() {
  const auto layOut = [this] {
    AwardsTabsViewerBase::OnOrientationChanged();
    ConfigureIsland();
  };
  // The host's own layout takes that long to settle.
  core::DelayFrames(*this, layOut, 2);
}

void AwardsTabsViewerInnerTablet::Select(int index) {
  // The base overwrites the index, and the animation needs to know which tab to fade out.
  const int oldIndex = _currentIndex;
  AwardsTabsViewerBase::Select(index);
  GiveInputToCurrentTab();
  ConfigureIslandAnimated(oldIndex);
}

void AwardsTabsViewerInnerTablet::ShowTabsRects() {
  for (const auto& tab : _tabs) tab->GetNode().Stretch();
}

void AwardsTabsViewerInnerTablet::ConfigureTabCreated(AwardsTabAbstract& tab) {
  tab.Scroller().SetParentCompomentsNull();
}

void AwardsTabsViewerInnerTablet::ConfigureTab(AwardsTabAbstract& tab) {
  tab.SetSafeAreaData(false, nullptr);
  tab.SetInnerMode(true);
}

float AwardsTabsViewerInnerTablet::GetIslandHeight() const {
  const float content = CurrentTab().GetContentHeight();
  const float view = _rootRt->Size().y;
  // With a view of 600, an additional offset of 20 and an offset of 50 for the switch, content of
  // 400 gives 400 + 50 = 450, and content of 900 gives 600 + 20 + 50 = 670.
  return (content > view ? view + _additionalOffset : content) + (_withSegmented ? _offsetWithSegmented : 0);
}

void AwardsTabsViewerInnerTablet::GiveInputToCurrentTab() {
  for (const auto& tab : _tabs) {
    // The tabs overlap and the others are only transparent, so they could still catch touches.
    const bool isCurrent = tab.Get() == &CurrentTab();
    tab->Group().SetInteractable(isCurrent);
    tab->Group().SetBlocksRaycasts(isCurrent);
  }
}

void AwardsTabsViewerInnerTablet::ConfigureIsland() {
  _sequence.Kill();
  for (const auto& tab : _tabs) tab->Group().SetAlpha(tab.Get() == &CurrentTab() ? 1 : 0);
  _background->GetNode().SetSize(engine::Axis::Vertical, GetIslandHeight());
}

void AwardsTabsViewerInnerTablet::ConfigureIslandAnimated(int oldIndex) {
  namespace Tweens = engine::Tweens;
  // Half the length of the change: the old tab fades out from 0 to 0.15 s, the new one fades in
  // from 0.15 to 0.3 s, and the island resizes over the whole 0.3 s.
  constexpr float kFade = 0.15f;
  constexpr engine::Ease kEase = engine::Ease::InOutCubic;
  engine::Node& island = _background->GetNode();
  _sequence.Kill();
  _sequence = engine::Sequence(this)
                  .Append(Tweens::SizeDelta(island, {island.SizeDelta().x, GetIslandHeight()}, 2 * kFade).Eased(kEase))
                  .Join(Tweens::Fade(_tabs.at(oldIndex)->Group(), 0, kFade).Eased(kEase))
                  .Insert(kFade, Tweens::Fade(CurrentTab().Group(), 1, kFade).Eased(kEase));
}

}  // namespace tessaly::awards
