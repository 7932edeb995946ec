/*
 * Forwards provider registration and theme lookups to the shared store, putting the event type's
 * id in front of the arguments. `Initialize` has to come first: until a store is bound, lookups
 * return empty and provider calls do nothing. It also relays the store's change event to a copy of
 * this controller's listeners, through a single subscription whose token is kept for as long as
 * the store is bound.
 */
#include "events/toolkit/themes/common_event_themes_controller.h"

#include "events/processing/sub_controllers/sub_controller_themes.h"

namespace tessaly::events {

// The subscribed handler captures `this`, and the store is shared and may outlive the controller,
// so the subscription must end here.
CommonEventThemesController::~CommonEventThemesController() {
  if (_themes && _storeToken) _themes->ThemeChanged.Unsubscribe(*_storeToken);
}

void CommonEventThemesController::Initialize(std::shared_ptr<SubControllerThemes> themes) {
  // The token belongs to the old store, so it is given back before `_themes` is replaced. Clearing
  // it at the same time matters when the next check returns early: the destructor would otherwise
  // hand the old token to the new store.
  if (_themes && _storeToken) _themes->ThemeChanged.Unsubscribe(*std::exchange(_storeToken, std::nullopt));
  _themes = std::move(themes);
  // With no listeners yet there is nothing to relay, so no subscription is made; the store itself
  // stays bound and lookups work.
  if (!_themes || !ThemeChanged.HasHandlers()) return;
  // Copied before subscribing, so the handler raises this snapshot and not `ThemeChanged` itself.
  _attachedListeners = ThemeChanged;
  _storeToken = _themes->ThemeChanged.Subscribe(this, [this] { _attachedListeners.Raise(); });
}

void CommonEventThemesController::AddThemesProvider(std::uint32_t eventId, std::uint32_t part,
                                                    std::shared_ptr<IEventThemesProvider> provider) {
  // Without a store the provider is dropped, not queued for a later `Initialize`, so it would have
  // to be added again.
  if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, part, std::move(provider));
}

void CommonEventThemesController::AddThemesProvider(std::uint32_t eventId,
                                                    std::shared_ptr<IEventThemesProvider> provider) {
  if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, std::move(provider));
}

void CommonEventThemesController::RemoveThemesProvider(std::uint32_t eventId, std::uint32_t part) {
  if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId, part);
}

void CommonEventThemesController::RemoveThemesProvider(std::uint32_t eventId) {
  if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId);
}

// For a controller of type 5, event 12 becomes the store's (5, 12, key). With no store the result
// is empty even when the fallbacks are allowed.
std::optional<engine::Color> CommonEventThemesController::GetColor(std::uint32_t eventId, std::string_view key,
                                                                   bool useGlobalFallback,
                                                                   bool usePartsFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetColor(_eventTypeId, eventId, key, useGlobalFallback, usePartsFallback);
}

// The last flag differs from the overload without a part: it lets the part's lookup fall back to
// the event's own theme. Both flags are plain bools passed by position, so their order must match
// the store's.
std::optional<engine::Color> CommonEventThemesController::GetColor(std::uint32_t eventId, std::uint32_t part,
                                                                   std::string_view key, bool useGlobalFallback,
                                                                   bool useLocalRootFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetColor(_eventTypeId, eventId, part, key, useGlobalFallback, useLocalRootFallback);
}

std::optional<presentation::ThemeSprite> CommonEventThemesController::GetSpriteExtended(std::uint32_t eventId,
                                                                                        std::string_view key,
                                                                                        bool useGlobalFallback,
                                                                                        bool usePartsFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetSpriteExtended(_eventTypeId, eventId, key, useGlobalFallback, usePartsFallback);
}

std::optional<presentation::ThemeSprite> CommonEventThemesController::GetSpriteExtended(
    std::uint32_t eventId, std::uint32_t part, std::string_view key, bool useGlobalFallback,
    bool useLocalRootFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetSpriteExtended(_eventTypeId, eventId, part, key, useGlobalFallback, useLocalRootFallback);
}

std::optional<bool> CommonEventThemesController::GetState(std::uint32_t eventId, std::string_view key,
                                                          bool useGlobalFallback, bool usePartsFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetState(_eventTypeId, eventId, key, useGlobalFallback, usePartsFallback);
}

std::optional<bool> CommonEventThemesController::GetState(std::uint32_t eventId, std::uint32_t part,
                                                          std::string_view key, bool useGlobalFallback,
                                                          bool useLocalRootFallback) const {
  if (!_themes) return std::nullopt;
  return _themes->GetState(_eventTypeId, eventId, part, key, useGlobalFallback, useLocalRootFallback);
}

}  // namespace tessaly::events
