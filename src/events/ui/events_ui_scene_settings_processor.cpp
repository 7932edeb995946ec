/*
 * Keeps window template settings by event type and by event within a type, and answers lookups for
 * whichever pair is current. Each lookup first resolves that pair through GetCurrent, then tries
 * the event's settings before the type's. A miss at one level falls through to the next, so an
 * event needs to supply only the windows it changes.
 */
#include "events/ui/events_ui_scene_settings_processor.h"

#include "events/framework/settings/event_core_settings_scene.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::events {

namespace {

base::Ref<ui::AbstractWindowViewController> FirstOf(
    const std::vector<base::Ref<ui::AbstractWindowViewController>>& templates, const ui::WindowType& type) {
  for (const auto& candidate : templates) {
    // The first match wins, so the order of the array matters when several templates are instances
    // of the type. An empty reference means no match.
    if (type.IsInstance(candidate.Get())) return candidate;
  }
  return {};
}

}  // namespace

void EventsUiSceneSettingsProcessor::Initialize(base::Ref<EventCoreSettingsSceneScriptable> settings) {
  _settings = std::move(settings);
  if (_settings) _settings->SetProcessor(this);
}

void EventsUiSceneSettingsProcessor::SetCurrent(std::uint32_t eventType, std::uint32_t eventId) {
  _currentEventType = eventType;
  _currentEventId = eventId;
}

void EventsUiSceneSettingsProcessor::AddSettingsSub(std::uint32_t eventType,
                                                    base::Ref<ui::UiSceneSettingsBase> settings) {
  // Indexing creates the type's entry when it is absent, so type and event settings can be added
  // in either order; adding again replaces what was there.
  _subsSettings[eventType].SelfSettings = std::move(settings);
}

void EventsUiSceneSettingsProcessor::AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                                                      base::Ref<ui::UiSceneSettingsBase> settings) {
  _subsSettings[eventType].EventsSettings[eventId] = std::move(settings);
}

void EventsUiSceneSettingsProcessor::RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
  // Looking up with find avoids creating an empty entry for an unknown type. The type's own
  // settings stay after its event is removed.
  if (const auto entry = _subsSettings.find(eventType); entry != _subsSettings.end()) {
    entry->second.EventsSettings.erase(eventId);
  }
}

EventsUiSceneSettingsProcessor::Current EventsUiSceneSettingsProcessor::GetCurrent() const {
  // Type 0 yields nothing even if an event id is set, because events are stored under their type.
  if (_currentEventType == 0) return {};
  const auto entry = _subsSettings.find(_currentEventType);
  if (entry == _subsSettings.end()) return {};
  // The event part stays empty when the event id is 0 or has no settings. With type 5 and event 12
  // current but only type 5 registered, lookups use type 5's settings alone.
  Current current{entry->second.SelfSettings, {}};
  if (_currentEventId != 0) {
    if (const auto event = entry->second.EventsSettings.find(_currentEventId);
        event != entry->second.EventsSettings.end()) {
      current.event = event->second;
    }
  }
  return current;
}

base::Ref<ui::AbstractWindowViewController> EventsUiSceneSettingsProcessor::GetViewController(
    const ui::WindowType& type, bool isTablet) const {
  const Current current = GetCurrent();
  if (current.event) {
    if (auto found = current.event->GetViewController(type, isTablet)) return found;
  }
  if (current.self) {
    if (auto found = current.self->GetViewController(type, isTablet)) return found;
  }
  if (!_settings) return {};
  // A tablet array that lacks this type is no dead end: the search goes on to the phone array,
  // which also serves when the tablet array is empty.
  if (isTablet && !_settings->VcsTablet().empty()) {
    if (auto found = FirstOf(_settings->VcsTablet(), type)) return found;
  }
  return FirstOf(_settings->VcsPhone(), type);
}

base::Ref<ui::AbstractWindowView> EventsUiSceneSettingsProcessor::GetView(const ui::WindowType& type, bool isTablet,
                                                                          ui::ZorScreenOrientation orientation) const {
  const Current current = GetCurrent();
  if (current.event) {
    if (auto found = current.event->GetView(type, isTablet, orientation)) return found;
  }
  // Unlike controllers, views have no framework arrays to fall back on, so the result is empty
  // when neither level has one.
  return current.self ? current.self->GetView(type, isTablet, orientation) : base::Ref<ui::AbstractWindowView>();
}

base::Ref<engine::Entity> EventsUiSceneSettingsProcessor::FindPrefab(const ui::WindowType& type, bool isTablet) const {
  const Current current = GetCurrent();
  if (current.event) {
    if (auto found = current.event->FindPrefab(type, isTablet)) return found;
  }
  // GetTemplate casts this result, so its lookups follow the same order from event to type.
  return current.self ? current.self->FindPrefab(type, isTablet) : base::Ref<engine::Entity>();
}

}  // namespace tessaly::events
