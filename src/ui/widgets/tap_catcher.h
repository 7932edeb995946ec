#pragma once

#include "engine/tween/tween.h"

namespace tessaly::engine {
class Component;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// How long the catcher of an overlay that has closed goes on taking taps. A tap aimed at the overlay as it went, by
/// its own timer or by a first tap, lands within that time, and must not reach what lay under the overlay.
inline constexpr float kTapCatcherLingerSeconds = 0.4f;

/// Closes an overlay's `catcher`, the invisible receiver that covers what lies under the overlay: its children go at
/// once, the catcher itself after the linger, when the children are set active again for its next showing. The
/// caller hides the overlay's other parts at once, and keeps `linger`, which `ShowTapCatcher` ends.
void CloseTapCatcher(engine::Component& owner, engine::Node& catcher, engine::Tween& linger);
/// Ends a linger, and shows the catcher with its children.
void ShowTapCatcher(engine::Node& catcher, engine::Tween& linger);

}  // namespace tessaly::ui
