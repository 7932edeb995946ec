/*
 * Switches the postcard background between one solid image and a pair of gradients, as the theme's
 * state says. Apply sets the active state of all three objects on either path, so it can run again
 * after a change in either direction.
 */
#include "liveops/postcard/live_ops_postcard_gradient.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "presentation/themes/theme_manager.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::liveops {

void LiveOpsPostcardGradient::Describe(base::Fields& fields) {
  LiveOpsThemedGradientBase::Describe(fields);
  fields.Required("solidBg", _solidBg);
  fields.Required("gradientTop", _gradientTop);
  fields.Required("gradientBottom", _gradientBottom);
  fields.Optional("solidStateKey", _solidStateKey);
  fields.Optional("solidSpriteKey", _solidSpriteKey);
}

void LiveOpsPostcardGradient::Apply() {
  // A theme that lacks the state counts as not solid.
  const bool solid = presentation::ThemeManager::GetStateStatic(_solidStateKey).value_or(false);
  _solidBg->GetNode().SetActive(solid);
  _gradientTop->GetNode().SetActive(!solid);
  _gradientBottom->GetNode().SetActive(!solid);
  if (solid) {
    if (const auto sprite = presentation::ThemeManager::GetSpriteStatic(_solidSpriteKey)) _solidBg->SetSprite(sprite);
    return;
  }
  engine::Color first, second;
  GetColors(first, second);
  // The pair is mirrored: the top runs from second to first, the bottom from first to second.
  _gradientTop->Color1 = second;
  _gradientTop->Color2 = first;
  _gradientBottom->Color1 = first;
  _gradientBottom->Color2 = second;
  _gradientTop->ManualUpdate();
  _gradientBottom->ManualUpdate();
}

}  // namespace tessaly::liveops
