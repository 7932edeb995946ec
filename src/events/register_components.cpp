#include "events/register_components.h"

#include "engine/scene/type_registry.h"
#include "events/core/settings/event_core_settings.h"
#include "events/core/settings/event_core_settings_network.h"
#include "events/core/settings/event_core_settings_scene.h"

namespace tessaly::events {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<EventCoreSettingsScriptable, EventCoreSettingsNetworkScriptable, EventCoreSettingsSceneScriptable,
            EventCoreSettingsUiScriptable>();
}

}  // namespace tessaly::events
