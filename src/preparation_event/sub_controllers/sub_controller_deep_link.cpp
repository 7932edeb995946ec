/*
 * Resolves a link to a live event, tries to open its screen and reports the outcome to analytics.
 * TryOpen holds the time check for both the link with an id and the link without one.
 */
#include "preparation_event/sub_controllers/sub_controller_deep_link.h"

#include "events/toolkit/event_deeplink.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/event/preparation_event.h"

namespace tessaly::preparation_event {

bool SubControllerDeepLink::TryOpen(const std::shared_ptr<PreparationEvent>& event) {
  // A waiting event's finish time is 0, so it does not open either.
  if (!event || event->Services().now() >= event->EventData().FinishTime()) return false;
  return _open(event->EventId());
}

bool SubControllerDeepLink::TryOpenByDeeplink(const events::EventDeeplink& deeplink) {
  if (!deeplink.IsValid() || deeplink.Target() != "preparation") return false;
  std::shared_ptr<PreparationEvent> opened;
  std::uint32_t eventId = 0;
  // A link with an id tries that event alone and does not fall back to another. Without an id, the
  // first event in list order that opens wins.
  if (deeplink.IsEventIdParameter(eventId)) {
    for (const auto& event : _events()) {
      if (event->EventId() != eventId) continue;
      if (TryOpen(event)) opened = event;
      break;
    }
  } else {
    for (const auto& event : _events()) {
      if (TryOpen(event)) {
        opened = event;
        break;
      }
    }
  }
  // Failed attempts are reported too, with null meta; links rejected at the top are not.
  EventPreparationAnalytics::Deeplink(opened ? &opened->AnalyticsMeta() : nullptr, deeplink.OriginalDeeplink(),
                                      opened != nullptr);
  return opened != nullptr;
}

}  // namespace tessaly::preparation_event
