#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "engine/math/color.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::events {

class IEventThemesProvider;
class SubControllerThemes;

/// The framework's theme store seen from one event type, whose id it adds to every call: the type's code passes only
/// the event id, an optional part and the key.
class CommonEventThemesController : public base::Object {
 public:
  /// Raised with the store's theme changes, for the listeners present at `Initialize`.
  base::Event<> ThemeChanged;

  explicit CommonEventThemesController(std::uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}
  ~CommonEventThemesController() override;

  std::uint32_t EventTypeId() const { return _eventTypeId; }

  /// Binds the store. The listeners of `ThemeChanged` as they stand now, and only those, are attached to the store's
  /// `ThemeChanged`; later listeners of this controller hear nothing from the store.
  virtual void Initialize(std::shared_ptr<SubControllerThemes> themes);
  virtual void AddThemesProvider(std::uint32_t eventId, std::uint32_t part,
                                 std::shared_ptr<IEventThemesProvider> provider);
  virtual void AddThemesProvider(std::uint32_t eventId, std::shared_ptr<IEventThemesProvider> provider);
  virtual void RemoveThemesProvider(std::uint32_t eventId, std::uint32_t part);
  virtual void RemoveThemesProvider(std::uint32_t eventId);

  virtual std::optional<engine::Color> GetColor(std::uint32_t eventId, std::string_view key, bool useGlobalFallback,
                                                bool usePartsFallback) const;
  virtual std::optional<engine::Color> GetColor(std::uint32_t eventId, std::uint32_t part, std::string_view key,
                                                bool useGlobalFallback, bool useLocalRootFallback) const;
  virtual std::optional<presentation::ThemeSprite> GetSpriteExtended(std::uint32_t eventId, std::string_view key,
                                                                     bool useGlobalFallback,
                                                                     bool usePartsFallback) const;
  virtual std::optional<presentation::ThemeSprite> GetSpriteExtended(std::uint32_t eventId, std::uint32_t part,
                                                                     std::string_view key, bool useGlobalFallback,
                                                                     bool useLocalRootFallback) const;
  virtual std::optional<bool> GetState(std::uint32_t eventId, std::string_view key, bool useGlobalFallback,
                                       bool usePartsFallback) const;
  virtual std::optional<bool> GetState(std::uint32_t eventId, std::uint32_t part, std::string_view key,
                                       bool useGlobalFallback, bool useLocalRootFallback) const;

 private:
  std::uint32_t _eventTypeId;
  std::shared_ptr<SubControllerThemes> _themes;
  /// The copy of the listeners that `Initialize` found, raised by the store.
  base::Event<> _attachedListeners;
  std::optional<base::EventToken> _storeToken;
};

}  // namespace tessaly::events
