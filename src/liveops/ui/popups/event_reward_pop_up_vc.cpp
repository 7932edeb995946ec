#include "liveops/ui/popups/event_reward_pop_up_vc.h"

#include <algorithm>

#include "awards/view/award_picture_view.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_context.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void LiveOpsRewardPage::Describe(base::Fields& fields) {
  fields.Optional("counter", _counter);
  fields.Optional("award", _award);
}

void LiveOpsRewardPage::Show(const LiveOpsRewardItem_v3& reward) {
  if (_counter) _counter->SetText(LiveOpsLocalization::FormatCounterWithFix(true, reward.Data));
  if (_award) {
    if (const auto view = _award->GetComponent<awards::AwardPictureView>()) view->Show(reward.Id);
  }
}

void EventRewardPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("claimButton", _claimButton);
  fields.Optional("title", _title);
  fields.Optional("claimText", _claimText);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("pagesParent", _pagesParent);
  fields.Required("countedPage", _countedPage);
  fields.Required("medalPage", _medalPage);
}

void EventRewardPopUpVc::OnInit() {
  _controller = LiveOpsContext::GetInstance<LiveOpsController>();
}

void EventRewardPopUpVc::Open(EventRewardPopupSettings settings) {
  _settings = std::move(settings);
  LiveOpsAnalytics::LiveopsPopupOpen(_settings.EventName, _settings.EventId, PopupType::g_event_reward,
                                     _settings.Placement, _settings.SegmentId);
}

void EventRewardPopUpVc::ShowLogic(base::Action onComplete) {
  if (_title) _title->SetText(LiveOpsLocalization::GetTranslationWithFix("liveops_reward_title"));
  for (const auto& page : _pages) {
    if (page) page->Destroy();
  }
  _pages.clear();
  for (const LiveOpsRewardItem_v3& reward : _settings.Rewards) {
    const LiveOpsRewardPage& original = reward.Type == LiveOpsRewardType::Medal ? *_medalPage : *_countedPage;
    LiveOpsRewardPage& page = engine::Instantiate(original, _pagesParent);
    page.GetNode().SetActive(true);
    page.Show(reward);
    _pages.push_back(&page.GetNode());
  }
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &EventRewardPopUpVc::OnMoved);
  _pageSnap->LayOutPages();
  _pageSnap->Configure(PageCount());
  _pageSnap->ChangePage(std::clamp(_settings.TargetRewardPage, 0, std::max(PageCount() - 1, 0)), false);
  OnMoved(_pageSnap->CurrentIndex(), false);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void EventRewardPopUpVc::OnMoved(int page, bool /*animated*/) {
  if (!_claimText) return;
  const bool last = page >= PageCount() - 1;
  _claimText->SetText(
      LiveOpsLocalization::GetTranslationWithFix(last ? "liveops_reward_claim" : "liveops_tutorial_next"));
}

void EventRewardPopUpVc::OnSubscribe() {
  _claimButton->Clicked.Subscribe(this, &EventRewardPopUpVc::OnMainButton);
  // The back key pages backwards and never closes the popup: on the first page it does nothing.
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_pageSnap->CurrentIndex() > 0) _pageSnap->MoveToPreviousSlide();
    }));
}

void EventRewardPopUpVc::OnUnsubscribe() {
  _claimButton->Clicked.UnsubscribeAll(this);
  if (_manager) _manager->SetOnEscape(nullptr);
}

void EventRewardPopUpVc::OnMainButton() {
  if (!IsSubscribed()) return;
  if (_pageSnap->CurrentIndex() >= PageCount() - 1) return Claim();
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  _pageSnap->MoveToNextSlide();
}

void EventRewardPopUpVc::Claim() {
  if (!IsSubscribed()) return;
  LiveOpsAnalytics::LiveopsPopupClose(_settings.EventName, _settings.EventId, PopupType::g_event_reward,
                                      CloseAction::claim, _settings.SegmentId);
  const base::Ref<LiveOpsController> controller = _controller;
  if (controller && controller->Sounds()) controller->Sounds()->PlaySound(SoundPlacement::TrophySound);
  if (controller && controller->CurrentEvent()) controller->CurrentEvent()->VisitReward();
  const base::Action callback = _settings.OnCloseCallback;
  const base::Ref<ui::IWindowsManager> manager = _manager;
  if (manager) manager->Close<EventRewardPopUpVc>();
  if (callback) callback();
}

engine::Routine OpenRewardPopupNextFrame(base::Ref<ui::IWindowsManager> windows, EventRewardPopupSettings settings) {
  co_await engine::NextFrame();
  if (windows) windows->Open<EventRewardPopUpVc>(std::move(settings), true);
}

}  // namespace tessaly::liveops
