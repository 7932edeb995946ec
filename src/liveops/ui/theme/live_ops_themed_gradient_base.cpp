/*
 * Looks up the gradient's two colours in the theme and ties the component's life to the theme's
 * change event. Creation paints first and then subscribes; each later switch reaches the subclass
 * through `OnThemeChanged`.
 */
#include "liveops/ui/theme/live_ops_themed_gradient_base.h"

#include "presentation/themes/theme_manager.h"

namespace tessaly::liveops {

void LiveOpsThemedGradientBase::Describe(base::Fields& fields) {
  fields.Optional("gradientKeyTop", _gradientKeyTop);
  fields.Optional("gradientKeyBottom", _gradientKeyBottom);
}

bool LiveOpsThemedGradientBase::GetColors(engine::Color& top, engine::Color& bottom) const {
  top = bottom = engine::Color::Clear();
  const auto first = presentation::ThemeManager::GetColorStatic(_gradientKeyTop);
  if (!first) return false;
  const auto second = presentation::ThemeManager::GetColorStatic(_gradientKeyBottom);
  if (!second) return false;
  // Written only once both lookups have succeeded, so a caller never gets one theme colour beside
  // a clear one.
  top = *first;
  bottom = *second;
  return true;
}

void LiveOpsThemedGradientBase::OnCreate() {
  OnAwake();
  presentation::ThemeManager::OnThemeChanged().Subscribe(this, &LiveOpsThemedGradientBase::HandleThemeChanged);
}

void LiveOpsThemedGradientBase::OnDestroy() {
  // Unsubscribes before the subclass cleans up, so no theme switch can repaint what
  // `OnDestroyLogic` has released.
  presentation::ThemeManager::OnThemeChanged().Unsubscribe(this, &LiveOpsThemedGradientBase::HandleThemeChanged);
  OnDestroyLogic();
}

}  // namespace tessaly::liveops
