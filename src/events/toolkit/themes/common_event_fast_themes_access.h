#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::events {

class CommonEventThemesController;
class SubControllerThemes;

/// Theme lookups bound once to one event (and maybe one part) with fixed fallbacks; widgets ask only by key.
class IFastThemesAccess {
 public:
  virtual ~IFastThemesAccess() = default;
  virtual std::optional<engine::Color> GetColor(std::string_view key) const = 0;
  virtual std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const = 0;
  virtual std::optional<bool> GetState(std::string_view key) const = 0;
  /// The sprite alone.
  base::Ref<engine::Sprite> GetSprite(std::string_view key) const;
};

/// Straight to the framework's theme store. Without a part the event's forms are used, even for keys that only a
/// part defines; `usePartsFallback` then lets the event's lookup fall back to its parts, and with a part it is the
/// part's fallback to the event's own theme.
class CommonEventFastThemesAccessRoot final : public IFastThemesAccess {
 public:
  CommonEventFastThemesAccessRoot(std::shared_ptr<SubControllerThemes> themes, std::uint32_t eventTypeId,
                                  std::uint32_t eventId, std::optional<std::uint32_t> part, bool useGlobalFallback,
                                  bool usePartsFallback);

  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  std::shared_ptr<SubControllerThemes> _themes;
  std::uint32_t _eventTypeId;
  std::uint32_t _eventId;
  std::optional<std::uint32_t> _part;
  bool _useGlobalFallback;
  bool _usePartsFallback;
};

/// Through an event type's themes controller, which adds the type's id.
class CommonEventFastThemesAccessSub final : public IFastThemesAccess {
 public:
  CommonEventFastThemesAccessSub(std::shared_ptr<CommonEventThemesController> themes, std::uint32_t eventId,
                                 std::optional<std::uint32_t> part, bool useGlobalFallback, bool usePartsFallback);

  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  std::shared_ptr<CommonEventThemesController> _themes;
  std::uint32_t _eventId;
  std::optional<std::uint32_t> _part;
  bool _useGlobalFallback;
  bool _usePartsFallback;
};

}  // namespace tessaly::events
