/*
 * Applies theme colours to a gradient and to a drawn sprite. Each component finds its target once
 * at initialization unless the scene already named one, then looks its keys up again whenever it
 * is applied.
 */
#include "daily_challenge/screens/daily_themed_components.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "presentation/themes/theme_keys.h"
#include "presentation/themes/theme_manager.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::daily_challenge {

using presentation::ThemeManager;

void DailyThemedGradient::Describe(base::Fields& fields) {
  fields.Optional("uiGradient", _uiGradient);
  fields.Key("key1", _key1, presentation::ThemedKeyType::kColor);
  fields.Key("key2", _key2, presentation::ThemedKeyType::kColor);
}

void DailyThemedGradient::SelectItem() {
  // A target set in the scene data wins; the search only fills an empty reference.
  if (!_uiGradient) _uiGradient = GetNode().GetComponentInChildren<ui::UIGradient>();
}

void DailyThemedGradient::OnApply() {
  const auto first = ThemeManager::GetColorStatic(_key1);
  const auto second = ThemeManager::GetColorStatic(_key2);
  if (!_uiGradient || !first || !second) return;
  // Both colours are written before the one manual update, so the gradient is not refreshed with
  // one new and one old colour.
  _uiGradient->Color1 = *first;
  _uiGradient->Color2 = *second;
  _uiGradient->ManualUpdate();
}

void DailyThemedSpriteRenderColor::Describe(base::Fields& fields) {
  fields.Optional("spriteRenderer", _spriteRenderer);
  fields.Key("key", _key, presentation::ThemedKeyType::kColor);
  fields.Optional("useAlpha", _useAlpha);
}

void DailyThemedSpriteRenderColor::SelectItem() {
  if (!_spriteRenderer) _spriteRenderer = GetNode().GetComponentInChildren<engine::Image>();
}

void DailyThemedSpriteRenderColor::OnApply() {
  const auto color = ThemeManager::GetColorStatic(_key);
  if (!_spriteRenderer || !color) return;
  // For example, a theme colour with alpha 1 on a sprite at alpha 0.3 gives 1 with useAlpha and
  // leaves 0.3 without it.
  _spriteRenderer->SetColor(_useAlpha ? *color : color->WithAlpha(_spriteRenderer->GetColor().a));
}

}  // namespace tessaly::daily_challenge
