/*
 * Adds the awards component types to the engine's registry, and leaves those of the window to
 * `RegisterWindow`.
 */
#include "awards/register_components.h"

#include "awards/core/awards_manager_settings.h"
#include "awards/view/award_picture_view.h"
#include "awards/window/register_window.h"
#include "engine/scene/type_registry.h"

namespace tessaly::awards {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<AwardsManagerSettings, AwardPictureView>();
  RegisterWindow(types);
}

}  // namespace tessaly::awards
