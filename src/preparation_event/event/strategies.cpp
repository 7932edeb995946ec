/*
 * Decides how an event ends and what a completed level leads to. The finish strategies work out
 * deadlines from the saved finish time, arm the matching tracker, and either open a win or lose
 * popup or hide the event. The level strategies build the play request, move the event to its next
 * level and, after the last one, mark the win and claim the award. Progress and flags live in the
 * event's `EventDataController`, so a flag set by one method steers the checks of later ones.
 */
#include "preparation_event/event/strategies.h"

#include "events/conditions/common_event_onboarding_controller.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/finish_tracker.h"

namespace tessaly::preparation_event {

using enum PreparationEventState;

std::uint32_t BaseFinishEventStrategy::FinishTime() const {
  return _event.EventData().FinishTime();
}

bool BaseFinishEventStrategy::IsFinishedByTime() const {
  // The namespace is needed: the member of the same name hides the free function that takes the
  // two times.
  return preparation_event::IsFinishedByTime(FinishTime(), _event.Services().now());
}

std::uint64_t BaseFinishEventStrategy::AutoFinishDateTime() const {
  return AutoFinishTime(FinishTime(), AutoFinishExtraSec(_type, _event.IsVip(), _event.VipExtraTime()));
}

bool BaseFinishEventStrategy::IsAutoFinishedByTime() const {
  // A finish time of 0 never auto-finishes. The comparison is strict: with a deadline of 1000 this
  // is false at 1000 and true at 1001.
  return FinishTime() != 0 && AutoFinishDateTime() < _event.Services().now();
}

void BaseFinishEventStrategy::ResetState() {
  if (_event.Services().autoFinish) _event.Services().autoFinish->Remove(_event.EventId());
}

void BaseFinishEventStrategy::UpdateState() {
  if (_event.State() == Finished) TrackAutoFinish();
}

void BaseFinishEventStrategy::SetFinishedState(bool onInit) {
  TrackAutoFinish();
  // On init only the timer is armed; the popup is asked for only when the state changes while
  // running.
  if (!onInit) RequestShowPopup();
}

void BaseFinishEventStrategy::TrackAutoFinish() {
  if (!_event.Services().autoFinish) return;
  if (const auto pin = base::Pin(&_event)) _event.Services().autoFinish->Track(pin, AutoFinishDateTime());
}

void BaseFinishEventStrategy::RequestShowPopup() {
  if (_event.Services().requestShowPopup) _event.Services().requestShowPopup();
}

bool BaseFinishEventStrategy::IsSeen() const {
  EventDataController& data = _event.EventData();
  return data.IsBannerShown() || data.IsEventScreenShown() || data.Flag(PreparationEventFlags::IsWidgetShown);
}

bool BaseFinishEventStrategy::OpenFinishPopup(bool isWin, base::Action onPopupClosed) {
  const auto& open = _event.Services().openFinishPopup;
  // When the service is unset this returns false and `onPopupClosed` is dropped without being
  // called.
  return open && open(_event, isWin, std::move(onPopupClosed));
}

bool BaseFinishEventStrategy::OpenVipFinishPopup(bool isWin, base::Action onPopupClosed) {
  const auto& open = _event.Services().openVipFinishPopup;
  return open && open(_event, isWin, std::move(onPopupClosed));
}

bool BaseFinishEventStrategy::TryShowFinishWinPopup(base::Action onPopupClosed) {
  EventDataController& data = _event.EventData();
  if (!data.Flag(PreparationEventFlags::IsWin) || data.NeedSkipFinishPopup()) return false;
  return OpenFinishPopup(true, std::move(onPopupClosed));
}

bool BaseFinishEventStrategy::TryShowFinishLosePopup(base::Action onPopupClosed) {
  if (_event.State() != Finished) return false;
  // Opening comes last in the chain, so it is tried only for an event that has been seen and is
  // between its finish and its auto-finish time. If a check or the opening itself fails, the event
  // is hidden below, as no popup is there to end it.
  if (!_event.EventData().NeedSkipFinishPopup() && IsFinishedByTime() && !IsAutoFinishedByTime() && IsSeen() &&
      OpenFinishPopup(false, std::move(onPopupClosed))) {
    return true;
  }
  _event.HideEvent(false);
  return false;
}

bool ByTimeAndWinFinishEventStrategy::TryShowFinishWinPopup(base::Action onPopupClosed) {
  EventDataController& data = _event.EventData();
  if (!data.Flag(PreparationEventFlags::IsWin)) return false;
  if (data.NeedSkipFinishPopup()) {
    // With the popup skipped, no closing handler will follow to hide the event, so it is hidden
    // here.
    _event.HideEvent(false);
    return false;
  }
  return OpenFinishPopup(true, std::move(onPopupClosed));
}

void ByTimeAndWinFinishEventStrategy::FinishWinPopupOpened() {
  _event.EventData().SetFlag(PreparationEventFlags::IsBannerHidden, true);
}
void ByTimeAndWinFinishEventStrategy::FinishWinPopupClosed() {
  _event.HideEvent(false);
}
void ByTimeAndWinFinishEventStrategy::FinishLosePopupOpened() {
  _event.EventData().SetFlag(PreparationEventFlags::IsBannerHidden, true);
}
void ByTimeAndWinFinishEventStrategy::FinishLosePopupClosed() {
  _event.HideEvent(false);
}

void ByTimeFinishEventStrategy::FinishLosePopupOpened() {
  _event.EventData().SetFlag(PreparationEventFlags::IsBannerHidden, true);
}
void ByTimeFinishEventStrategy::FinishLosePopupClosed() {
  _event.HideEvent(false);
}

// Two timers may be armed for a VIP balance, so the extra-time one is removed along with the
// base's.
void VipFinishEventStrategy::ResetState() {
  BaseFinishEventStrategy::ResetState();
  if (_event.Services().vipFinish) _event.Services().vipFinish->Remove(_event.EventId());
}

void VipFinishEventStrategy::UpdateState() {
  if (_event.State() != Finished) return;
  // Finished has two phases here: until the flag is set the extra time is being waited for,
  // afterwards the auto-finish is.
  if (_event.EventData().Flag(PreparationEventFlags::IsExtraTimeFinished)) {
    TrackAutoFinish();
  } else {
    TrackVipFinish();
  }
}

void VipFinishEventStrategy::SetFinishedState(bool onInit) {
  if (_event.State() != Finished) return;
  // Holds the event to the end of the method: the extra-time branch may hide it, and `_event` is
  // still used after that.
  const auto pin = base::Pin(&_event);
  EventDataController& data = _event.EventData();
  // In this state `IsVipFinished` is true for any VIP event, so VIP goes straight to the second
  // phase, while an event without VIP waits for the extra time to run out.
  if (_event.IsVipFinished()) data.SetFlag(PreparationEventFlags::IsExtraTimeFinished, true);
  if (data.Flag(PreparationEventFlags::IsExtraTimeFinished)) {
    SetExtraTimeFinishedState(onInit);
  } else {
    TrackVipFinish();
  }
  if (!onInit) RequestShowPopup();
}

void VipFinishEventStrategy::SetExtraTimeFinishedState(bool onInit) {
  EventDataController& data = _event.EventData();
  if (IsAutoFinishedByTime() || data.Flag(PreparationEventFlags::IsWin) || data.NeedSkipFinishPopup()) {
    _event.HideEvent(true);
    // Returning here keeps a hidden event from being tracked again.
    return;
  }
  TrackAutoFinish();
  if (!onInit) RequestShowPopup();
}

void VipFinishEventStrategy::TrackVipFinish() {
  if (!_event.Services().vipFinish) return;
  if (const auto pin = base::Pin(&_event)) {
    // Widened before adding, as 32 bits could wrap: 4294967000 + 600 would give 304.
    _event.Services().vipFinish->Track(pin, std::uint64_t{FinishTime()} + _event.VipExtraTime());
  }
}

bool VipFinishEventStrategy::TryShowFinishWinPopup(base::Action onPopupClosed) {
  EventDataController& data = _event.EventData();
  if (!data.Flag(PreparationEventFlags::IsWin) || data.NeedSkipFinishPopup()) return false;
  return OpenVipFinishPopup(true, std::move(onPopupClosed));
}

bool VipFinishEventStrategy::TryShowFinishLosePopup(base::Action onPopupClosed) {
  if (_event.State() != Finished) return false;
  if (_event.EventData().NeedSkipFinishPopup()) {
    // Without VIP the event is left in place, unlike in the base strategy, which hides it whenever
    // the lose popup doesn't open.
    if (_event.IsVip()) _event.HideEvent(false);
    return false;
  }
  if (!IsFinishedByTime() || IsAutoFinishedByTime() || !IsSeen()) return false;
  // Once the extra time is over there is nothing left to buy: the plain popup says that the time is up.
  return _event.IsVipFinished() ? OpenFinishPopup(false, std::move(onPopupClosed))
                                : OpenVipFinishPopup(false, std::move(onPopupClosed));
}

void VipFinishEventStrategy::FinishWinPopupClosed() {
  // Closing the popup before the extra time is over leaves the event in place.
  if (_event.IsVipFinished()) _event.HideEvent(false);
}

void VipFinishEventStrategy::FinishLosePopupClosed() {
  if (_event.IsVipFinished()) _event.HideEvent(false);
}

void BaseLevelsStrategy::LevelStarted() {
  _event.Onboarding().LevelStarted();
}

void BaseLevelsStrategy::LevelCompleted() {
  // `SetState` raises `StateChanged`, whose listeners may let go of the event while its award is
  // still to be claimed.
  const auto pin = base::Pin(&_event);
  const SegmentBalancePtr segment = _event.SegmentBalance();
  const int index = _event.CurrentLevelIndex();
  const int count = segment ? segment->LevelsCount() : 0;
  _event.Onboarding().LevelFinished();
  EventDataController& data = _event.EventData();
  data.SetFlag(PreparationEventFlags::NeedWidgetAnimation, true);
  // Outside the segment there is no level, and so no stage to report.
  const LevelBalancePtr level = segment ? segment->LevelAt(index) : nullptr;
  if (level && level->HasReward()) {
    const std::uint32_t now = _event.Services().now();
    const std::uint32_t start = data.StartTime();
    // Sent before the level moves on, since `Stage` is derived from the current level. The
    // duration is 0 if the clock stands before the start, where the unsigned subtraction would
    // wrap.
    EventPreparationAnalytics::StageFinish(_event.AnalyticsMeta(), data.ContentSegment(), _event.Stage(),
                                           static_cast<std::uint32_t>(index + 1), now > start ? now - start : 0);
  }
  // With 10 levels, index 8 moves on to 9, and index 9 falls through to the win. A negative index
  // moves to 0.
  if (index < count - 1) {
    _event.SetCurrentLevel(std::max(index, -1) + 1, 0);
    return;
  }
  data.SetFlag(PreparationEventFlags::IsWin, true);
  // The win flag is already set when listeners hear of the change. A level completed after the
  // event has finished keeps it Finished, but the award is still claimed.
  if (_event.State() != Finished) _event.SetState(Completed, false);
  _event.ClaimAward();
}

void EventLevelsStrategy::RequestLevel(std::optional<engine::Rect> playButton) {
  if (!_event.Services().requestLevel) return;
  auto request = std::make_shared<events::EventPlayRequest>();
  request->EventType = kEventTypeId;
  request->EventId = _event.EventId();
  request->EventAnalyticsId = _event.AnalyticsId();
  request->Segment = _event.EventData().ContentSegment();
  const int index = _event.CurrentLevelIndex();
  request->LevelId = _event.EventData().CurrentLevelId();
  request->Progress = _event.EventData().CurrentLevelProgress();
  request->Difficulty = _event.CurrentLevelDifficulty();
  // Counted from 1: index 0 gives 1, and any negative index gives 0 instead of a huge unsigned
  // number.
  request->LevelNum = static_cast<std::uint32_t>(std::max(index, -1) + 1);
  if (const SegmentBalancePtr segment = _event.SegmentBalance()) {
    request->LevelsCount = static_cast<std::uint32_t>(std::max(segment->LevelsCount(), 0));
  }
  request->PlayButton = playButton;
  _event.Services().requestLevel(std::move(request));
}

void EventLevelsStrategy::EventLevelProgressChanged(float progress) {
  // Keeps the level and replaces only its progress.
  _event.SetCurrentLevel(_event.CurrentLevelIndex(), progress);
}

void AnyLevelStrategy::RequestLevel(std::optional<engine::Rect> playButton) {
  if (!_event.Services().requestLevel) return;
  auto request = std::make_shared<events::EventPlayRequest>();
  request->EventType = kEventTypeId;
  request->EventId = _event.EventId();
  request->EventAnalyticsId = _event.AnalyticsId();
  request->Segment = _event.EventData().ContentSegment();
  // Any level will do, so no level id, number, difficulty or progress is filled in.
  request->SetUseAnyLevel(true);
  request->PlayButton = playButton;
  _event.Services().requestLevel(std::move(request));
}

}  // namespace tessaly::preparation_event
