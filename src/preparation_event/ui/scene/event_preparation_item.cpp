/*
 * Places one picture on the background and chooses its animation from the settings. Init must come
 * first, because the sizing and colour methods use the settings and the field unchecked. Sizes
 * follow the field's present scale, so CalculateSizeDelta has to run after the field's layout and
 * again whenever that changes.
 */
#include "preparation_event/ui/scene/event_preparation_item.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/item_animations.h"

namespace tessaly::preparation_event {

// Defined here, where the animation types are complete, as an owning pointer needs in order to
// delete its object.
EventPreparationItem::EventPreparationItem() = default;
EventPreparationItem::~EventPreparationItem() = default;

void EventPreparationItem::Describe(base::Fields& fields) {
  fields.Required("image", _image);
  fields.Optional("imageRect", _imageRect);
}

void EventPreparationItem::Init(std::shared_ptr<const EventPreparationItemSettings> settings,
                                EventPreparationField& field, const base::Ref<engine::Sprite>& sprite) {
  _settings = std::move(settings);
  _field = &field;
  _colorClear = _settings->Color().WithAlpha(0);
  _image->SetSprite(sprite);
  switch (_settings->AnimationType()) {
    case AnimationType::Lighting:
      _animation = std::make_unique<EventPreparationItemAnimationLighting>(*this);
      break;
    case AnimationType::Object:
      _animation = std::make_unique<EventPreparationItemAnimationObject>(*this);
      break;
    default:
      // Drops an animation left from an earlier Init.
      _animation.reset();
  }
}

void EventPreparationItem::CalculateSizeDelta() {
  engine::Node& rect = GetNode();
  const float scale = _field->BgScaleFactor();
  switch (_settings->SizeType()) {
    case SizeType::Original: {
      // Pivot and anchors share one corner, so the position counts from it: (100, 50) at scale 1.2
      // lands at (120, 60).
      rect.SetPivot({0, 0});
      rect.SetAnchors({0, 0}, {0, 0});
      rect.SetAnchoredPosition(_settings->Position() * scale);
      engine::Vec2 size = _settings->OriginalSize();
      // Only a picture that is there has a size of its own; an item whose sprite is missing keeps its settings' one.
      const base::Ref<engine::Sprite>& sprite = _image->GetSprite();
      // Compares the squared length with a tiny bound, so a size of nearly zero also counts as
      // unset.
      if (size.x * size.x + size.y * size.y < 1e-10f && sprite) size = sprite->Region().Size();
      rect.SetSizeDelta(size * scale);
      break;
    }
    case SizeType::FullField:
      // This size already includes the scale, unlike LandscapeSize below, which is multiplied by
      // it.
      rect.SetSizeDelta(_field->CenterRect().Size());
      break;
    case SizeType::FullFieldLandscape:
      rect.SetSizeDelta(_field->LandscapeSize() * scale);
      break;
    case SizeType::FullScreen:
      rect.SetSizeDelta(_field->Rect().Size());
      break;
  }
  if (_imageRect) _imageRect->SetSizeDelta(rect.Size());
}

void EventPreparationItem::ResetColor() {
  _image->SetColor(_settings->Color());
}

// The larger and smaller scale add 8 units to the shorter side or take 3 off: a side of 100 gives
// 1.08 and 0.97. An empty picture gets 1 for both, which avoids dividing by zero.
std::pair<engine::Vec2, engine::Vec2> EventPreparationItem::GetScalesForAnimations() const {
  const engine::Vec2 size = PictureRect().Size();
  const float shorter = std::min(size.x, size.y);
  if (shorter <= 0) return {{1, 1}, {1, 1}};
  return {engine::Vec2::Uniform(1 + 8 / shorter), engine::Vec2::Uniform(1 - 3 / shorter)};
}

}  // namespace tessaly::preparation_event
