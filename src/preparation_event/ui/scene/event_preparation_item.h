#pragma once

#include <memory>
#include <utility>

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {

class EventPreparationField;
class EventPreparationItemAnimationBase;

/// One decorative item on the field: its settings, its picture placed and sized in background pixels, and the
/// animation object with which it appears and goes.
class EventPreparationItem final : public engine::Component {
 public:
  EventPreparationItem();
  ~EventPreparationItem() override;

  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const { return GetNode(); }
  engine::Image& Image() const { return *_image; }
  /// None for an animation type that names neither kind.
  EventPreparationItemAnimationBase* Animation() const { return _animation.get(); }
  const EventPreparationItemSettings& Settings() const { return *_settings; }
  EventPreparationField& Field() const { return *_field; }
  engine::Color ColorClear() const { return _colorClear; }

  const base::Ref<engine::Material>& Material() const { return _image->GetMaterial(); }
  void SetMaterial(const base::Ref<engine::Material>& material) { _image->SetMaterial(material); }

  /// `settings` and `field` outlive the item; the sprite may be null.
  void Init(std::shared_ptr<const EventPreparationItemSettings> settings, EventPreparationField& field,
            const base::Ref<engine::Sprite>& sprite);
  /// Places and sizes the item by its size type, from the field's scale as it is now.
  void CalculateSizeDelta();
  void ResetColor();
  void SetAlpha(float value) { _image->SetAlpha(value); }
  /// (grow, shrink): the picture's shorter side grows by 8 scene units or shrinks by 3, the longer in proportion;
  /// (1, 1) both while the picture has no size.
  std::pair<engine::Vec2, engine::Vec2> GetScalesForAnimations() const;

 private:
  engine::Node& PictureRect() const { return _imageRect ? *_imageRect : GetNode(); }

  base::Ref<engine::Image> _image;
  base::Ref<engine::Node> _imageRect;
  std::unique_ptr<EventPreparationItemAnimationBase> _animation;
  std::shared_ptr<const EventPreparationItemSettings> _settings;
  base::Ref<EventPreparationField> _field;
  engine::Color _colorClear;
};

}  // namespace tessaly::preparation_event
