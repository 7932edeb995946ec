/*
 * Answers theme lookups by key, forwarding each one with the ids and fallback flags fixed at
 * construction. Both implementations choose between two overloads of their target: one that takes
 * a part, used when a part was given, and one for the event as a whole. One implementation asks
 * the store directly and passes the event type's id; the other asks a controller that supplies
 * that id. Nothing is cached here, so a repeated key is looked up again.
 */
#include "events/toolkit/themes/common_event_fast_themes_access.h"

#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "events/toolkit/themes/common_event_themes_controller.h"

namespace tessaly::events {

// Built on the virtual `GetSpriteExtended`, so both implementations share it. A key without a
// theme sprite gives a null reference, and so does a theme sprite whose own `sprite` is null; a
// caller that must tell them apart needs `GetSpriteExtended`.
base::Ref<engine::Sprite> IFastThemesAccess::GetSprite(std::string_view key) const {
  const auto sprite = GetSpriteExtended(key);
  return sprite ? sprite->sprite : nullptr;
}

CommonEventFastThemesAccessRoot::CommonEventFastThemesAccessRoot(std::shared_ptr<SubControllerThemes> themes,
                                                                 std::uint32_t eventTypeId, std::uint32_t eventId,
                                                                 std::optional<std::uint32_t> part,
                                                                 bool useGlobalFallback, bool usePartsFallback)
    : _themes(std::move(themes)),
      _eventTypeId(eventTypeId),
      _eventId(eventId),
      _part(part),
      _useGlobalFallback(useGlobalFallback),
      _usePartsFallback(usePartsFallback) {}

std::optional<engine::Color> CommonEventFastThemesAccessRoot::GetColor(std::string_view key) const {
  if (!_themes) return std::nullopt;
  // The test is whether a part was given, not its value, so part 0 still counts as a part. With
  // type 5, event 12 and part 3 the store is asked for (5, 12, 3, key); without a part, for (5,
  // 12, key).
  if (_part) return _themes->GetColor(_eventTypeId, _eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  return _themes->GetColor(_eventTypeId, _eventId, key, _useGlobalFallback, _usePartsFallback);
}

std::optional<presentation::ThemeSprite> CommonEventFastThemesAccessRoot::GetSpriteExtended(
    std::string_view key) const {
  if (!_themes) return std::nullopt;
  if (_part) {
    return _themes->GetSpriteExtended(_eventTypeId, _eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  }
  return _themes->GetSpriteExtended(_eventTypeId, _eventId, key, _useGlobalFallback, _usePartsFallback);
}

std::optional<bool> CommonEventFastThemesAccessRoot::GetState(std::string_view key) const {
  if (!_themes) return std::nullopt;
  if (_part) return _themes->GetState(_eventTypeId, _eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  return _themes->GetState(_eventTypeId, _eventId, key, _useGlobalFallback, _usePartsFallback);
}

CommonEventFastThemesAccessSub::CommonEventFastThemesAccessSub(std::shared_ptr<CommonEventThemesController> themes,
                                                               std::uint32_t eventId, std::optional<std::uint32_t> part,
                                                               bool useGlobalFallback, bool usePartsFallback)
    : _themes(std::move(themes)),
      _eventId(eventId),
      _part(part),
      _useGlobalFallback(useGlobalFallback),
      _usePartsFallback(usePartsFallback) {}

std::optional<engine::Color> CommonEventFastThemesAccessSub::GetColor(std::string_view key) const {
  if (!_themes) return std::nullopt;
  // The controller's part overload takes the last flag as `useLocalRootFallback`: here it allows
  // falling back from the part to the event, while in the overload without a part it allows
  // falling back to the parts.
  if (_part) return _themes->GetColor(_eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  return _themes->GetColor(_eventId, key, _useGlobalFallback, _usePartsFallback);
}

std::optional<presentation::ThemeSprite> CommonEventFastThemesAccessSub::GetSpriteExtended(std::string_view key) const {
  if (!_themes) return std::nullopt;
  if (_part) return _themes->GetSpriteExtended(_eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  return _themes->GetSpriteExtended(_eventId, key, _useGlobalFallback, _usePartsFallback);
}

std::optional<bool> CommonEventFastThemesAccessSub::GetState(std::string_view key) const {
  if (!_themes) return std::nullopt;
  if (_part) return _themes->GetState(_eventId, *_part, key, _useGlobalFallback, _usePartsFallback);
  return _themes->GetState(_eventId, key, _useGlobalFallback, _usePartsFallback);
}

}  // namespace tessaly::events
