#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preparation_event/data/event_preparation_lazy_data_wrapper.h"
#include "preparation_event/records/containers.h"

namespace tessaly::preparation_event {

/// "common_data": what all preparation events share, above all every event id seen with its last state.
class EventsDataController final : public EventPreparationLazyDataWrapper<EventsPersistantDataGeneratedContainer> {
 public:
  static constexpr std::string_view kFileName = "common_data";
  /// Read as the version of data that never had one.
  static constexpr std::string_view kFirstVersion = "1.0.0";

  bool IsTutorialPopUpShown() { return Data()->isTutorialPopUpShown; }
  void SetIsTutorialPopUpShown(bool value);
  bool IsPlayButtonPressed() { return Data()->isPlayButtonPressed; }
  void SetIsPlayButtonPressed(bool value);
  /// An empty version becomes "1.0.0", and is saved so.
  std::string Version();
  void SetVersion(const std::string& version);
  std::uint64_t AdditionalFlags() { return Data()->additionalFlags; }
  std::vector<CachedEventPersistantDataPtr>& CachedEvents() { return *Data()->cachedEvents; }

  /// Updates the first entry of the id, or appends one; saves.
  void CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state);
  /// The first entry of the id, or null.
  CachedEventPersistantDataPtr GetEvent(std::uint32_t eventId);
  /// Only `Disappeared` counts, not `DisappearedFromConfig`.
  bool IsEventDisappeared(std::uint32_t eventId);

 protected:
  std::string_view RecordName() const override { return "Zorvane.Event.Preparation.EventsPersistantData"; }
  void ValidateData(EventsPersistantData& data) override;
};

}  // namespace tessaly::preparation_event
