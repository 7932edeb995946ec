#pragma once

#include <unordered_map>

#include "engine/scene/asset.h"
#include "presentation/themes/theme_data.h"

namespace tessaly::presentation {

/// What one module adds to a theme. The content builder makes one of each file in a `theme` folder.
class AbstractThemeSettingBase : public engine::DataAsset, public IThemeSource {
 public:
  virtual std::string SettingName() const = 0;
};

/// Colours, sprites and states under keys of any name.
class ThemeStringKeysSetting : public AbstractThemeSettingBase {
 public:
  void Describe(base::Fields& fields) override;

  std::string SettingName() const override { return _settingName; }
  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  std::string _settingName;
  std::vector<ThemeDataColor> _colors;
  std::vector<ThemeDataSprite> _sprites;
  std::vector<ThemeDataBool> _states;
};

/// Colours and sprites that code asks for often, and that are therefore hashed at the first lookup. It has no states.
class AbstractThemeSettingEnumBased : public AbstractThemeSettingBase {
 public:
  void Describe(base::Fields& fields) override;

  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;

 private:
  std::vector<ThemeDataColor> _colors;
  std::vector<ThemeDataSprite> _sprites;
  mutable std::unordered_map<std::string, engine::Color> _colorsPerKey;
  mutable std::unordered_map<std::string, ThemeSprite> _spritesPerKey;
};

/// The base of a module's setting whose keys are the names of two enumerations.
template <class ColorEnum, class SpriteEnum>
class ThemeSettingBase : public AbstractThemeSettingEnumBased {
 public:
  using ColorKey = ColorEnum;
  using SpriteKey = SpriteEnum;
};

}  // namespace tessaly::presentation
