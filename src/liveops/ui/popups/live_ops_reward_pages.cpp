/*
 * Builds the reward popup's pages from a list of rewards. ShowPages takes the type-to-template
 * settings from the current event's resources, keeps the rewards and lets the strip create its
 * pages; PageTemplate and ShowAndGetPageHeight then use the page index as an index into those
 * rewards. Each page stores its reward, fills itself in OnShow and only then reports its height.
 * ClearPages undoes this, and ShowPages calls it first, so one viewer can be filled repeatedly.
 */
#include "liveops/ui/popups/live_ops_reward_pages.h"

#include <algorithm>

#include "awards/view/award_picture_view.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_event_resources_manager.h"
#include "liveops/ui/widgets/live_ops_localized_text.h"
#include "presentation/labels/localized_text_font.h"

namespace tessaly::liveops {

// The order matters: OnShow reads RewardItem, and the height is taken after OnShow has filled the
// page.
float LiveOpsSliderPageRewardBase::ShowAndGetHeight(const LiveOpsRewardItem_v3& reward) {
  RewardItem = reward;
  OnShow();
  return ShowAndGetHeight();
}

void LiveOpsSliderPageRewardCounted::Describe(base::Fields& fields) {
  LiveOpsSliderPageRewardBase::Describe(fields);
  fields.Required("counterGO", _counterGO);
  fields.Required("counterText", _counterText);
  fields.Optional("localizedTextFont", _localizedTextFont);
  fields.Optional("useCounter", _useCounter);
  fields.Optional("isCounterWithPlus", _isCounterWithPlus);
  fields.Optional("minWidth", _minWidth);
  fields.Optional("offsets", _offsets);
}

void LiveOpsSliderPageRewardCounted::OnShow() {
  // The text says as many as the badge: "A hint" for one, "Hints" for more.
  if (_description) {
    if (const auto text = _description->GetNode().GetComponent<LiveOpsLocalizedText>()) text->SetCount(RewardItem.Data);
  }
  // Without a counter the badge is hidden and its text and width stay untouched; the description
  // above has still received its count.
  if (!_useCounter) return ShowCounter(false);
  SetCounterText(LiveOpsLocalization::FormatCounterWithFix(_isCounterWithPlus, RewardItem.Data));
  ShowCounter(true);
  ConfigureWidth();
}

void LiveOpsSliderPageRewardCounted::ShowCounter(bool show) {
  _counterGO->SetActive(show);
}

void LiveOpsSliderPageRewardCounted::SetCounterText(const std::string& text) {
  _counterText->SetText(text);
}

void LiveOpsSliderPageRewardCounted::ConfigureWidth() {
  // Measured with the language's font, which the text otherwise gets only at its first frame.
  if (!_localizedTextFont) _localizedTextFont = _counterText->GetNode().GetComponent<presentation::LocalizedTextFont>();
  if (_localizedTextFont) _localizedTextFont->EnsureStarted();
  // With the defaults of 38 and 16, a text 10 wide gives 26 and the badge stays at 38, while a
  // text 30 wide gives 46.
  _counterGO->SetSize(engine::Axis::Horizontal, std::max(_minWidth, _counterText->PreferredWidth() + _offsets));
}

void LiveOpsSliderPageRewardMedal::Describe(base::Fields& fields) {
  LiveOpsSliderPageRewardBase::Describe(fields);
  fields.Required("award", _award);
}

void LiveOpsSliderPageRewardMedal::OnShow() {
  _award->Show(RewardItem.Id);
}

void LiveOpsSliderPageRewardMedal::OnHide() {
  _award->Hide();
}

void LiveOpsRewardPopupItemSetup::Describe(base::Fields& fields) {
  fields.Required("RewardType", RewardType);
  fields.Required("Template", Template);
}

void LiveOpsRewardPopupPagesScriptable::Describe(base::Fields& fields) {
  fields.Required("Items", Items);
}

// If a type is listed twice, the earlier item wins and the later one is not reached.
base::Ref<LiveOpsSliderPageRewardBase> LiveOpsRewardPopupPagesScriptable::GetTemplate(LiveOpsRewardType type) const {
  const auto item = std::ranges::find(Items, type, &LiveOpsRewardPopupItemSetup::RewardType);
  return item == Items.end() ? nullptr : item->Template.Get();
}

float LiveOpsRewardsPagesViewer::ShowPages(std::vector<LiveOpsRewardItem_v3> rewards, LiveOpsController& controller,
                                           float pageWidth) {
  ClearPages();
  _settings = LiveOpsEventResourcesManager::OfCurrentEvent(controller).GetRewardsPopupSettings();
  _items = std::move(rewards);
  PrepareViewer(static_cast<int>(_items.size()), pageWidth);
  CreatePages();
  return Height();
}

void LiveOpsRewardsPagesViewer::ClearPages() {
  // The strip lets go of its pages before the rewards and settings behind them are released.
  PagesStrip::ClearPages();
  _items.clear();
  // The member is already null when the settings are handed over, so a repeated clear does not
  // hand over the same settings twice.
  LiveOpsEventResourcesManager::Unload(std::exchange(_settings, nullptr));
}

base::Ref<engine::Node> LiveOpsRewardsPagesViewer::PageTemplate(int index) const {
  // A null answer covers missing settings, an index outside the rewards and, below, a reward type
  // without a template.
  if (!_settings || index < 0 || index >= std::ssize(_items)) return nullptr;
  const auto page = _settings->GetTemplate(_items[index].Type);
  return page ? &page->GetNode() : nullptr;
}

float LiveOpsRewardsPagesViewer::ShowAndGetPageHeight(engine::Node& page, int index) {
  page.SetActive(true);
  const auto slide = page.GetComponent<LiveOpsSliderPageRewardBase>();
  // The index is not checked here, so it must belong to a page made from `_items`. A page without
  // a reward component falls back to the strip's own measuring.
  return slide ? slide->ShowAndGetHeight(_items[index]) : PagesStrip::ShowAndGetPageHeight(page, index);
}

void LiveOpsRewardsPagesViewer::ClearPageAction(engine::Node& page) {
  // Runs before the strip's own clearing, while the page can still release what it shows, such as
  // a medal's picture.
  if (const auto slide = page.GetComponent<LiveOpsSliderPageRewardBase>()) slide->Hide();
  PagesStrip::ClearPageAction(page);
}

}  // namespace tessaly::liveops
