#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::ui {

enum class ButtonRounding { None, Top, Bottom, Around };
TESSALY_ENUM_NAMES(ButtonRounding, None, Top, Bottom, Around)

/// The sliced sprites of a rounded background.
struct ZorRoundedUiElementScriptableObject final : engine::DataAsset {
  base::Ref<engine::Sprite> PixelSprite;
  base::Ref<engine::Sprite> RoundedTopSprite;
  base::Ref<engine::Sprite> RoundedAroundSprite;
  float PixelsPerUnit = 1;

  void Describe(base::Fields& fields) override;
};

/// A background with round corners at the top, the bottom, both or neither. The bottom ones are the top ones upside
/// down, so the image needs a childless node with a central pivot.
class ZorRoundedUiElement final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  ButtonRounding Rounding() const { return _rounding; }
  void SetRounding(ButtonRounding rounding);

 private:
  void OnCreate() override { UpdateRoundingSprite(); }
  void UpdateRoundingSprite();
  const base::Ref<engine::Sprite>& SpriteForRounding() const;

  base::Ref<ZorRoundedUiElementScriptableObject> _scriptableObject;
  base::Ref<engine::Image> _spriteBackground;
  ButtonRounding _rounding = ButtonRounding::None;
};

}  // namespace tessaly::ui
