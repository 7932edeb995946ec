#pragma once

#include <vector>

#include "base/enum_names.h"
#include "base/random.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace tessaly::engine {

class Sprite;

/// A number that each particle draws for itself. In data: `[least, most]`, or one number.
struct Span {
  float least = 0;
  float most = 0;

  float Draw(base::Random& random) const { return least + (most - least) * random.NextFloat(); }
};

/// Where particles are born. `Sprite` is anywhere on the opaque part of the shape's sprite.
enum class EmitterShape { Point, Box, Circle, Sprite };
TESSALY_ENUM_NAMES(EmitterShape, Point, Box, Circle, Sprite)

/// What an effect's lengths are measured in: the units of its node, like any graphic's, or world units times the scale
/// of that one node, whatever it hangs under.
enum class ParticleUnits { Node, World };
TESSALY_ENUM_NAMES(ParticleUnits, Node, World)

struct Burst {
  /// Seconds into each round.
  float at = 0;
  int count = 0;

  void Describe(base::Fields& fields);
};

/// The look and behaviour of a particle effect. In data, each has the name that it has here.
struct ParticleSettings {
  bool playOnEnable = true;
  bool looping = false;
  /// Seconds before the first round, and the length of a round of emitting.
  float delay = 0;
  float duration = 1;
  /// Particles a second, and for each unit that the emitter travels.
  float rateOverTime = 0;
  float rateOverDistance = 0;
  std::vector<Burst> bursts;
  int maxParticles = 1000;

  ParticleUnits units = ParticleUnits::Node;
  /// Whether particles stay behind when the emitter moves, as a trail does.
  bool leavesBehind = false;

  EmitterShape shape = EmitterShape::Point;
  /// Of a box or circle. A sprite's size is its pixels over its pixels per unit.
  Vec2 shapeSize;
  base::Ref<Sprite> shapeSprite;
  Vec2 shapeScale{1, 1};

  Span lifetime{1, 1};
  Span speed;
  /// Degrees counter-clockwise from the right.
  Span direction{0, 360};
  Vec2 acceleration;
  /// In multiples of 9.81 world units a second squared, downward on the screen whatever the effect's scale and turn.
  float gravity = 0;
  /// How fast the speed dies away: by a factor of e in 1 / drag seconds.
  float drag = 0;

  /// Each particle takes one of each; without any it is a plain white square.
  std::vector<base::Ref<Sprite>> sprites;
  std::vector<Color> colors;
  /// The width; the height follows from the sprite.
  Span size{1, 1};
  /// Degrees, and degrees a second.
  Span rotation;
  Span spin;
  /// Turns a second about its own horizontal axis, as of falling paper.
  Span flutter;
  /// Factors at evenly spaced moments from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;

  void Describe(base::Fields& fields);
};

}  // namespace tessaly::engine

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Span> {
  static void Read(const Value& value, engine::Span& field, ReadContext& context);
  static Value Write(engine::Span field);
};
