#pragma once

#include <optional>

#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {

/// Sets and animates the three colours of a lighting or highlight material, which uses the multiply-then-overlay
/// shader: a `Multiply` colour clears the overlay, an `Overlay` colour clears the multiply.
struct EventPreparationEffectsHelper {
  /// The overlay colour that changes nothing.
  static constexpr engine::Color kClearGray{0.5f, 0.5f, 0.5f, 0};

  /// Nothing for no material. A type other than the two sets only the additional colour.
  static void SetColor(const base::Ref<engine::Material>& material, engine::Color color, engine::Color additionalColor,
                       LightingOverlayType type);
  /// All three colours at once from where they are when it starts; none for no material.
  static std::optional<engine::Sequence> GetColorTween(const base::Ref<engine::Material>& material, engine::Color color,
                                                       engine::Color additionalColor, LightingOverlayType type,
                                                       float duration, engine::Ease ease);
};

}  // namespace tessaly::preparation_event
