#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::ui {

/// Turns its node about z by `degreePerSecond` every second, linear and without end, each turn going on from where
/// the last one ended, as rays and glows do. Disabling pauses the turn and enabling resumes it; destroying ends it,
/// either where it stands or, with `Ending::Complete`, at the end of its round. A feature names its own component
/// with its default speed and ending.
class SteadyRotation : public engine::Component {
 public:
  enum class Ending { Kill, Complete };

  void Describe(base::Fields& fields) override;

 protected:
  SteadyRotation(float degreePerSecond, Ending ending) : _degreePerSecond(degreePerSecond), _ending(ending) {}

  void OnEnable() override;
  void OnDisable() override { _tween.Pause(); }
  void OnDestroy() override;

 private:
  float _degreePerSecond;
  Ending _ending;
  engine::Tween _tween;
};

}  // namespace tessaly::ui
