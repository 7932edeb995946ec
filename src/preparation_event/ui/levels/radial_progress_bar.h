#pragma once

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"

namespace tessaly::preparation_event {

/// The ring of a levels-panel item: a radially filled bar with a dot at its start and one at its moving end. Short
/// of full it stops at 97.5%, so that an almost full ring still shows its gap.
class RadialProgressBar final : public engine::Component {
 public:
  static constexpr float kVisualProgressLimit = 0.975f;

  void Describe(base::Fields& fields) override;

  /// Reads the fill's direction and origin, and turns both dots to the start.
  void Setup();
  void SetProgress(float value);
  float Progress() const { return _loadingBar->FillAmount(); }
  /// Degrees about the screen axis.
  float GetAngle(float amount) const { return _isClockwise ? _startAngle - 360 * amount : _startAngle + 360 * amount; }
  /// The front is the fill and both dots; otherwise the background.
  void SetColor(engine::Color color, bool isFront);
  void SetActive(bool isActive);

 private:
  base::Ref<engine::Image> _background;
  base::Ref<engine::Image> _loadingBar;
  base::Ref<engine::Image> _dotStatic;
  base::Ref<engine::Image> _dotDynamic;
  bool _isClockwise = true;
  int _origin = 0;
  float _startAngle = 180;
};

}  // namespace tessaly::preparation_event
