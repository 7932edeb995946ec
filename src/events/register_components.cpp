/*
 * Adds the event settings and main-menu banner types to the engine's type registry, then passes
 * the same registry on for the UI types.
 */
#include "events/register_components.h"

#include "engine/scene/type_registry.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/framework/settings/event_core_settings_scene.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "events/toolkit/banners/simple_banner_holder.h"
#include "events/ui/register_ui.h"

namespace tessaly::events {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<EventCoreSettingsScriptable, EventCoreSettingsNetworkScriptable, EventCoreSettingsSceneScriptable,
            EventCoreSettingsUiScriptable>();
  types.Add<ClientEventsBannersController, SimpleBannerHolder>();
  // The UI types are added through their own function, so a new one needs no change here.
  RegisterUi(types);
}

}  // namespace tessaly::events
