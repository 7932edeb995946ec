#include "presentation/themes/themed_component.h"

#include "presentation/themes/theme_manager.h"

namespace tessaly::presentation {

void ThemedComponent::Apply() {
  Initialize();
  if (_theme == ThemeManager::ThemeStatic()) return;
  OnApply();
  _theme = ThemeManager::ThemeStatic();
}

void ThemedComponent::Initialize() {
  if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void ThemedComponent::OnEnable() {
  ThemeManager::OnThemeChanged().Subscribe(this, &ThemedComponent::Apply);
  Apply();
}

void ThemedComponent::OnDisable() {
  ThemeManager::OnThemeChanged().Unsubscribe(this, &ThemedComponent::Apply);
}

}  // namespace tessaly::presentation
