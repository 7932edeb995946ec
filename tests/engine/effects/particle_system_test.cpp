/*
 * Runs particle systems frame by frame and checks how many particles they emit, where, and for how
 * long. Settings are put in place while the node is inactive, and activating it sets the system
 * going. Besides rates and bursts, the tests cover control of child systems through their parent,
 * trails left by movement, world units under a scaled canvas, and emission from the opaque part of
 * a sprite.
 */
#include "engine/effects/particle_system.h"

#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
 protected:
  static ParticleSystem& Start(ParticleSettings settings, const base::Ref<Node>& parent = nullptr) {
    Node& node = Node::Create("effect", parent);
    // An inactive node keeps the new component from starting on default settings before the real
    // ones are assigned.
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    system.Settings() = std::move(settings);
    node.SetActive(true);
    return system;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationThenComesToRest) {
  auto& system = Start({.delay = 0.5f, .duration = 1, .rateOverTime = 20.5f, .lifetime = {2, 2}});
  RunSeconds(0.45);
  EXPECT_TRUE(system.Particles().empty());
  RunSeconds(1.5);
  // At 1.95 seconds emission has ended, and 20.5 particles over one second give 20 whole ones.
  // They live 2 seconds, so the system still counts as playing until the last has gone, by 3.5
  // seconds at the latest.
  EXPECT_EQ(system.Particles().size(), 20u);
  EXPECT_TRUE(system.IsPlaying());
  RunSeconds(2);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.GetMesh(1).vertices.empty());
}

TEST_F(ParticleSystemTest, BurstsOnceARoundUpToTheLimit) {
  auto& system = Start({.looping = true, .bursts = {{0, 10}}, .maxParticles = 25, .lifetime = {9, 9}});
  // Each check falls in the middle of a round, away from the next burst. The third burst would
  // make 30, but the limit stops it at 25.
  for (const std::size_t expected : {10, 20, 25}) {
    RunSeconds(0.5);
    EXPECT_EQ(system.Particles().size(), expected);
    RunSeconds(0.5);
  }
}

TEST_F(ParticleSystemTest, PauseStopAndClearReachTheSystemsBelow) {
  auto& parent = Start({.looping = true});
  auto& child = Start({.looping = true, .rateOverTime = 60, .lifetime = {9, 9}}, &parent.GetNode());
  RunFrames(10);
  const std::size_t count = child.Particles().size();
  const float age = child.Particles().front().age;

  parent.Pause();
  RunFrames(10);
  EXPECT_TRUE(child.IsPaused());
  EXPECT_EQ(child.Particles().front().age, age);

  // Stop ends emission but leaves living particles to grow older, so the count holds while the age
  // rises. Clear removes them, and only then does the child stop playing.
  parent.Play();
  parent.Stop();
  RunFrames(10);
  EXPECT_EQ(child.Particles().size(), count);
  EXPECT_GT(child.Particles().front().age, age);

  parent.Clear();
  EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, ATrailStaysAlongTheWay) {
  auto& system = Start({.looping = true, .rateOverDistance = 0.5f, .leavesBehind = true});
  // The jump to 100 comes before the first frame and must not count as distance travelled.
  system.GetNode().SetWorldPosition({100, 0});
  RunFrames();
  EXPECT_TRUE(system.Particles().empty());

  system.GetNode().SetWorldPosition({108, 0});
  RunFrames();
  system.GetNode().SetWorldPosition({109, 0});
  RunFrames();
  std::vector<float> places;
  for (const Particle& particle : system.Particles()) places.push_back(system.GetNode().ToWorld(particle.position).x);
  // At 0.5 per unit, the 8 units to 108 give four particles spaced 2 apart, placed back from the
  // end. The last unit earns only half a particle, so none appears at 109, and the earlier ones
  // keep their places in the world.
  EXPECT_EQ(places, (std::vector<float>{108, 106, 104, 102}));
}

TEST_F(ParticleSystemTest, WorldUnitsAndGravityIgnoreTheScaleAbove) {
  Node& canvas = Node::Create("canvas");
  canvas.SetScale(0.01f);
  auto& system = Start(
      {.bursts = {{0, 1}}, .units = ParticleUnits::World, .lifetime = {9, 9}, .gravity = 1, .size = {2, 2}}, &canvas);
  system.GetNode().SetScale(3);
  // The particle appears in the first frame, and the other 60 make one second of fall.
  RunFrames(61);
  const auto& vertices = system.GetMesh(1).vertices;
  const Rect quad = Rect::FromCorners(system.GetNode().ToWorld(vertices.at(0).position),
                                      system.GetNode().ToWorld(vertices.at(2).position));
  // The system's own scale counts, 2 * 3, while the canvas's 0.01 does not. The fall of half of
  // 9.81 is multiplied by neither.
  EXPECT_NEAR(quad.width, 6, 0.01);
  EXPECT_NEAR(quad.Center().y, -9.81 / 2, 0.01);
}

TEST_F(ParticleSystemTest, ASpriteShapeEmitsFromItsOpaquePart) {
  Picture picture = Picture::Filled(200, 100, {});
  picture.Paste(Picture::Filled(100, 100, {255, 255, 255, 255}), 100, 0);
  auto& system = Start({.bursts = {{0, 50}},
                        .shape = EmitterShape::Sprite,
                        .shapeSprite = Sprite::Create(CreateAsset<Texture>(std::move(picture))),
                        .shapeScale = {4, 4}});
  RunFrames();
  ASSERT_EQ(system.Particles().size(), 50u);
  for (const Particle& particle : system.Particles()) {
    // The 2 by 1 unit sprite grows to 8 by 4, and its right half spans 0 to 4 across. The left
    // side has 0.1 of slack.
    EXPECT_TRUE((Rect{-0.1f, -2, 4.1f, 4}.Contains(particle.position)));
  }
}

}  // namespace
}  // namespace tessaly::engine
