/*
 * Chooses a background's sprite from its rounding, serving four roundings with three sprites by
 * turning the top one over. The image is set up on creation and again at each `SetRounding`, even
 * when the value is the same.
 */
#include "ui/menu/zor_rounded_ui_element.h"

#include "base/errors.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void ZorRoundedUiElementScriptableObject::Describe(base::Fields& fields) {
  fields.Required("pixelSprite", PixelSprite);
  fields.Required("roundedTopSprite", RoundedTopSprite);
  fields.Required("roundedAroundSprite", RoundedAroundSprite);
  fields.Optional("pixelsPerUnit", PixelsPerUnit);
}

void ZorRoundedUiElement::Describe(base::Fields& fields) {
  fields.Required("scriptableObject", _scriptableObject);
  fields.Required("spriteBackground", _spriteBackground);
  fields.Optional("rounding", _rounding);
}

void ZorRoundedUiElement::SetRounding(ButtonRounding rounding) {
  _rounding = rounding;
  UpdateRoundingSprite();
}

void ZorRoundedUiElement::UpdateRoundingSprite() {
  _spriteBackground->SetSprite(SpriteForRounding());
  _spriteBackground->SetSliced(true);
  _spriteBackground->SetPixelsPerUnitMultiplier(_scriptableObject->PixelsPerUnit);
  // The scale is written for the other roundings too, so a background that goes from Bottom to
  // None stands upright again.
  _spriteBackground->GetNode().SetScale({1, _rounding == ButtonRounding::Bottom ? -1.0f : 1.0f});
}

const base::Ref<engine::Sprite>& ZorRoundedUiElement::SpriteForRounding() const {
  switch (_rounding) {
    case ButtonRounding::None:
      return _scriptableObject->PixelSprite;
    case ButtonRounding::Top:
    case ButtonRounding::Bottom:
      return _scriptableObject->RoundedTopSprite;
    case ButtonRounding::Around:
      return _scriptableObject->RoundedAroundSprite;
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  throw base::ArgumentOutOfRangeError("no rounding " + base::EnumName(_rounding));
}

}  // namespace tessaly::ui
