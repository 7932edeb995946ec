#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
class Node;
class ScrollView;
}  // namespace tessaly::engine

/// Makes tweens. Each is tied to its first argument, and reads its start value when it begins, after any delay.
namespace tessaly::engine::Tweens {

// Any value. With a null owner the tween is tied to nothing.

Tween Value(const Tied<base::Object>& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tied<base::Object>& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Value(const Tied<base::Object>& owner, Color from, Color to, float seconds, std::function<void(Color)> set);
/// Through the nearest whole numbers.
Tween Count(const Tied<base::Object>& owner, int from, int to, float seconds, std::function<void(int)> set);
Tween Property(const Tied<base::Object>& owner, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds);
Tween Property(const Tied<base::Object>& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
               float seconds);
Tween Property(const Tied<base::Object>& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds);

/// A delayed call: `callback` is the tween's complete callback.
Tween After(const Tied<base::Object>& owner, float seconds, base::Action callback);

/// Kills the tweens and sequences that were made for `target`, except those inside a sequence.
void KillAll(const Tied<base::Object>& target, bool complete = false);

// Nodes. `Move` is of the anchored position.

Tween Move(const Tied<Node>& node, Vec2 to, float seconds);
Tween MoveX(const Tied<Node>& node, float to, float seconds);
Tween MoveY(const Tied<Node>& node, float to, float seconds);
Tween MoveLocal(const Tied<Node>& node, Vec2 to, float seconds);
Tween MoveLocalX(const Tied<Node>& node, float to, float seconds);
Tween MoveLocalY(const Tied<Node>& node, float to, float seconds);
Tween MoveWorld(const Tied<Node>& node, Vec2 to, float seconds);
Tween MoveWorldX(const Tied<Node>& node, float to, float seconds);
Tween MoveWorldY(const Tied<Node>& node, float to, float seconds);
/// From where it stands through world points, on a Catmull-Rom spline, at an even pace before easing.
Tween MoveAlong(const Tied<Node>& node, std::vector<Vec2> worldPoints, float seconds);
Tween AnchorMin(const Tied<Node>& node, Vec2 to, float seconds);
Tween AnchorMax(const Tied<Node>& node, Vec2 to, float seconds);
Tween Pivot(const Tied<Node>& node, Vec2 to, float seconds);
Tween SizeDelta(const Tied<Node>& node, Vec2 to, float seconds);
Tween Scale(const Tied<Node>& node, Vec2 to, float seconds);
Tween Scale(const Tied<Node>& node, float to, float seconds);
Tween ScaleX(const Tied<Node>& node, float to, float seconds);
Tween ScaleY(const Tied<Node>& node, float to, float seconds);
/// A relative turn always goes its whole angle.
Tween Turn(const Tied<Node>& node, float degrees, float seconds, Rotate way = Rotate::ShortWay);

// Graphics, groups and scroll views.

Tween Recolor(const Tied<Graphic>& graphic, Color to, float seconds);
Tween Fade(const Tied<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Tied<CanvasGroup>& group, float alpha, float seconds);
/// These three are of the normalised position.
Tween Scroll(const Tied<ScrollView>& view, Vec2 to, float seconds);
Tween ScrollX(const Tied<ScrollView>& view, float to, float seconds);
Tween ScrollY(const Tied<ScrollView>& view, float to, float seconds);

}  // namespace tessaly::engine::Tweens
