#pragma once

#include "base/ref.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"

namespace tessaly::preparation_event {

/// The scene's background: the centre picture, widened on tablets by a picture at each side. It fixes the scale by
/// which every item is placed and sized, so that the items stay on their places of the background at any screen.
/// The field covers its rectangle: a phone fits the centre picture's aspect, a tablet the landscape size.
class EventPreparationField final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const { return *_rect; }
  engine::Node& CenterRect() const { return *_centerRect; }
  engine::Vec2 LandscapeSize() const { return _landscapeSize; }
  /// Scene units per background pixel.
  float BgScaleFactor() const { return _bgScaleFactor; }

  /// The sides may be null: a missing one is hidden.
  void Init(const base::Ref<engine::Sprite>& centerSprite, const base::Ref<engine::Sprite>& leftSideSprite,
            const base::Ref<engine::Sprite>& rightSideSprite, engine::Vec2 landscapeSize);
  /// Lays the pictures out for the screen as it is now; again at every change of orientation.
  void ConfigureFieldLayout();
  /// Null draws the plain pictures.
  void SetMaterial(const base::Ref<engine::Material>& material);

 private:
  base::Ref<engine::Node> _rect;
  base::Ref<engine::Image> _centerImage;
  base::Ref<engine::Image> _leftSideImage;
  base::Ref<engine::Image> _rightSideImage;
  base::Ref<engine::Node> _centerRect;
  base::Ref<engine::Node> _leftSideRect;
  base::Ref<engine::Node> _rightSideRect;
  engine::Vec2 _landscapeSize;
  base::Ref<engine::CanvasScaler> _canvasScaler;
  float _bgScaleFactor = 1;
};

}  // namespace tessaly::preparation_event
