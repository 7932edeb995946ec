/*
 * Passes window lookups on to the scene-settings processor and describes the fields of both the
 * scene asset and the settings asset that groups the three parts.
 */
#include "events/framework/settings/event_core_settings_scene.h"

#include "base/fields.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/ui/events_ui_scene_settings_processor.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::events {

// The lookups below do not search these lists themselves; they are exposed through `VcsPhone` and
// `VcsTablet`.
void EventCoreSettingsSceneScriptable::Describe(base::Fields& fields) {
  fields.Optional("vcsPhone", _vcsPhone);
  fields.Optional("vcsTablet", _vcsTablet);
}

// `_processor` is null until `SetProcessor` is called. Until then this and the two lookups below
// answer with an empty reference.
base::Ref<ui::AbstractWindowViewController> EventCoreSettingsSceneScriptable::GetViewController(
    const ui::WindowType& type, bool isTablet) {
  return _processor ? _processor->GetViewController(type, isTablet) : base::Ref<ui::AbstractWindowViewController>();
}

base::Ref<ui::AbstractWindowView> EventCoreSettingsSceneScriptable::GetView(const ui::WindowType& type, bool isTablet,
                                                                            ui::ZorScreenOrientation orientation) {
  return _processor ? _processor->GetView(type, isTablet, orientation) : base::Ref<ui::AbstractWindowView>();
}

base::Ref<engine::Entity> EventCoreSettingsSceneScriptable::FindPrefab(const ui::WindowType& type, bool isTablet) {
  return _processor ? _processor->FindPrefab(type, isTablet) : base::Ref<engine::Entity>();
}

// Defined here because the asset's header only forward-declares the three settings classes, while
// this source includes their full definitions.
void EventCoreSettingsScriptable::Describe(base::Fields& fields) {
  fields.Required("network", Network);
  fields.Required("scene", Scene);
  fields.Required("ui", Ui);
}

}  // namespace tessaly::events
