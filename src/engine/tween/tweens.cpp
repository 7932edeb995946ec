/*
 * Builds the ready-made tweens. Most come down to a getter for the start value, a setter and an
 * end value, given to `ValueTimeline<T>::Start` either directly or through `Property` and the
 * private helpers. `After` is a sequence with one wait instead, and `KillAll` goes to the runner.
 * The lambdas hold references to their target and use them unchecked, which works because that
 * target is also passed as the owner, and a tween stops playing once its owner has died.
 */
#include "engine/tween/tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/spline_path.h"
#include "engine/tween/value_timeline.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::engine::Tweens {
namespace {

using Owner = Tied<base::Object>;

// The getter gives back a fixed `from`, so these tweens do not read any object and leave it to
// `set` to apply the value.
template <class T>
Tween Between(const Owner& owner, T from, T to, float seconds, std::function<void(T)> set) {
  return ValueTimeline<T>::Start(owner, {[from] { return from; }, std::move(set), to}, seconds);
}

// Both lambdas copy the reference and the member pointers, because they outlive this call. The
// setter writes the whole value, so two such tweens on one property overwrite each other, and the
// one played later in a tick wins.
template <class Target, class T>
Tween OfMember(const base::Ref<Target>& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
  return ValueTimeline<T>::Start(
      target, {[=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, to}, seconds);
}

/// Leaves the other axis to whoever else changes it.
Tween OfAxis(const base::Ref<Node>& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Axis axis, float to,
             float seconds) {
  // Reads the pair afresh for each write. With a node at (3, 7), a horizontal step to 4 writes (4,
  // 7); if a vertical tween has moved it to 8 meanwhile, it writes (4, 8). A pair kept from the
  // start would undo that.
  const auto setAxis = [=](float value) {
    Vec2 both = (*node.*get)();
    both[axis] = value;
    (*node.*set)(both);
  };
  return Property(
      node, [=] { return (*node.*get)()[axis]; }, setAxis, to, seconds);
}

Tween ScrollAxis(const base::Ref<ScrollView>& view, Axis axis, float to, float seconds) {
  return Property(
      view, [=] { return view->NormalizedPosition(axis); },
      [=](float position) { view->SetNormalizedPosition(axis, position); }, to, seconds);
}

// `std::remainder` gives the signed difference nearest to zero, within -180..180. From 350 to 10
// that is 20, so the turn ends at 370 rather than going back through 340 degrees. The result may
// therefore lie outside 0..360.
float NearestTurn(float from, float to) {
  return from + std::remainder(to - from, 360.0f);
}

}  // namespace

Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Between(owner, from, to, seconds, std::move(set));
}

Tween Value(const Owner& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
  return Between(owner, from, to, seconds, std::move(set));
}

Tween Value(const Owner& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Between(owner, from, to, seconds, std::move(set));
}

// Runs on doubles, which hold any 32-bit int exactly where a float would lose digits above
// 16,777,216. Rounding to the nearest lets 2.9 show as 3, where the cast alone would give 2. `set`
// may get the same number many times in a row.
Tween Count(const Owner& owner, int from, int to, float seconds, std::function<void(int)> set) {
  return Between<double>(owner, from, to, seconds,
                         [set = std::move(set)](double value) { set(static_cast<int>(std::lrint(value))); });
}

Tween Property(const Owner& owner, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds) {
  return ValueTimeline<float>::Start(owner, {std::move(get), std::move(set), to}, seconds);
}

Tween Property(const Owner& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
  return ValueTimeline<Vec2>::Start(owner, {std::move(get), std::move(set), to}, seconds);
}

Tween Property(const Owner& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds) {
  return ValueTimeline<Color>::Start(owner, {std::move(get), std::move(set), to}, seconds);
}

// The callback is the completion of the sequence and not a timed step in it, so completing the
// tween early still runs it, while a plain kill drops it. A negative time counts as no wait.
Tween After(const Owner& owner, float seconds, base::Action callback) {
  return Sequence(owner).Wait(seconds).OnComplete(std::move(callback));
}

// Matches the object that a tween was made for, not those added with `TiedTo`. An unset target
// kills nothing, and tweens inside a sequence are left to that sequence.
void KillAll(const Owner& target, bool complete) {
  System<TweenRunner>().KillAll(target, complete);
}

Tween Move(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween MoveX(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, Axis::Horizontal, to, seconds);
}

Tween MoveY(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, Axis::Vertical, to, seconds);
}

Tween MoveLocal(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, Axis::Horizontal, to, seconds);
}

Tween MoveLocalY(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, Axis::Vertical, to, seconds);
}

