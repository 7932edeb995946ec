/*
 * Opens the finish popup of an ended event for a host that polls, and retires ended events that
 * can no longer have one. Asking whether the popup is due is therefore not a pure read: it can
 * finish the event and make the controller update its state. ShowPopup repeats that check, then
 * keeps the host's callback until OnPopupClose passes the closed handler an action that runs it.
 */
#include "liveops/ui/finish/live_ops_start_screen_popup_provider.h"

#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/finish/live_ops_finish_time.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

LiveOpsStartScreenPopupProvider::LiveOpsStartScreenPopupProvider(base::Ref<LiveOpsController> controller,
                                                                 base::Action onOpenPopup,
                                                                 std::function<void(base::Action)> onClosedPopup)
    : _liveOpsController(std::move(controller)),
      _onOpenPopup(std::move(onOpenPopup)),
      _onOpenClosed(std::move(onClosedPopup)) {}

void LiveOpsStartScreenPopupProvider::InvokeRequest() {
  // Calls a copy, so the handler may replace or clear RequestToShowPopup while it runs.
  if (const auto request = RequestToShowPopup) request(*this);
}

bool LiveOpsStartScreenPopupProvider::IsNeedToShowPopup() {
  if (_isFinishPopupShown || !_liveOpsController) return false;
  LiveOpsEvent* event = _liveOpsController->CurrentEvent();
  if (!event) return false;
  if (!event->IsEventInitialized() || event->IsCustomValue(progress_keys::Finished)) {
    _liveOpsController->UpdateState(true);
    return false;
  }
  const LiveOpsEventState state = event->State();
  // A state numbered below 21 gives no popup and leaves the event untouched.
  if (std::int32_t(state) < 21) return false;
  if (event->CanShowFullUi()) {
    // A missed event whose banner was never shown gets no popup even in time; it falls through to
    // the silent finish below.
    const bool missedUnseen = state == LiveOpsEventState::Missed && !event->IsCustomValue(progress_keys::BannerShown);
    // The comparison is strict, so a popup asked for exactly at the finish time still shows.
    if (!missedUnseen && !(LiveOpsTimeManager::Now() > GetUiFinishTime(event->Progress(), event->Config().duration))) {
      return true;
    }
  } else if (state != LiveOpsEventState::Missed) {
    // Without the full UI only a missed event is retired; any other ended state is left as it is
    // and checked again on the next poll.
    return false;
  }
  // An ended event that can no longer get its popup is retired silently; the controller then chooses the next.
  const std::int32_t id = event->Id();
  _liveOpsController->SetEventFinished(id);
  _liveOpsController->UpdateState(true);
  return false;
}

bool LiveOpsStartScreenPopupProvider::ShowPopup(base::Action closeCallback) {
  if (!IsNeedToShowPopup()) return false;
  const LiveOpsEvent* event = _liveOpsController->CurrentEvent();
  EventFinishedPopUpSettings settings;
  switch (event->State()) {
    case LiveOpsEventState::Won:
      settings.FinishStatus = EventFinishStatus::All;
      break;
    case LiveOpsEventState::Lost:
      settings.FinishStatus = EventFinishStatus::Partially;
      break;
    case LiveOpsEventState::Missed:
      settings.FinishStatus = EventFinishStatus::Nothing;
      break;
    default:
      return false;
  }
  const auto windows = _liveOpsController->WindowsManager();
  if (!windows) return false;
  settings.EventType = event->EventType();
  settings.Callback = base::Guard(this, &LiveOpsStartScreenPopupProvider::OnPopupClose);
  if (const base::Action opened = _onOpenPopup) opened();
  // The callback and the flag are set before Open, so a popup that closes during that call finds
  // both in place and the flag does not stay true afterwards.
  _clientCallback = std::move(closeCallback);
  _isFinishPopupShown = true;
  windows->Open<EventFinishedPopUpVc>(std::move(settings), true);
  return true;
}

void LiveOpsStartScreenPopupProvider::OnPopupClose() {
  _isFinishPopupShown = false;
  if (!_onOpenClosed) return;
  _onOpenClosed(base::Guard(this, [this] {
    // The slot is emptied before the call: a second run does nothing, and a callback that calls
    // ShowPopup again can store a new one.
    if (const base::Action callback = std::exchange(_clientCallback, nullptr)) callback();
  }));
}

}  // namespace tessaly::liveops
