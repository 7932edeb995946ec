#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Node;
}

/// The steps that the transitions are made of.
namespace tessaly::ui::WindowMotion {

/// Gives a tween the ease of all window moves, on real time.
engine::Tween Paced(const engine::Tween& tween);

/// From `start` to the content's resting place.
void SlideIn(engine::Node& content, engine::Vec2 start, float duration, base::Action onComplete);
/// To `end`. Once `onComplete` has hidden the window, the content goes back to its resting place.
void SlideOut(engine::Node& content, engine::Vec2 end, float duration, base::Action onComplete);

}  // namespace tessaly::ui::WindowMotion
