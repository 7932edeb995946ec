/*
 * Keeps theme providers per event, one for the event as a whole (Self) and others by part number,
 * and holds them on the application's current theme. Lookups try the event's own providers first
 * and turn to ThemeManager only when the caller allows it. FeatureThemesEventProvider answers from
 * its _themes object and gives no value without one. Initialize reads the theme name and
 * subscribes to changes, so providers added before it get whatever name was held until then.
 */
#include "events/processing/sub_controllers/sub_controller_themes.h"

#include "presentation/themes/theme_manager.h"
#include "presentation/themes/theme_setting.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::events {

using presentation::ThemeManager;

void FeatureThemesEventProvider::SetTheme(const std::string& themeName) {
  if (_themes) _themes->SetTheme(themeName);
}

std::optional<engine::Color> FeatureThemesEventProvider::GetColor(std::string_view key) const {
  return _themes ? _themes->GetColor(key) : std::nullopt;
}

std::optional<presentation::ThemeSprite> FeatureThemesEventProvider::GetSpriteExtended(std::string_view key) const {
  return _themes ? _themes->GetSpriteExtended(key) : std::nullopt;
}

std::optional<bool> FeatureThemesEventProvider::GetState(std::string_view key) const {
  return _themes ? _themes->GetState(key) : std::nullopt;
}

void SubControllerThemes::Initialize() {
  _currentThemeName = ThemeManager::ThemeName().value_or("");
  ThemeManager::OnThemeChanged().Subscribe(this, &SubControllerThemes::OnThemeChanged);
}

void SubControllerThemes::AddThemesProvider(std::uint32_t eventType, std::uint32_t eventId,
                                            std::shared_ptr<IEventThemesProvider> provider) {
  // The provider is switched to the current theme before it is stored, since OnThemeChanged
  // reaches it only at the next change. A null provider is accepted and stored; lookups skip it.
  if (provider) provider->SetTheme(_currentThemeName);
  // Replaces only the whole-event provider; parts already added under this event stay.
  _providers[{eventType, eventId}].Self = std::move(provider);
}

void SubControllerThemes::AddThemesProvider(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part,
                                            std::shared_ptr<IEventThemesProvider> provider) {
  if (provider) provider->SetTheme(_currentThemeName);
  _providers[{eventType, eventId}].Parts[part] = std::move(provider);
}

// Drops one part and leaves the event's entry with its Self and other parts. An unknown event or
// part is ignored.
void SubControllerThemes::RemoveThemesProvider(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part) {
  if (const auto entry = _providers.find({eventType, eventId}); entry != _providers.end())
    entry->second.Parts.erase(part);
}

// Drops the whole event, its Self and all its parts together.
void SubControllerThemes::RemoveThemesProvider(std::uint32_t eventType, std::uint32_t eventId) {
  _providers.erase({eventType, eventId});
}

void SubControllerThemes::OnThemeChanged() {
  _currentThemeName = ThemeManager::ThemeName().value_or("");
  // All providers are switched before ThemeChanged is raised, so a listener that looks up a value
  // at once gets the new theme's. SetTheme must not remove its own provider from here, as the
  // loops are still walking these containers.
  for (auto& [key, entry] : _providers) {
    if (entry.Self) entry.Self->SetTheme(_currentThemeName);
    for (auto& [part, provider] : entry.Parts) {
      if (provider) provider->SetTheme(_currentThemeName);
    }
  }
  ThemeChanged.Raise();
}

// Looks in Self, then with usePartsFallback in each part until one has the key, then in the
// application's theme. If Self lacks a key and only part 2 of parts 1 and 2 has it, part 2
// answers; without the parts fallback the result is the global value or none.
template <class Lookup, class Global>
auto SubControllerThemes::FindWhole(std::uint32_t eventType, std::uint32_t eventId, Lookup lookup, Global global,
                                    bool useGlobalFallback, bool usePartsFallback) const -> decltype(global()) {
  if (const auto entry = _providers.find({eventType, eventId}); entry != _providers.end()) {
    if (entry->second.Self) {
      // The test is whether a value is present, not what it is: a GetState result holding false
      // counts as found and ends the search.
      if (auto found = lookup(*entry->second.Self)) return found;
    }
    if (usePartsFallback) {
      for (const auto& [part, provider] : entry->second.Parts) {
        if (!provider) continue;
        if (auto found = lookup(*provider)) return found;
      }
    }
  }
  if (useGlobalFallback) return global();
  return std::nullopt;
}

// Starts from one part and widens: the part, then Self with useLocalRootFallback, then the
// application's theme. Other parts are never asked, so a key missing in part 1 but present in part
// 2 is not taken from part 2.
template <class Lookup, class Global>
auto SubControllerThemes::FindPart(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part, Lookup lookup,
                                   Global global, bool useGlobalFallback, bool useLocalRootFallback) const
    -> decltype(global()) {
  if (const auto entry = _providers.find({eventType, eventId}); entry != _providers.end()) {
    // A part that was never added and one stored as null are treated alike, and the search goes on
    // to Self.
    if (const auto provider = entry->second.Parts.find(part);
        provider != entry->second.Parts.end() && provider->second) {
      if (auto found = lookup(*provider->second)) return found;
    }
    if (useLocalRootFallback && entry->second.Self) {
      if (auto found = lookup(*entry->second.Self)) return found;
    }
  }
  if (useGlobalFallback) return global();
  return std::nullopt;
}

// Three kinds of value, each looked up the same two ways.
#define TESSALY_THEME_LOOKUP(Type, Method, Static)                                                                  \
  Type SubControllerThemes::Method(std::uint32_t eventType, std::uint32_t eventId, std::string_view key,            \
                                   bool useGlobalFallback, bool usePartsFallback) const {                           \
    return FindWhole(                                                                                               \
        eventType, eventId, [key](const IEventThemesProvider& provider) { return provider.Method(key); },           \
        [key]() -> Type { return ThemeManager::Static(key); }, useGlobalFallback, usePartsFallback);                \
  }                                                                                                                 \
  Type SubControllerThemes::Method(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part,              \
                                   std::string_view key, bool useGlobalFallback, bool useLocalRootFallback) const { \
    return FindPart(                                                                                                \
        eventType, eventId, part, [key](const IEventThemesProvider& provider) { return provider.Method(key); },     \
        [key]() -> Type { return ThemeManager::Static(key); }, useGlobalFallback, useLocalRootFallback);            \
  }

// Each use defines two overloads, one over FindWhole and one over FindPart. The last argument
// names the ThemeManager function for the global fallback. The type must be an optional, because
// both searches return std::nullopt when nothing is found.
TESSALY_THEME_LOOKUP(std::optional<engine::Color>, GetColor, GetColorStatic)
TESSALY_THEME_LOOKUP(std::optional<presentation::ThemeSprite>, GetSpriteExtended, GetSpriteExtendedStatic)
TESSALY_THEME_LOOKUP(std::optional<bool>, GetState, GetStateStatic)

#undef TESSALY_THEME_LOOKUP

}  // namespace tessaly::events
