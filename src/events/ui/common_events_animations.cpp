/*
 * Runs a looping tween that swings a node about its rest angle while the component is enabled, and
 * returns a spinner to zero rotation when it is disabled.
 */
#include "events/ui/common_events_animations.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/animation_utils.h"

namespace tessaly::events {

void CommonCurveSettings::Describe(base::Fields& fields) {
  fields.Optional("point1", Point1);
  fields.Optional("point2", Point2);
}

void CommonEventsGiftBox::Describe(base::Fields& fields) {
  fields.Required("box", _box);
  fields.Optional("startAngle", _startAngle);
  fields.Optional("targetAngle", _targetAngle);
  fields.Optional("delay", _delay);
  fields.Optional("duration", _duration);
  fields.Optional("cycles", _cycles);
  fields.Optional("curveSettings", _curveSettings);
}

void CommonEventsGiftBox::OnEnable() {
  // The curve is built once, at the first enable; later changes to the control points have no
  // effect.
  if (!_isCurveConfigured) {
    _curve = ui::AnimationUtils::CreateCurve(_curveSettings.Point1.x, _curveSettings.Point1.y, _curveSettings.Point2.x,
                                             _curveSettings.Point2.y);
    _isCurveConfigured = true;
  }
  Play();
}

void CommonEventsGiftBox::SetStartAngle(float angle) {
  _startAngle = angle;
  // With no swing under way the angle is only stored, and the next `Play` uses it.
  if (!_sequence.IsActive()) return;
  Stop(false);
  Play();
}

void CommonEventsGiftBox::Play() {
  if (!_box) return;
  _box->SetRotation(_startAngle);
  engine::Sequence sequence(this);
  sequence.Wait(_delay);
  // The first swing goes to the side opposite the start angle: from 9 with target 10 it turns to
  // -10, then 10, and after six swings returns from 10 to 9.
  float sign = _startAngle >= 0 ? -1.0f : 1.0f;
  for (int swing = 0; swing < _cycles; ++swing) {
    sequence.Append(engine::Tweens::Turn(_box, _targetAngle * sign, _duration).Eased(_curve));
    sign = -sign;
  }
  sequence.Append(engine::Tweens::Turn(_box, _startAngle, _duration).Eased(_curve));
  _sequence = sequence.Looped(engine::Tween::kForever);
}

void CommonEventsGiftBox::Stop(bool reset) {
  _sequence.Kill();
  if (reset && _box) _box->SetRotation(_startAngle);
}

void CommonEventsSpinner::OnDisable() {
  LoaderRotationAnimation::OnDisable();
  GetNode().SetRotation(0);
}

}  // namespace tessaly::events
