#pragma once

#include <string>

#include "base/ref.h"
#include "presentation/themes/themed_component.h"

namespace tessaly::engine {
class Image;
}
namespace tessaly::ui {
class UIGradient;
}

namespace tessaly::daily_challenge {

/// A two-colour gradient whose colours are theme keys, following theme changes. A key the theme lacks leaves both
/// colours as they were.
class DailyThemedGradient final : public presentation::ThemedComponent {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<ui::UIGradient>& UIGradient() const { return _uiGradient; }
  const std::string& Key1() const { return _key1; }
  const std::string& Key2() const { return _key2; }

 protected:
  /// Finds the gradient on this node, else the first one below it.
  virtual void SelectItem();
  void OnInitialize() override { SelectItem(); }
  void OnApply() override;

 private:
  base::Ref<ui::UIGradient> _uiGradient;
  std::string _key1;
  std::string _key2;
};

/// Tints a drawn sprite from the daily theme; without `useAlpha` the sprite keeps its own alpha across themes.
class DailyThemedSpriteRenderColor final : public presentation::ThemedComponent {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Image>& SpriteRenderer() const { return _spriteRenderer; }
  const std::string& Key() const { return _key; }
  bool UseAlpha() const { return _useAlpha; }

 protected:
  virtual void SelectItem();
  void OnInitialize() override { SelectItem(); }
  void OnApply() override;

 private:
  base::Ref<engine::Image> _spriteRenderer;
  std::string _key;
  bool _useAlpha = true;
};

}  // namespace tessaly::daily_challenge
