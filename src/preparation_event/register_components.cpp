#include "preparation_event/register_components.h"

#include "engine/scene/type_registry.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"

namespace tessaly::preparation_event {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<EventPreparationFieldSettings, EventPreparationFieldTabletSettings, EventPreparationItemsSettings,
            EventPreparationSpritesSettings, EventPreparationSpritesGroupsSettings, EventPreparationSoundsSettings>();
}

}  // namespace tessaly::preparation_event
