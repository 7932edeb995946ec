/*
 * Fills an incomplete config record from the outside in, so that the entry, its metadata and its
 * specific bytes can be dereferenced after each read and save.
 */
#include "preparation_event/data/event_config_data_controller.h"

namespace tessaly::preparation_event {

void EventConfigDataController::ValidateData(EventConfigData& data) {
  if (!data.config) data.config = std::make_shared<events::MasterConfigEvent>();
  if (!data.config->Meta) data.config->Meta = std::make_shared<events::MasterConfigEventMeta>();
  if (!data.config->SpecificConfigData) data.config->SpecificConfigData = std::make_shared<base::Bytes>();
}

}  // namespace tessaly::preparation_event
