/*
 * Adds the concrete manager, the scroll controller, the banner view and the layout settings to the
 * caller's type registry in a single call.
 */
#include "banners/register_components.h"

#include "banners/banners_manager.h"
#include "banners/layout/banners_layout_settings.h"
#include "banners/scroll/banners_scroll_controller.h"
#include "banners/view/simple_banner_view.h"
#include "engine/scene/type_registry.h"

namespace tessaly::banners {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<SimpleBannersManager, BannersScrollController, SimpleBannerView, DeviceSpecificBannersLayoutSettings>();
}

}  // namespace tessaly::banners
