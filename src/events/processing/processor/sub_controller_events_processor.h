#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/object.h"
#include "events/framework/records/master_config.h"

namespace tessaly::events {

class EventsController;
class IEventTypeController;

/// Routes every master config to the event types: each enabled type gets its own valid events, in config order, or
/// nothing. It also keeps the types whose new events are off: their events still arrive, each a copy carrying the
/// condition `ImpossibleToLaunch`, while the config that is held stays as it came.
class SubControllerEventsProcessor final : public base::Object {
 public:
  using Subs = std::optional<std::vector<std::shared_ptr<IEventTypeController>>>;

  explicit SubControllerEventsProcessor(EventsController& controller) : _controller(controller) {}

  /// Once. Two types with one id are the host's error; the first of them is the one found.
  void Initialize(Subs subs, const std::optional<std::vector<std::uint32_t>>& disabledNewEventsSubs);

  const Subs& GetSubs() const { return _subs; }
  bool AreSubsEmpty() const { return _areSubsEmpty; }
  /// Null when no type has that id.
  std::shared_ptr<IEventTypeController> GetSub(std::uint32_t eventType) const;
  /// Allows (`isEnabled`) or stops the new events of one type, and delivers its events again when that changed.
  void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled);
  /// One "lo_availability" a type, in array order.
  void SendAnalyticsInitialAvailability();
  void OnMasterConfigReceived(const MasterConfigPtr& masterConfig, bool isFromCache, bool isChanged);

 private:
  bool IsNewEventsDisabled(std::uint32_t eventTypeId) const;
  /// The event itself, or a copy whose conditions hold 100 → 0 when the type's new events are off.
  MasterConfigEventPtr Prepared(const MasterConfigEventPtr& event) const;

  EventsController& _controller;
  Subs _subs;
  /// In the order of `_subs`, built from its non-empty entries.
  std::vector<std::pair<std::uint32_t, std::shared_ptr<IEventTypeController>>> _subsMap;
  std::vector<std::uint32_t> _disabledNewEventsSubs;
  bool _areSubsEmpty = true;
};

}  // namespace tessaly::events
