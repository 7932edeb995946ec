#pragma once

#include "engine/scene/component.h"

namespace tessaly::presentation {

/// Restyles its targets from the current theme: when it is enabled and when the theme changes, but once per theme, so
/// a colour that code sets afterwards stays. A subclass that overrides a hook calls the one here as well.
class ThemedComponent : public engine::Component {
 public:
  /// Restyles, unless that has been done for the current theme.
  void Apply();
  /// Runs `OnInitialize`, once.
  void Initialize();

 protected:
  virtual void OnApply() = 0;
  virtual void OnInitialize() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _theme = -1;
  bool _isInitialized = false;
};

}  // namespace tessaly::presentation
