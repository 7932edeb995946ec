/*
 * Works out which content moves, which way and how far, and leaves the movement itself to
 * `WindowMotion`. A push moves the new window's content and a pop the old one's. The fading
 * variant starts the same slide and then asks the window that stays in place to fade.
 */
#include "ui/transitions/zor_transition.h"

#include "base/errors.h"
#include "engine/scene/node.h"
#include "ui/design/design_constants.h"
#include "ui/transitions/window_behaviours.h"
#include "ui/transitions/window_motion.h"

namespace tessaly::ui {
namespace {

engine::Node& ContentOf(engine::Node& window) {
  const auto behaviour = window.GetComponent<IAnimatedTransitionWindow>();
  return behaviour && behaviour->GetContent() ? *behaviour->GetContent() : window;
}

engine::Vec2 Heading(ZorTransitionDirection direction) {
  switch (direction) {
    case ZorTransitionDirection::FromLeftToRight:
      return {1, 0};
    case ZorTransitionDirection::FromRightToLeft:
      return {-1, 0};
    case ZorTransitionDirection::UpToDown:
      return {0, -1};
    case ZorTransitionDirection::DownToUp:
      return {0, 1};
  }
  return {};
}

}  // namespace

bool IsForward(ZorTransitionType type) {
  if (type != ZorTransitionType::Forward && type != ZorTransitionType::Back)
    throw base::ArgumentOutOfRangeError("type");
  return type == ZorTransitionType::Forward;
}

void ZorTransition::Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) {
  // Multiplied axis by axis. A heading of {1, 0} and a size of 800 by 600 give {800, 0}: a push
  // starts at {-800, 0} and a pop ends at {800, 0}.
  const engine::Vec2 travel = Heading(_direction) * ContentOf(oldWindow).Size();
  if (IsForward(_type)) {
    WindowMotion::SlideIn(ContentOf(newWindow), -travel, AnimationDuration, std::move(onComplete));
  } else {
    // The leaving window has to be in front, or the new one would cover its slide.
    oldWindow.SetAsLastSibling();
    WindowMotion::SlideOut(ContentOf(oldWindow), travel, AnimationDuration, std::move(onComplete));
  }
}

void ZorTransitionWithFading::Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) {
  ZorTransition::Transition(oldWindow, newWindow, std::move(onComplete));
  // A window without this component simply gets no fade.
  if (const auto underneath = (IsForward(_type) ? oldWindow : newWindow).GetComponent<IAnimatedTransitionWindow>()) {
    underneath->PlayContentBlackoutFade(_type, AnimationDuration, DesignConstants::Default);
  }
}

}  // namespace tessaly::ui