Tween MoveWorld(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween MoveWorldX(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, Axis::Horizontal, to, seconds);
}

Tween MoveWorldY(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, Axis::Vertical, to, seconds);
}

Tween AnchorMin(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::AnchorMin, &Node::SetAnchorMin, to, seconds);
}

Tween AnchorMax(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::AnchorMax, &Node::SetAnchorMax, to, seconds);
}

Tween Pivot(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::Pivot, &Node::SetPivot, to, seconds);
}

Tween SizeDelta(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Scale(const Tied<Node>& node, Vec2 to, float seconds) {
  return OfMember<Node, Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween ScaleX(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::Scale, &Node::SetScale, Axis::Horizontal, to, seconds);
}

Tween ScaleY(const Tied<Node>& node, float to, float seconds) {
  return OfAxis(node, &Node::Scale, &Node::SetScale, Axis::Vertical, to, seconds);
}

// Both axes end at `to` but start from their own values, so a node scaled (2, 1) is evened out on
// the way.
Tween Scale(const Tied<Node>& node, float to, float seconds) {
  return Scale(node, Vec2::Uniform(to), seconds);
}

// The path is shared by the getter, which builds it, and the setter, which reads it. It is empty
// until the getter has run, so the getter has to be called before the first write. Building it
// there rather than here lets the curve start from where the node is by then, for instance after a
// delay.
Tween MoveAlong(const Tied<Node>& node, std::vector<Vec2> worldPoints, float seconds) {
  const auto path = std::make_shared<std::optional<SplinePath>>();
  const auto begin = [node, path, worldPoints = std::move(worldPoints)] {
    // Works on a copy, so that a second run starts from the given points again and not from a list
    // that already has an old position in front.
    std::vector<Vec2> points = worldPoints;
    // The node's position becomes the first point unless the path starts exactly there. A node at
    // (0, 0) sent through (4, 0) and (4, 4) gets a curve of three points. With no points given,
    // its position is the only one, which meets what `SplinePath` needs and keeps the node in
    // place.
    if (points.empty() || points.front() != node->WorldPosition()) points.insert(points.begin(), node->WorldPosition());
    path->emplace(points);
    return 0.0f;
  };
  // What is animated is the share of the path's length, from 0 to 1, so a linear ease gives an
  // even speed however the points are spaced. `At` clamps the share, so an ease that overshoots,
  // such as `OutBack`, holds the node at the end of the path.
  return Property(
      node, begin, [node, path](float share) { node->SetWorldPosition((*path)->At(share)); }, 1, seconds);
}

// For `ShortWay`, `NearestTurn` is handed over as a function because the start angle it needs is
// not known yet. Otherwise `degrees` stands as given, so going from 0 to 720 makes two full turns.
Tween Turn(const Tied<Node>& node, float degrees, float seconds, Rotate way) {
  return ValueTimeline<float>::Start(
      node,
      {[node] { return node->Rotation(); }, [node](float angle) { node->SetRotation(angle); }, degrees,
       way == Rotate::ShortWay ? &NearestTurn : nullptr},
      seconds);
}

// Writes the alpha too, so it competes with a `Fade` of the same graphic.
Tween Recolor(const Tied<Graphic>& graphic, Color to, float seconds) {
  return OfMember<Graphic, Color>(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

// Takes the alpha out of the colour but writes it through `SetAlpha`, so that a stale copy of the
// other channels is not written back.
Tween Fade(const Tied<Graphic>& graphic, float alpha, float seconds) {
  return Property(
      graphic, [graphic] { return graphic->GetColor().a; }, [graphic](float value) { graphic->SetAlpha(value); }, alpha,
      seconds);
}

Tween Fade(const Tied<CanvasGroup>& group, float alpha, float seconds) {
  return OfMember<CanvasGroup, float>(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

// `ScrollView` also has forms of these two methods that take an axis. The explicit template
// arguments settle the pointer types, which pick the forms for both axes at once.
Tween Scroll(const Tied<ScrollView>& view, Vec2 to, float seconds) {
  return OfMember<ScrollView, Vec2>(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to,
                                    seconds);
}

// Goes through the per-axis methods, so it can run beside `ScrollY`, whereas `Scroll` writes both
// axes.
Tween ScrollX(const Tied<ScrollView>& view, float to, float seconds) {
  return ScrollAxis(view, Axis::Horizontal, to, seconds);
}

Tween ScrollY(const Tied<ScrollView>& view, float to, float seconds) {
  return ScrollAxis(view, Axis::Vertical, to, seconds);
}

}  // namespace tessaly::engine::Tweens
