#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "engine/math/color.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::ui {
class FeatureThemes;
}

namespace tessaly::events {

/// An event's look for the application's current theme. A lookup that misses answers nothing.
class IEventThemesProvider {
 public:
  virtual ~IEventThemesProvider() = default;

  virtual void SetTheme(const std::string& themeName) = 0;
  virtual std::optional<engine::Color> GetColor(std::string_view key) const = 0;
  virtual std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const = 0;
  virtual std::optional<bool> GetState(std::string_view key) const = 0;
};

/// The kit's list of (theme name, settings) pairs as an event's provider: the pair of the theme's name, or else the
/// first default one.
class FeatureThemesEventProvider final : public IEventThemesProvider {
 public:
  explicit FeatureThemesEventProvider(base::Ref<ui::FeatureThemes> themes) : _themes(std::move(themes)) {}

  void SetTheme(const std::string& themeName) override;
  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  base::Ref<ui::FeatureThemes> _themes;
};

/// Per event, a provider for the whole event and one per numbered part, all switched with the application's theme.
/// Lookups fall back from a part to the whole event, and from the event to the application's theme, as asked.
class SubControllerThemes final : public base::Object {
 public:
  /// After every provider has switched to a new theme.
  base::Event<> ThemeChanged;

  void Initialize();

  void AddThemesProvider(std::uint32_t eventType, std::uint32_t eventId,
                         std::shared_ptr<IEventThemesProvider> provider);
  void AddThemesProvider(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part,
                         std::shared_ptr<IEventThemesProvider> provider);
  void RemoveThemesProvider(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part);
  void RemoveThemesProvider(std::uint32_t eventType, std::uint32_t eventId);

  /// The whole event: its own provider, then its parts with `usePartsFallback`, then the global theme.
  std::optional<engine::Color> GetColor(std::uint32_t eventType, std::uint32_t eventId, std::string_view key,
                                        bool useGlobalFallback, bool usePartsFallback) const;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::uint32_t eventType, std::uint32_t eventId,
                                                             std::string_view key, bool useGlobalFallback,
                                                             bool usePartsFallback) const;
  std::optional<bool> GetState(std::uint32_t eventType, std::uint32_t eventId, std::string_view key,
                               bool useGlobalFallback, bool usePartsFallback) const;
  /// One part: its provider, then the event's own with `useLocalRootFallback`, then the global theme.
  std::optional<engine::Color> GetColor(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part,
                                        std::string_view key, bool useGlobalFallback, bool useLocalRootFallback) const;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::uint32_t eventType, std::uint32_t eventId,
                                                             std::uint32_t part, std::string_view key,
                                                             bool useGlobalFallback, bool useLocalRootFallback) const;
  std::optional<bool> GetState(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part, std::string_view key,
                               bool useGlobalFallback, bool useLocalRootFallback) const;

  const std::string& CurrentThemeName() const { return _currentThemeName; }

 private:
  struct EventThemeProvider {
    std::shared_ptr<IEventThemesProvider> Self;
    std::map<std::uint32_t, std::shared_ptr<IEventThemesProvider>> Parts;
  };

  template <class Lookup, class Global>
  auto FindWhole(std::uint32_t eventType, std::uint32_t eventId, Lookup lookup, Global global, bool useGlobalFallback,
                 bool usePartsFallback) const -> decltype(global());
  template <class Lookup, class Global>
  auto FindPart(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t part, Lookup lookup, Global global,
                bool useGlobalFallback, bool useLocalRootFallback) const -> decltype(global());
  void OnThemeChanged();

  std::map<std::pair<std::uint32_t, std::uint32_t>, EventThemeProvider> _providers;
  std::string _currentThemeName;
};

}  // namespace tessaly::events
