/*
 * Takes a snapshot of a live event for the screen's helpers. The indices and flags are copied, but
 * the segment is a plain pointer and the VIP choice is looked up in the event's data at each call,
 * so the event must outlive the result.
 */
#include "preparation_event/ui/screen/event_progress.h"

#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"

namespace tessaly::preparation_event {

EventPreparationProgress ProgressOf(PreparationEvent& event) {
  EventPreparationProgress progress;
  const SegmentBalancePtr segment = event.SegmentBalance();
  progress.segment = segment.get();
  progress.currentLevelIndex = event.CurrentLevelIndex();
  progress.lastAwardedLevelIndex = event.LastAwardedLevelIndex();
  progress.isWin = event.EventData().Flag(PreparationEventFlags::IsWin);
  const EventBalancePtr balance = event.Packages().Data().Balance();
  // Without a balance the layout counts as not VIP.
  progress.isVipLayout = balance && balance->IsVip();
  EventDataController& data = event.EventData();
  progress.vipItemsIndex = [&data](int rewardIndex) {
    // A negative index reads as the default variant; cast to unsigned, -1 would become 4294967295.
    return rewardIndex < 0 ? 0u : data.GetVipModeItemsIndex(static_cast<std::uint32_t>(rewardIndex));
  };
  return progress;
}

}  // namespace tessaly::preparation_event
