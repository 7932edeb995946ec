#include "liveops/ui/popups/event_reward_pop_up_vc.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_context.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void EventRewardPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("titleText", _titleText);
  fields.Required("button", _button);
  fields.Required("buttonText", _buttonText);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Required("pagesViewer", _pagesViewer);
}

void EventRewardPopUpVc::OnInit() {
  _controller = LiveOpsContext::GetInstance<LiveOpsController>();
}

void EventRewardPopUpVc::Open(EventRewardPopupSettings settings) {
  _dynamicConfigurator->ConfigureWidth(&GetNode());
  _settings = std::move(settings);
  LiveOpsAnalytics::LiveopsPopupOpen(_settings.EventName, _settings.EventId, PopupType::g_event_reward,
                                     _settings.Placement, _settings.SegmentId);
}

void EventRewardPopUpVc::ShowLogic(base::Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  const float pageWidth = _dynamicConfigurator->Width();
  const float tallest = _controller ? _pagesViewer->ShowPages(_settings.Rewards, *_controller, pageWidth) : 0;
  _slidesCount = std::int32_t(_pagesViewer->Pages().size());
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &EventRewardPopUpVc::OnMoved);
  ShowSlides(*_pageSnap, *_buttonText, _slidesCount, pageWidth, _settings.TargetRewardPage);
  const float title = ApplyTitle(*_titleText, "liveops_reward_title");
  _dynamicConfigurator->ConfigureHeight(title, tallest, _slidesCount > 1);
  // Shown is seen: the screen beneath does not offer these rewards again, whatever ends the popup.
  if (_controller && _controller->CurrentEvent()) _controller->CurrentEvent()->VisitReward();
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::WinSound);
}

void EventRewardPopUpVc::AfterHide() {
  _pageSnap->StopMove(true);
  _pagesViewer->ClearPages();
  _slidesCount = 0;
  AbstractWindowViewController::AfterHide();
}

void EventRewardPopUpVc::OnMoved(int page, bool /*animated*/) {
  _currentSlideIndex = page;
  _buttonText->SetState(ButtonStateFor(page, _slidesCount));
}

void EventRewardPopUpVc::OnTurned(int /*page*/) {
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
}

void EventRewardPopUpVc::OnSubscribe() {
  _button->Clicked.Subscribe(this, &EventRewardPopUpVc::OnMainButton);
  _pageSnap->PageSwiped.Subscribe(this, &EventRewardPopUpVc::OnTurned);
  // The back key pages backwards and never closes the popup: on the first page it does nothing.
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_pageSnap->CurrentIndex() > 0) _pageSnap->MoveToPreviousSlide();
    }));
}

void EventRewardPopUpVc::OnUnsubscribe() {
  _button->Clicked.UnsubscribeAll(this);
  _pageSnap->PageSwiped.UnsubscribeAll(this);
  _pageSnap->ForgetDrag();
  if (_manager) _manager->SetOnEscape(nullptr);
}

void EventRewardPopUpVc::OnMainButton() {
  if (!IsSubscribed()) return;
  if (_pageSnap->CurrentIndex() >= PageCount() - 1) return Claim();
  // The turn's own click sounds, as for a swipe.
  _pageSnap->MoveToNextSlide();
}

void EventRewardPopUpVc::Claim() {
  if (!IsSubscribed()) return;
  LiveOpsAnalytics::LiveopsPopupClose(_settings.EventName, _settings.EventId, PopupType::g_event_reward,
                                      CloseAction::claim, _settings.SegmentId);
  const base::Ref<LiveOpsController> controller = _controller;
  if (controller && controller->Sounds()) controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  const base::Action callback = _settings.OnCloseCallback;
  // The event's screen comes back in place of the popup; without one, the popup still goes.
  const bool opened = controller && controller->OpenLiveOpsEventScreen(LiveOpsScreenPlacement::RewardPopup);
  if (const base::Ref<ui::IWindowsManager> manager = _manager; !opened && manager) manager->Close<EventRewardPopUpVc>();
  if (callback) callback();
}

engine::Routine OpenRewardPopupNextFrame(base::Ref<ui::IWindowsManager> windows, EventRewardPopupSettings settings) {
  co_await engine::NextFrame();
  if (windows) windows->Open<EventRewardPopUpVc>(std::move(settings), true);
}

}  // namespace tessaly::liveops
