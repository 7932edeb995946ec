#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "engine/math/color.h"

namespace tessaly::presentation {

/// A sprite, which may be empty, with the pixels-per-unit multiplier of the images that show it.
struct ThemeSprite {
  base::Ref<engine::Sprite> sprite;
  float ppuMultiplier = 1;
};

/// Answers theme keys, which are compared exactly. A lookup that misses answers nothing, and never throws.
class IThemeSource {
 public:
  virtual ~IThemeSource() = default;

  virtual std::optional<engine::Color> GetColor(std::string_view /*key*/) const { return std::nullopt; }
  virtual std::optional<ThemeSprite> GetSpriteExtended(std::string_view /*key*/) const { return std::nullopt; }
  virtual std::optional<bool> GetState(std::string_view /*key*/) const { return std::nullopt; }

  /// Empty on a miss.
  base::Ref<engine::Sprite> GetSprite(std::string_view key) const {
    return GetSpriteExtended(key).value_or(ThemeSprite{}).sprite;
  }
};

/// One of the three lookups of a source.
template <class T>
using ThemeLookup = std::optional<T> (IThemeSource::*)(std::string_view key) const;

/// The answer of the first live source that has the key.
template <class T, class Sources>
std::optional<T> AskInOrder(const Sources& sources, ThemeLookup<T> lookup, std::string_view key) {
  for (const auto& source : sources) {
    if (!source) continue;
    if (auto value = (source.Get()->*lookup)(key)) return value;
  }
  return std::nullopt;
}

/// A feature's own keys, asked after the catalog. The implementing class also derives from `base::Object`.
class IThemeProvider : public IThemeSource {
 public:
  virtual void ThemeChanged(const std::string& themeName) = 0;
};

}  // namespace tessaly::presentation
