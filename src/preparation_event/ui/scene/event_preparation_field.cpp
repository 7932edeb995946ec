/*
 * Lays out the background pictures and derives the scale that the items read through
 * BgScaleFactor. Init stores the sprites and the landscape size, then calls ConfigureFieldLayout,
 * which can run again later from that stored state. Items sized before a new layout keep the old
 * scale until they are sized again.
 */
#include "preparation_event/ui/scene/event_preparation_field.h"

#include <algorithm>

#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"

namespace tessaly::preparation_event {
namespace {

// Zero without a sprite, which the layout takes as "no size" and then keeps the scale at 1 on a
// phone.
engine::Vec2 PixelSize(const engine::Image& image) {
  const base::Ref<engine::Sprite>& sprite = image.GetSprite();
  return sprite ? sprite->Region().Size() : engine::Vec2{};
}

}  // namespace

void EventPreparationField::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("centerImage", _centerImage);
  fields.Required("leftSideImage", _leftSideImage);
  fields.Required("rightSideImage", _rightSideImage);
  fields.Required("centerRect", _centerRect);
  fields.Required("leftSideRect", _leftSideRect);
  fields.Required("rightSideRect", _rightSideRect);
}

void EventPreparationField::Init(const base::Ref<engine::Sprite>& centerSprite,
                                 const base::Ref<engine::Sprite>& leftSideSprite,
                                 const base::Ref<engine::Sprite>& rightSideSprite, engine::Vec2 landscapeSize) {
  _centerImage->SetSprite(centerSprite);
  _leftSideImage->SetSprite(leftSideSprite);
  _rightSideImage->SetSprite(rightSideSprite);
  _landscapeSize = landscapeSize;
  _canvasScaler = GetNode().GetComponentInParent<engine::CanvasScaler>();
  // The active states must be set before the layout, which reads them to decide whether to place
  // the sides.
  _leftSideImage->GetNode().SetActive(leftSideSprite != nullptr);
  _rightSideImage->GetNode().SetActive(rightSideSprite != nullptr);
  ConfigureFieldLayout();
}

void EventPreparationField::ConfigureFieldLayout() {
  const engine::Vec2 area = _rect->Size();
  const engine::Vec2 sprite = PixelSize(*_centerImage);
  const float screenAspect = static_cast<float>(engine::Device::ScreenWidth()) /
                             static_cast<float>(std::max(engine::Device::ScreenHeight(), 1));
  const auto ratio = [](engine::Vec2 size) { return size.y > 0 ? size.x / size.y : 0.0f; };

  // Both ways cover the area: the side that would leave a gap decides.
  float scale = 1;
  if (core::ScreenUtils::IsTablet()) {
    if (_landscapeSize.x > 0 && _landscapeSize.y > 0) {
      // A landscape size of 2000 x 1000 has the ratio 2; on a 4:3 screen with an area of 1600 x
      // 1200 the height decides, 1200 / 1000 = 1.2, and the width of 2400 covers the area. The
      // choice compares with the screen's aspect, so covering relies on the area sharing it.
      scale = ratio(_landscapeSize) < screenAspect ? area.x / _landscapeSize.x : area.y / _landscapeSize.y;
    }
  } else if (sprite.x > 0 && sprite.y > 0) {
    scale = ratio(sprite) >= screenAspect ? area.y / sprite.y : area.x / sprite.x;
  }
  _bgScaleFactor = scale;
  // The width comes from the centre sprite but the height from the landscape size, on phones too.
  _centerRect->SetSize({sprite.x * scale, _landscapeSize.y * scale});

  const bool hasBothSides = _leftSideImage->GetNode().IsActive() && _rightSideImage->GetNode().IsActive();
  // The sides are sized and placed only as a pair.
  if (hasBothSides) {
    _leftSideRect->SetSize({PixelSize(*_leftSideImage).x * scale, _landscapeSize.y * scale});
    _rightSideRect->SetSize({PixelSize(*_rightSideImage).x * scale, _landscapeSize.y * scale});
    const float expand = _canvasScaler ? core::ScreenUtils::GetScaleForExpandMode(*_canvasScaler) : 1.0f;
    // Half the centre's scaled width, less half a unit divided by the expand scale: a 1000 pixel
    // sprite at scale 1.2 and expand 2 gives 600 - 0.25 = 599.75.
    const float offset = sprite.x * scale * 0.5f - 0.5f / (expand > 0 ? expand : 1.0f);
    _leftSideRect->SetAnchoredPosition({-offset, 0});
    _rightSideRect->SetAnchoredPosition({offset, 0});
  }
  _centerRect->SetAnchoredPosition({0, 0});
}

void EventPreparationField::SetMaterial(const base::Ref<engine::Material>& material) {
  for (engine::Image* image : {_centerImage.Get(), _leftSideImage.Get(), _rightSideImage.Get()}) {
    image->SetMaterial(material);
  }
}

}  // namespace tessaly::preparation_event
