#pragma once

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::preparation_event {

/// A glow that fades in whenever its node becomes active and then pulses between full and `pulsationAlpha` for as
/// long as it stays so.
class EventPreparationItemShine final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::Image& Image() const { return *_image; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Stop();
  void Pulse();

  base::Ref<engine::Image> _image;
  float _pulsationDuration = 1;
  float _pulsationAlpha = 0.5f;
  engine::Tween _showTween;
  engine::Tween _loopTween;
};

}  // namespace tessaly::preparation_event
