/*
 * Registers the window system's classes with the engine's type registry in one function that keeps
 * no state.
 */
#include "ui/windows/register_windows.h"

#include "engine/scene/type_registry.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/catalogs/ui_scene_settings_aggregate.h"
#include "ui/catalogs/ui_scene_settings_lazy.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/toast_controller.h"
#include "ui/popups/zor_popup_animation.h"
#include "ui/popups/zor_popup_view.h"
#include "ui/screen/canvas_helpers.h"
#include "ui/screen/device_specific_component.h"
#include "ui/screen/device_specific_value.h"
#include "ui/screen/placement.h"
#include "ui/screen/raw_image_utils.h"
#include "ui/screen/safe_area.h"
#include "ui/transitions/window_behaviours.h"
#include "ui/windows/back_button_listener.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::ui {

// Types are passed as template arguments, so their headers must be included above, and a renamed
// or deleted class stops the build here. A new class has to be named in one of these calls to be
// registered by this function.
void RegisterWindows(engine::TypeRegistry& types) {
  types.Add<WindowsManager, DefaultBackButtonListener, TransitionWindowBehaviour, ModalWindowBehaviour>();
  types.Add<UiSceneSettings, UiSceneSettingsLazy, UiSceneSettingsAggregate>();
  types.Add<CanvasScalerUtil, SetupCameraToCanvas, SafeAreaBorders, SafeAreaContent, CenterRectTransform,
            PercentOfParentHeight, EmptyGraphic, RawImageUtils>();
  // The calls only group related classes; all of them go to the same registry, so a class may move
  // from one group to another without changing what is registered.
  types.Add<DeviceSpecificFloat, DeviceSpecificInt, DeviceSpecificVector2, DeviceSpecificGridLayoutSettings,
            DeviceSpecificLayoutElementSettings, DeviceSpecificLayoutGroupSettings, DeviceSpecificRectTransform>();
  types.Add<DeviceSpecificLayoutElementComponent, DeviceSpecificLayoutGroupComponent,
            DeviceSpecificRectTransformComponent>();
  types.Add<ZorPopupView, ZorPopupAnimation, ToastController, LoadingScreen, ZorLoadingScreenView>();
}

}  // namespace tessaly::ui
