#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::ui {

/// A ring that fills round from its origin, with a round cap where it starts and one at the end of the fill. A ring
/// short of full never looks closed: anything above `kVisualProgressLimit` but short of 1 shows as that limit. The
/// features' rings derive from it under their own names.
///
///     - RingOfAFeature: {background: back, loadingBar: fill, dotStatic: start, dotDynamic: end}
class RadialProgressRing : public engine::Component {
 public:
  static constexpr float kVisualProgressLimit = 0.975f;

  void Describe(base::Fields& fields) override;

  /// Takes the direction and origin from the fill, and turns both caps to the start.
  void Setup();
  void SetProgress(float value);
  /// The fill as drawn, after the limit.
  float Progress() const;
  /// Where the fill ends for `amount`, in degrees about the screen axis.
  float GetAngle(float amount) const { return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360; }
  /// The fill and its caps when `isFront`, else the ring behind.
  void SetColor(engine::Color color, bool isFront);
  void SetActive(bool active);
  float StartAngle() const { return _startAngle; }

 private:
  /// Optional: a ring may have nothing behind its fill.
  base::Ref<engine::Image> _background;
  base::Ref<engine::Image> _loadingBar;
  base::Ref<engine::Image> _dotStatic;
  base::Ref<engine::Image> _dotDynamic;
  bool _isClockwise = true;
  int _origin = 0;
  float _startAngle = 180;
};

}  // namespace tessaly::ui
