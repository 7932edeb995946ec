#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::ui {

/// Spins its node clockwise while it is enabled, also when the game's time stands still.
class LoaderRotationAnimation final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override { fields.Optional("cycleTime", _cycleTime); }

 private:
  void OnEnable() override;
  void OnDisable() override { _spin.Kill(); }

  float _cycleTime = 1;
  engine::Tween _spin;
};

}  // namespace tessaly::ui
