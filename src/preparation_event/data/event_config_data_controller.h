#pragma once

#include "preparation_event/data/event_preparation_lazy_data_wrapper.h"
#include "preparation_event/records/containers.h"

namespace tessaly::preparation_event {

/// "events/event_configs/<id>": the event's master-config entry as last received.
class EventConfigDataController final : public EventPreparationLazyDataWrapper<EventConfigDataGeneratedContainer> {
 public:
  /// Never null after a read.
  const std::shared_ptr<events::MasterConfigEvent>& Config() { return Data()->config; }
  void SetConfig(std::shared_ptr<events::MasterConfigEvent> config) {
    Data()->config = std::move(config);
    SaveAsync();
  }

 protected:
  std::string_view RecordName() const override { return "Zorvane.Event.Preparation.EventConfigData"; }
  void ValidateData(EventConfigData& data) override;
};

}  // namespace tessaly::preparation_event
