#pragma once

#include <memory>

#include "base/event.h"
#include "presentation/themes/theme_keys.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::presentation {

class ThemesCatalog;

/// The stored choice of theme. Only the index is used; the rest is carried as it was stored.
struct ThemeManagerData {
  std::optional<std::string> ThemeName;
  int CurrentTheme = 0;
  bool IsLocked = false;

  void Describe(base::Fields& fields);
};

/// Holds the current theme, and answers the keys that screens take their colours, sprites and states from. It must be
/// owned by a `shared_ptr`. The static functions work before `Init`, and miss everything until then. Main thread only.
class ThemeManager : public base::Object, public IThemeSource {
 public:
  static constexpr std::string_view kDataKey = "ThemeManager.Data";

  /// Loads the stored choice and becomes the instance behind the static functions.
  void Init(std::shared_ptr<core::IDataProvider> dataProvider, base::Ref<ThemesCatalog> catalog);

  int Theme() const { return _data.CurrentTheme; }
  /// Saves and announces another index, even one outside the catalog.
  void SetTheme(int index);

  // From the catalog alone.
  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

  static base::Event<>& OnThemeChanged();
  /// Both are -1 before `Init`.
  static int ThemeStatic();
  static int ThemeCount();
  static void SetThemeStatic(int index);
  static std::optional<std::string> ThemeName();

  // From the catalog, and then from the providers in the order they registered.
  static std::optional<engine::Color> GetColorStatic(std::string_view key);
  static std::optional<ThemeSprite> GetSpriteExtendedStatic(std::string_view key);
  static std::optional<bool> GetStateStatic(std::string_view key);
  /// Empty on a miss.
  static base::Ref<engine::Sprite> GetSpriteStatic(std::string_view key);
  /// Transparent black on a miss.
  static engine::Color ColorOf(std::string_view key) { return GetColorStatic(key).value_or(engine::Color::Clear()); }

  static std::optional<engine::Color> GetColorStatic(base::NamedEnum auto key) {
    return GetColorStatic(base::EnumName(key));
  }
  static base::Ref<engine::Sprite> GetSpriteStatic(base::NamedEnum auto key) {
    return GetSpriteStatic(base::EnumName(key));
  }
  static engine::Color ColorOf(base::NamedEnum auto key) { return ColorOf(base::EnumName(key)); }

  /// A provider is not kept alive. Registering it again changes nothing.
  static void RegisterThemeProvider(const base::Ref<IThemeProvider>& provider);
  static void UnregisterThemeProvider(const base::Ref<IThemeProvider>& provider);

 protected:
  virtual void InvokeThemeChange();
  virtual ThemeManagerData LoadData();
  virtual void Save();

 private:
  std::optional<std::string> CurrentName() const;

  std::shared_ptr<core::IDataProvider> _dataProvider;
  ThemeManagerData _data;
  base::Ref<ThemesCatalog> _catalog;
};

}  // namespace tessaly::presentation
