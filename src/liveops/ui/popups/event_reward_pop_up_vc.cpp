/*
 * Shows the rewards just won as pages and leads back to the event's screen on a claim. Open has to
 * run before ShowLogic, which builds the pages from the stored settings and the configured width.
 * The height follows last, once the title and the pages have been measured. Claim reports the
 * close, tries to open the event's screen and runs the caller's callback at the end.
 */
#include "liveops/ui/popups/event_reward_pop_up_vc.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void EventRewardPopUpVc::Describe(base::Fields& fields) {
  LiveOpsPagedPopUpVc::Describe(fields);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Required("pagesViewer", _pagesViewer);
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
  // Without a controller no pages are built and the tallest height counts as 0.
  const float tallest = _controller ? _pagesViewer->ShowPages(_settings.Rewards, *_controller, pageWidth) : 0;
  const auto count = std::int32_t(_pagesViewer->Pages().size());
  const float title = ShowSlides(count, pageWidth, _settings.TargetRewardPage, LiveOpsLKeys::liveops_reward_title);
  // Comes after ShowSlides, which gives the title's height. The last argument is true from two
  // pages on, so a single reward passes false.
  _dynamicConfigurator->ConfigureHeight(title, tallest, count > 1);
  // Shown is seen: the screen beneath does not offer these rewards again, whatever ends the popup.
  if (_controller && _controller->CurrentEvent()) _controller->CurrentEvent()->VisitReward();
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::WinSound);
}

void EventRewardPopUpVc::ClearPages() {
  _pagesViewer->ClearPages();
}

void EventRewardPopUpVc::Claim() {
  // Nothing is reported, played or opened while the popup is not subscribed.
  if (!IsSubscribed()) return;
  LiveOpsAnalytics::LiveopsPopupClose(_settings.EventName, _settings.EventId, PopupType::g_event_reward,
                                      CloseAction::claim, _settings.SegmentId);
  // The controller and the callback are copied to locals, so both stay usable even if opening or
  // closing a window below tears this popup down.
  const base::Ref<LiveOpsController> controller = _controller;
  if (controller && controller->Sounds()) controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  const base::Action callback = _settings.OnCloseCallback;
  // The event's screen comes back in place of the popup; without one, the popup still goes.
  const bool opened = controller && controller->OpenLiveOpsEventScreen(LiveOpsScreenPlacement::RewardPopup);
  if (const base::Ref<ui::IWindowsManager> manager = _manager; !opened && manager) manager->Close<EventRewardPopUpVc>();
  // Runs last and in both cases, whether the event's screen opened or the popup was closed.
  if (callback) callback();
}

// The parameters are taken by value because they must live in the coroutine across the wait;
// references could outlive the caller's objects. The windows manager is tested only after the
// wait, just before its use.
engine::Routine OpenRewardPopupNextFrame(base::Ref<ui::IWindowsManager> windows, EventRewardPopupSettings settings) {
  co_await engine::NextFrame();
  if (windows) windows->Open<EventRewardPopUpVc>(std::move(settings), true);
}

}  // namespace tessaly::liveops
