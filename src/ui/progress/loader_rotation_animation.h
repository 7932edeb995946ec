#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::ui {

/// Spins its node clockwise, a full turn every `cycleTime` seconds from rotation 0, while it is enabled, also when the
/// game's time stands still. A feature's own spinner derives from it with its default cycle.
class LoaderRotationAnimation : public engine::Component {
 public:
  LoaderRotationAnimation() = default;

  void Describe(base::Fields& fields) override { fields.Optional("cycleTime", _cycleTime); }

 protected:
  explicit LoaderRotationAnimation(float cycleTime) : _cycleTime(cycleTime) {}

  void OnEnable() override;
  void OnDisable() override { _spin.Kill(); }

 private:
  float _cycleTime = 1;
  engine::Tween _spin;
};

}  // namespace tessaly::ui
