/*
 * Binds a banner view to the controller, wires its click and the timer's end, and picks the look
 * for the current event's state. The base class keeps the controller, the timer and the guards
 * against repeated calls, then runs hooks that the derived view fills in. The event is asked from
 * the controller at each use, not stored, so Initialize must come before ShowBanner: without a
 * controller there is no event and the view takes the lose look.
 */
#include "liveops/ui/banner/live_ops_banner_vc.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/ui/banner/live_ops_banner_button.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::liveops {

void LiveOpsBannerVcBase::Describe(base::Fields& fields) {
  fields.Optional("timer", _timer);
  fields.Optional("canvasGroup", _canvasGroup);
}

void LiveOpsBannerVcBase::Initialize(LiveOpsController& controller, std::int32_t eventId) {
  if (_liveOpsController) return;
  _liveOpsController = &controller;
  _eventId = eventId;
  if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<engine::CanvasGroup>();
  OnInitialize();
}

void LiveOpsBannerVcBase::Subscribe(base::Action onBannerClick, base::Action onTimerFinished) {
  // The flag is set before any wiring, so a repeated call drops its new callbacks and the first
  // ones stay in force.
  if (std::exchange(_isSubscribed, true)) return;
  BannerClick = std::move(onBannerClick);
  if (_timer) _timer->Subscribe(std::move(onTimerFinished));
  OnSubscribe();
}

void LiveOpsBannerVcBase::Unsubscribe() {
  if (!std::exchange(_isSubscribed, false)) return;
  BannerClick = nullptr;
  if (_timer) _timer->Unsubscribe();
  OnUnsubscribe();
}

LiveOpsEvent* LiveOpsBannerVcBase::CurrentEvent() const {
  return _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
}

void LiveOpsBannerVcBase::StartTimer() {
  if (!_timer) return;
  // Stopped first, so that without a current event the countdown does not run on to an old end.
  _timer->StopTimer();
  if (const LiveOpsEvent* event = CurrentEvent()) _timer->StartTimer(event->FinishDate());
}

void LiveOpsBannerVcDefault::Describe(base::Fields& fields) {
  LiveOpsBannerVcBase::Describe(fields);
  fields.Required("button", _button);
  fields.Optional("title", _title);
}

void LiveOpsBannerVcDefault::ShowTitle() {
  if (_title) {
    presentation::ShowOutsideText(*_title, LiveOpsLocalization::GetEventTitle(),
                                  LiveOpsLocalization::Localization().get());
  }
}

void LiveOpsBannerVcDefault::OnSubscribe() {
  // Through a guard: the banner may replace this view while the button still holds the call.
  if (_button)
    _button->Subscribe(base::Guard(this, [this] {
      // BannerClick is read at the click, not captured, because Unsubscribe clears it.
      if (BannerClick) BannerClick();
    }));
  LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsBannerVcDefault::ShowTitle);
}

void LiveOpsBannerVcDefault::OnUnsubscribe() {
  if (_button) _button->Unsubscribe();
  LiveOpsLocalization::LanguageChanged().UnsubscribeAll(this);
}

void LiveOpsBannerVcDefault::ShowBanner() {
  GetNode().SetActive(true);
  ShowTitle();
  const LiveOpsEvent* event = CurrentEvent();
  // A missing event counts as Idle, and every state other than Won and Started ends in the lose
  // look.
  const LiveOpsEventState state = event ? event->State() : LiveOpsEventState::Idle;
  if (state == LiveOpsEventState::Won) return SetStubWonState();
  if (state == LiveOpsEventState::Started) return SetActiveState();
  SetStubLoseState();
}

void LiveOpsBannerVcDefault::SetActiveState() {
  if (_button) _button->SetStateActive();
  // This also switches the plate back on if an earlier won or lose look had hidden it.
  StartTimer();
}

void LiveOpsBannerVcDefault::SetStubWonState() {
  if (_button) _button->SetStateStubWin();
  // Stopping alone would leave the plate on screen with its last text, so it is hidden as well.
  if (Timer()) {
    Timer()->StopTimer();
    Timer()->HideTimer();
  }
}

void LiveOpsBannerVcDefault::SetStubLoseState() {
  if (_button) _button->SetStateStubLose();
  if (Timer()) {
    Timer()->StopTimer();
    Timer()->HideTimer();
  }
}

// The node's active flag stays as it is; a later ShowBanner starts the countdown again if the
// event is still in Started.
void LiveOpsBannerVcDefault::HideBanner() {
  if (Timer()) Timer()->StopTimer();
  if (_button) _button->OnHideBanner();
}

}  // namespace tessaly::liveops
