/*
 * Writes a material's grading colours, either at once or through parallel tweens. Both ways lead
 * to the same end colours for a given type, so a finished tween leaves the material as SetColor
 * would; a change to one branch needs the same change in the other.
 */
#include "preparation_event/ui/scene/effects_helper.h"

#include <string_view>

#include "engine/drawing/color_grade.h"
#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {
namespace {

using engine::Color;
using engine::ColorGrade;

// The getter and setter run after this function has returned, so they hold their own copies of the
// material reference and the name; the text behind the string_view may be gone by then.
engine::Tween ColorTween(const base::Ref<engine::Material>& material, std::string_view name, Color to, float duration,
                         engine::Ease ease) {
  const base::Ref<engine::Material> target = material;
  const std::string key(name);
  // The start is read when the tween begins; a colour never set starts from its neutral value.
  const auto get = [target, key] { return target && target->HasColor(key) ? target->GetColor(key) : Color::Clear(); };
  const auto set = [target, key](Color color) {
    if (target) target->SetColor(key, color);
  };
  return engine::Tweens::Property(material, get, set, to, duration).Eased(ease);
}

}  // namespace

void EventPreparationEffectsHelper::SetColor(const base::Ref<engine::Material>& material, Color color,
                                             Color additionalColor, LightingOverlayType type) {
  if (!material) return;
  // The colour of the unused mode is reset too, since one left from an earlier call with the other
  // type would still show.
  if (type == LightingOverlayType::Multiply) {
    material->SetColor(ColorGrade::kMultiplyColor, color);
    material->SetColor(ColorGrade::kOverlayColor, kClearGray);
  } else if (type == LightingOverlayType::Overlay) {
    material->SetColor(ColorGrade::kMultiplyColor, Color::Clear());
    material->SetColor(ColorGrade::kOverlayColor, color);
  }
  material->SetColor(ColorGrade::kAddColor, additionalColor);
}

std::optional<engine::Sequence> EventPreparationEffectsHelper::GetColorTween(
    const base::Ref<engine::Material>& material, Color color, Color additionalColor, LightingOverlayType type,
    float duration, engine::Ease ease) {
  if (!material) return std::nullopt;
  engine::Sequence sequence(material);
  if (type == LightingOverlayType::Overlay) {
    // Inserting every tween at 0 makes them run side by side, so the sequence lasts `duration`,
    // not a multiple of it. A type that is neither of the two gets only the additional colour's
    // tween.
    sequence.Insert(0, ColorTween(material, ColorGrade::kOverlayColor, color, duration, ease));
    sequence.Insert(0, ColorTween(material, ColorGrade::kMultiplyColor, Color::Clear(), duration, ease));
  } else if (type == LightingOverlayType::Multiply) {
    sequence.Insert(0, ColorTween(material, ColorGrade::kMultiplyColor, color, duration, ease));
    sequence.Insert(0, ColorTween(material, ColorGrade::kOverlayColor, kClearGray, duration, ease));
  }
  sequence.Insert(0, ColorTween(material, ColorGrade::kAddColor, additionalColor, duration, ease));
  return sequence;
}

}  // namespace tessaly::preparation_event
