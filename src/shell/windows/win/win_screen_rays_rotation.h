#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::shell {

/// Turns its node at an even pace for as long as it is enabled.
class WinScreenRaysRotation final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override { fields.Required("degreePerSecond", _degreePerSecond); }

 private:
  void OnEnable() override;
  void OnDisable() override { _rotation.Pause(); }

  float _degreePerSecond = 0;

  engine::Tween _rotation;
};

}  // namespace tessaly::shell
