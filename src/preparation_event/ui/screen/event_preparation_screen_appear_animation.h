#pragma once

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::preparation_event {

/// The event screen's show animation: a cover over the screen that fades away as the scene comes in.
class EventPreparationScreenAppearAnimation final : public engine::Component, public ui::IShowAnimation {
 public:
  static constexpr float kSeconds = 0.3f;

  void Describe(base::Fields& fields) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;

 private:
  base::Ref<engine::Image> _animationImage;
  engine::Tween _animation;
};

}  // namespace tessaly::preparation_event
