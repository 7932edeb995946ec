#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::ui {

/// A clock face for a wait, whose hand steps clockwise a quarter at a time.
class DynamicTimer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _animationSequence.Kill(); }

  base::Ref<engine::Node> _arrowDynamic;
  float _quarterDuration = 0.3f;
  float _quarterDelay = 0.7f;
  engine::Ease _quarterEase = engine::Ease::OutSine;
  bool _isIndependentUpdate = true;
  engine::Tween _animationSequence;
};

}  // namespace tessaly::ui
