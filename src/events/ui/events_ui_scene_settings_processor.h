#pragma once

#include <cstdint>
#include <map>

#include "base/ref.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::events {

class EventCoreSettingsSceneScriptable;

/// Which window templates are in force while an event's screens are shown: the current event's own, then its type's,
/// then (for window controllers only) the framework's tablet and phone arrays.
class EventsUiSceneSettingsProcessor {
 public:
  /// Makes itself the asset's processor.
  void Initialize(base::Ref<EventCoreSettingsSceneScriptable> settings);

  /// 0 means none.
  void SetCurrent(std::uint32_t eventType, std::uint32_t eventId);
  void AddSettingsSub(std::uint32_t eventType, base::Ref<ui::UiSceneSettingsBase> settings);
  void AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId, base::Ref<ui::UiSceneSettingsBase> settings);
  void RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId);

  base::Ref<ui::AbstractWindowViewController> GetViewController(const ui::WindowType& type, bool isTablet) const;
  base::Ref<ui::AbstractWindowView> GetView(const ui::WindowType& type, bool isTablet,
                                            ui::ZorScreenOrientation orientation) const;
  /// The current settings' template of another kind, such as a banner's.
  template <class T>
  base::Ref<T> GetTemplate(bool isTablet) const {
    return FindPrefab(ui::WindowType(typeid(T)), isTablet).template As<T>();
  }
  base::Ref<engine::Entity> FindPrefab(const ui::WindowType& type, bool isTablet) const;

 private:
  struct EventTypeSettings {
    base::Ref<ui::UiSceneSettingsBase> SelfSettings;
    std::map<std::uint32_t, base::Ref<ui::UiSceneSettingsBase>> EventsSettings;
  };
  struct Current {
    base::Ref<ui::UiSceneSettingsBase> self;
    base::Ref<ui::UiSceneSettingsBase> event;
  };

  Current GetCurrent() const;

  std::map<std::uint32_t, EventTypeSettings> _subsSettings;
  base::Ref<EventCoreSettingsSceneScriptable> _settings;
  std::uint32_t _currentEventType = 0;
  std::uint32_t _currentEventId = 0;
};

}  // namespace tessaly::events
