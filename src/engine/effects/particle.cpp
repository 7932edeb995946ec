/*
 * Gives a particle its birth values, moves it and turns it into a quad. Random choices are made at
 * birth only; from then on motion depends on the time steps, and the look on age and the settings.
 * Positions are in the effect's space until the quad is placed in the mesh.
 */
#include "engine/effects/particle.h"

#include <span>

#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

Vec2 Heading(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 InUnitSquare(base::Random& random) {
  // Braces fix the order of the two draws, x first, which function arguments would leave open.
  return {random.NextFloat(), random.NextFloat()};
}

// Draws points in the unit square until one lies where the texture is more than half opaque. After
// 31 misses the 32nd point is taken unchecked, and without a texture the first one is.
Vec2 OnSprite(const Sprite& sprite, base::Random& random) {
  // Limited, as the sprite may be all but empty.
  constexpr int kTries = 32;
  Vec2 point = InUnitSquare(random);
  for (int i = 1; i < kTries && sprite.GetTexture(); ++i) {
    if (sprite.GetTexture()->AlphaAt(sprite.Uv().Min() + point * sprite.Uv().Size()) > 0.5f) break;
    point = InUnitSquare(random);
  }
  return (point - sprite.Pivot()) * sprite.Region().Size() / sprite.PixelsPerUnit();
}

Vec2 Birthplace(const ParticleSettings& settings, base::Random& random) {
  switch (settings.shape) {
    case EmitterShape::Box:
      return (InUnitSquare(random) - Vec2::Uniform(0.5f)) * settings.shapeSize;
    case EmitterShape::Circle: {
      // The root spreads births evenly over the area; without it they would crowd the centre. The
      // half makes shapeSize a diameter: a draw of 0.25 gives a radius of 0.25, halfway out, with
      // a quarter of the area inside.
      const float radius = std::sqrt(random.NextFloat()) / 2;
      return Heading(random.Range(0.0f, 360.0f)) * radius * settings.shapeSize;
    }
    case EmitterShape::Sprite:
      return settings.shapeSprite ? OnSprite(*settings.shapeSprite, random) : Vec2();
    case EmitterShape::Point:
      break;
  }
  return {};
}

template <class T>
T OneOf(const std::vector<T>& choices, T otherwise, base::Random& random) {
  return choices.empty() ? otherwise : choices[random.Next(static_cast<int>(choices.size()))];
}

float FactorAt(const std::vector<float>& factors, float progress) {
  if (factors.empty()) return 1;
  // With factors 0, 1, 0 a progress of 0.75 gives place 1.5, halfway between the second and third,
  // so 0.5. At progress 1 the place is the last index, and the min below keeps its neighbour
  // within the list.
  const float place = Clamp01(progress) * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)], place - std::floor(place));
}

}  // namespace

Particle Particle::Spawn(const ParticleSettings& settings, base::Random& random) {
  const float speed = settings.speed.Draw(random);
  // The fields are filled in the order written, so the same generator state and settings give the
  // same particle. Reordering them changes what a seed produces.
  return {.position = Birthplace(settings, random) * settings.shapeScale,
          .velocity = Heading(settings.direction.Draw(random)) * speed,
          .lifetime = settings.lifetime.Draw(random),
          .size = settings.size.Draw(random),
          .rotation = settings.rotation.Draw(random),
          .spin = settings.spin.Draw(random),
          .flutter = settings.flutter.Draw(random),
          .color = OneOf(settings.colors, Color::White(), random),
          .sprite = OneOf(settings.sprites, {}, random)};
}

void Particle::Advance(float seconds, Vec2 acceleration, float drag) {
  const Vec2 before = velocity;
  // Drag as an exponential makes two half steps slow a particle as much as one whole step, and
  // can't turn it round.
  velocity = (velocity + acceleration * seconds) * std::exp(-drag * seconds);
  // Moves by the mean of the old and new velocity, which is exact for steady acceleration without
  // drag. From rest at 10 units a second squared, 0.1 s gives velocity 1 and a way of 0.05.
  position += (before + velocity) * (seconds / 2);
  age += seconds;
}

void Particle::AddTo(Mesh& mesh, const ParticleSettings& settings, const Affine& toMesh, Color tint) const {
  // A lifetime of zero counts as fully lived, which avoids dividing by zero.
  const float progress = lifetime > 0 ? age / lifetime : 1;
  const float aspect = sprite ? sprite->Region().height / sprite->Region().width : 1;
  // The cosine squashes the height as the particle turns: at one turn a second it is edge-on after
  // 0.25 s and upside down after 0.5 s.
  const Vec2 extent =
      Vec2{1, aspect * std::cos(2 * kPi * flutter * age)} * (size * FactorAt(settings.sizeOverLife, progress));
  const Affine placement = toMesh * Affine::Compose(position, rotation + spin * age, extent);
  tint.a *= FactorAt(settings.alphaOverLife, progress);

  // The mesh already holds the quads of earlier particles, so only the vertices from here on are
  // moved into place.
  const std::size_t first = mesh.vertices.size();
  mesh.UseTexture(sprite ? sprite->GetTexture() : nullptr);
  mesh.AddQuad({-0.5f, -0.5f, 1, 1}, sprite ? sprite->Uv() : Rect(), Color32::From(color * tint));
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = placement.Point(vertex.position);
}

}  // namespace tessaly::engine
