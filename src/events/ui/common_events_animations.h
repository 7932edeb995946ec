#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "ui/progress/loader_rotation_animation.h"

namespace tessaly::events {

/// The two control points of a cubic-Bézier ease from (0, 0) to (1, 1).
struct CommonCurveSettings {
  engine::Vec2 Point1{0.42f, 0};
  engine::Vec2 Point2{0.58f, 1};

  void Describe(base::Fields& fields);
};

/// A gift box that swings now and then while it is shown: it waits, swings to either side a few times, and comes
/// back to its start angle, endlessly.
class CommonEventsGiftBox final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Restarts a swing under way from the new angle.
  void SetStartAngle(float angle);
  /// The length of one round: the wait, the swings and the return.
  float RoundSeconds() const { return _delay + _duration * static_cast<float>(_cycles + 1); }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(true); }
  void OnDestroy() override { Stop(false); }

 private:
  void Play();
  void Stop(bool reset);

  base::Ref<engine::Node> _box;
  float _startAngle = 9;
  float _targetAngle = 10;
  float _delay = 3;
  float _duration = 0.1f;
  int _cycles = 6;
  CommonCurveSettings _curveSettings;
  engine::Tween _sequence;
  engine::Curve _curve;
  bool _isCurveConfigured = false;
};

/// A loading spinner: the kit's, a full turn every `cycleTime` seconds of real time while shown, back at rest when
/// hidden.
class CommonEventsSpinner final : public ui::LoaderRotationAnimation {
 public:
  CommonEventsSpinner() : LoaderRotationAnimation(0.6f) {}

 protected:
  void OnDisable() override;
};

}  // namespace tessaly::events
