#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace tessaly::engine {

class Node;

/// `Position` is the anchored position and `Size` the size delta. `Alpha` is that of the node's group or, without one,
/// of its graphic. `Active` is on at 1 and changes in steps.
enum class ClipProperty { Position, Size, Scale, Rotation, Alpha, Active };
TESSALY_ENUM_NAMES(ClipProperty, Position, Size, Scale, Rotation, Alpha, Active)

struct ClipKey {
  float at = 0;
  /// Properties of one number use `x`.
  Vec2 value;
  /// The way from the key before to this one.
  Ease ease = Ease::InOutSine;

  void Describe(base::Fields& fields);
};

/// One property of one node over time. Before its first key and after its last it holds their values.
struct ClipTrack {
  base::Ref<Node> target;
  ClipProperty property = ClipProperty::Position;
  /// In the order of their times.
  std::vector<ClipKey> keys;

  void Describe(base::Fields& fields);
  Vec2 ValueAt(float time) const;
};

/// In data:
///
///     loop: false
///     tracks:
///       - {target: lid, property: rotation, keys: [{at: 0, value: 0}, {at: 0.4, value: 25, ease: OutBack}]}
struct Clip {
  bool loop = false;
  std::vector<ClipTrack> tracks;

  void Describe(base::Fields& fields);
  /// The time of its last key.
  float Length() const;
  /// Poses the nodes.
  void Apply(float time) const;
};

}  // namespace tessaly::engine
