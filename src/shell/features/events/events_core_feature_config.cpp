/*
 * Ties the asset's three keys to its fields; only the framework settings are required, so users of
 * the banner container and the preparation config must handle empty references.
 */
#include "shell/features/events/events_core_feature_config.h"

#include "base/fields.h"
#include "engine/scene/template.h"
#include "events/framework/settings/event_core_settings.h"
#include "shell/features/events/event_preparation_feature_config.h"

namespace tessaly::shell {

void EventsCoreFeatureConfig::Describe(base::Fields& fields) {
  fields.Required("eventsCoreSettings", _eventsCoreSettings);
  fields.Optional("bannersContainerTemplate", _bannersContainerTemplate);
  fields.Optional("preparationFeatureConfig", _preparationFeatureConfig);
}

}  // namespace tessaly::shell
