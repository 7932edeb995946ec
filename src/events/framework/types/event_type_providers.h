#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "base/guard.h"
#include "base/ordered_map.h"
#include "events/processing/public_api/event_play_records.h"
#include "events/processing/sub_controllers/banner_request_meta.h"
#include "presentation/text_helpers/outside_text.h"

// The four providers that every event type exposes to the framework. Their events are subscribed once, when the
// framework initialises, whether the type is enabled or not.

namespace tessaly::events {

struct EventWinScreenData;
struct EventActionSheetData;

/// Booster name to amount.
using EventBoosters = base::OrderedMap<std::string, std::string>;
/// Whatever the host adds to a level result for one type; may be empty.
using EventAdditionalData = std::shared_ptr<const void>;

class IEventTypeProviderBanner {
 public:
  virtual ~IEventTypeProviderBanner() = default;

  BannerShowRequestEvent BannerRequestShow;
  BannerHideRequestEvent BannerRequestHide;

  virtual std::vector<BannerRequestMeta> GetVisibleBanners() = 0;
};

class IEventTypeProviderUi {
 public:
  virtual ~IEventTypeProviderUi() = default;

  /// As the event's package writes it.
  virtual presentation::OutsideText GetEventTitle(std::uint32_t eventId) = 0;
  /// Null when the type has none.
  virtual std::shared_ptr<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) = 0;
  virtual std::shared_ptr<EventActionSheetData> GetActionSheetData(std::uint32_t eventId) = 0;
  /// True when a popup is shown; the type then calls `onPopupClosed` when it closes.
  virtual bool TryShowPopup(base::Action onPopupClosed) = 0;
  virtual bool TryShowPopupOnWinScreen(base::Action /*onPopupClosed*/) { return false; }
  virtual bool OpenEventScreen(std::uint32_t eventId, std::string_view placement) = 0;
};

class IEventTypeProviderLevels {
 public:
  virtual ~IEventTypeProviderLevels() = default;

  /// The type asks the host to start one of its levels.
  base::Event<EventPlayRequestPtr> RequestLevelStart;

  /// Null when the level pack has no such file.
  virtual std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(std::uint32_t eventId, std::uint32_t fileHash) = 0;
  /// Has the event ask for its current level, when that is the one numbered `levelNum`. False, asking nothing, when it
  /// is another or the event has no level to play now.
  virtual bool RequestCurrentLevel(std::uint32_t /*eventId*/, std::uint32_t /*levelNum*/) { return false; }
  virtual void EventLevelStarted(const EventPlayRequestPtr& request) = 0;
  virtual void EventLevelCompleted(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                                   const EventBoosters& boosters) = 0;
  virtual void EventLevelLose(const EventPlayRequestPtr& request, std::uint32_t timeSec) = 0;
  virtual void EventLevelProgressChanged(const EventPlayRequestPtr& request, float progress) = 0;
  virtual void EventLevelCompleted(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                                   const EventBoosters& boosters, const EventAdditionalData& /*additionalData*/) {
    EventLevelCompleted(request, timeSec, boosters);
  }
  virtual void EventLevelLose(const EventPlayRequestPtr& request, std::uint32_t timeSec,
                              const EventAdditionalData& /*additionalData*/) {
    EventLevelLose(request, timeSec);
  }
};

/// (eventType, eventId, segment).
using EventInfoEvent = base::Event<std::uint32_t, std::uint32_t, std::uint32_t>;
using EventInfoDelegate = EventInfoEvent::Handler;

class IEventTypeProviderEventsStates {
 public:
  virtual ~IEventTypeProviderEventsStates() = default;

  EventInfoEvent EventLaunched;
  EventInfoEvent EventFinished;
  EventInfoEvent EventLevelsValidated;

  virtual bool IsLevelsValidated(std::uint32_t eventId) = 0;
  virtual std::vector<EventPlayInfo> GetEventsInfos() = 0;
};

}  // namespace tessaly::events
