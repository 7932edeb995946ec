#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "liveops/map/map_visual_settings.h"

namespace tessaly::engine {
class AspectRatioFitter;
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::ui {
class UIGradient;
}

namespace tessaly::liveops {

class MapElementWithBackground;

/// The map's background layer, the first child of the scroll content: a gradient from the bottom of the map to its top
/// with every element's scenery stacked on it, or one picture behind the whole map.
///
///     - MapBackgroundController: {gradientGO: gradient, gradient: gradient, backImageGO: picture,
///                                 backImageSprite: picture, ratioFitter: picture}
class MapBackgroundController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Setup(MapType mapType, engine::Color gradientTop, engine::Color gradientBottom,
             const base::Ref<engine::Sprite>& singleBack, engine::Color backColor);
  /// Moves `element`'s scenery onto the layer at the layer's running height, which grows by the element's height.
  void AddBackgroundElement(MapElementWithBackground& element);
  float Offset() const { return _offset; }

 private:
  base::Ref<engine::Node> _gradientGO;
  base::Ref<ui::UIGradient> _gradient;
  base::Ref<engine::Node> _backImageGO;
  base::Ref<engine::Image> _backImageSprite;
  /// A plain fill under the picture, for the part of the map that the picture's ratio leaves open.
  base::Ref<engine::Image> _backImageColor;
  base::Ref<engine::AspectRatioFitter> _ratioFitter;
  float _offset = 0;
};

}  // namespace tessaly::liveops
