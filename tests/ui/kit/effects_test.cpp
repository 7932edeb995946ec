/*
 * Checks the moving parts of the kit by running simulated time and comparing angles, labels, sizes
 * and alpha with values worked out from speeds and durations. The fixture shows the effects page,
 * which supplies the ring, counter, spinner and clock, while the rays, the pixel-sized element and
 * the particles are created inside their tests. Time adds up over the RunSeconds calls of a test,
 * so each expected value depends on the calls before it.
 */
#include "engine/canvas/canvas.h"
#include "engine/drawing/image.h"
#include "engine/drawing/material.h"
#include "engine/effects/particle_system.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "support/engine/json_template.h"
#include "support/ui/kit_test.h"
#include "ui/effects/particle_system_scale_setter.h"
#include "ui/effects/steady_rotation.h"
#include "ui/progress/progress_bar_animation.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::ui {
namespace {

using test::FindComponent;
using test::FindNode;

class KitEffects : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ShowPage("effects");
  }
};

TEST_F(KitEffects, TheRingCountsSecondsUpToItsTotal) {
  // The percentage is cut and not rounded, so a ring that is not yet full does not read 100%.
  FindComponent<RoundedProgressBar>("ring").SetProgress(0.999f);
  EXPECT_EQ(FindComponent<engine::Label>("ring/value").Text(), "99%");

  auto& counter = FindComponent<ProgressBarAnimation>("seconds");
  std::vector<int> ticks;
  counter.OnCurrentSeconds.Subscribe([&](int second) { ticks.push_back(second); });
  counter.Play(2, 0);
  RunSeconds(1.1);
  // At 1.1 s the count is already past a maximum of 1, yet this must not end it, since raising the
  // maximum to 3 lets it go on. In all 4.1 s pass, more than the 3 needed, and each second is
  // reported once.
  counter.UpdateMaximumValue(1);
  counter.UpdateMaximumValue(3);
  RunSeconds(3);
  EXPECT_EQ(ticks, (std::vector{1, 2, 3}));
  EXPECT_FALSE(counter.IsPlay());
  EXPECT_EQ(FindComponent<engine::Label>("seconds/value").Text(), "3");
  EXPECT_NEAR(FindComponent<engine::Image>("seconds/progress").FillAmount(), 1, 0.01f);
}

TEST_F(KitEffects, SpinnerAndClockTurnClockwiseWhileTheGameStandsStill) {
  engine::Time::SetScale(0);
  RunSeconds(0.2);
  // The angle may have gathered whole turns, and remainder folds it into -180 to 180: both 270 and
  // -450 read as -90. The scale of 0 set above means that these turns must run on unscaled time.
  EXPECT_NEAR(std::remainder(FindNode("spinner/arc").Rotation(), 360), -90, 15);
  RunSeconds(1.1);
  EXPECT_NEAR(std::remainder(FindNode("timer/hand").Rotation(), 360), -90, 0.1f);
}

class KilledRays final : public SteadyRotation {
 public:
  // The speed is in degrees per second: a quarter of a second gives the 22.5 expected below.
  KilledRays() : SteadyRotation(90, Ending::Kill) {}
};

class CompletedRays final : public SteadyRotation {
 public:
  CompletedRays() : SteadyRotation(90, Ending::Complete) {}
};

TEST_F(KitEffects, RaysTurnEvenlyPauseWhileHiddenAndStopAsTheirFeatureChooses) {
  engine::Node& killed = engine::Node::Create("killed", &FindNode("page"));
  engine::Node& completed = engine::Node::Create("completed", &FindNode("page"));
  auto& killedRays = killed.AddComponent<KilledRays>();
  auto& completedRays = completed.AddComponent<CompletedRays>();
  RunSeconds(0.25);
  // Evenly: a quarter of a second is a quarter of the speed, not the most of it as an eased turn would be.
  EXPECT_NEAR(killed.Rotation(), 22.5f, 2);
  RunSeconds(1);
  EXPECT_NEAR(killed.Rotation(), 112.5f, 2);

  // The second spent hidden must add nothing. The node has turned for 1.25 s before it and 0.5 s
  // after it, and 1.75 × 90 = 157.5.
  killed.SetActive(false);
  RunSeconds(1);
  killed.SetActive(true);
  EXPECT_NEAR(killed.Rotation(), 112.5f, 2);
  RunSeconds(0.5);
  EXPECT_NEAR(killed.Rotation(), 157.5f, 2);

  const float stoppedAt = killed.Rotation();
  // Destroying the component leaves its node alive, so the angle can still be read. Kill freezes
  // it where it was, while Complete carries it on from about 247.5 to the end of the round.
  killedRays.DestroyNow();
  completedRays.DestroyNow();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(killed.Rotation(), stoppedAt);
  // Never hidden, it was 2.75 s into its turning: its third round of 90 degrees is brought to its end.
  EXPECT_NEAR(completed.Rotation(), 270, 0.01f);
}

TEST_F(KitEffects, HeightsGivenInPixelsBecomeCanvasUnits) {
  const engine::Node& node = test::InstantiateJson(R"({"rect": {"size": 6}, "components": [
      {"LayoutElement": {"minHeight": 3, "preferredHeight": 6}},
      "UiElementsResolutionDependedLayoutElement", "UiElementsResolutionDependedObject"]})",
                                                   FindNode("page"));
  RunFrames();
  const float scale = node.GetComponentInParent<engine::Canvas>()->ScaleFactor();
  // At a scale of 1 pixels and canvas units are the same, and the checks below would pass without
  // any conversion. At a scale of 2, for instance, 6 pixels have to become 3 units.
  ASSERT_GT(scale, 1);
  EXPECT_FLOAT_EQ(node.Size().y * scale, 6);
  EXPECT_FLOAT_EQ(node.GetComponent<engine::LayoutElement>()->MinHeight() * scale, 3);
}

TEST_F(KitEffects, ParticlesAreScaledToTheCameraAndTheirFadePausesWithThem) {
  const engine::Node& node = test::InstantiateJson(R"({"components": [
      {"ParticleSystem": {"looping": true}},
      {"RendererMaterialFader": {"waitBeforeFadeTime": 0.5, "fadeTime": 0.2}},
      {"ParticleSystemScaleSetter": {
        "rootTransformForScale": ".",
        "scaleParams": {"referenceCameraSizeA": 5, "referenceValueA": 1, "referenceCameraSizeB": 10, "referenceValueB": 2},
        "particleSystems": [{"particleSystem": ".", "setGravity": true, "gravityRefValue": 0.5,
                             "isUsingFader": true, "fader": "."}]}}]})",
                                                   FindNode("page"));
  auto& setter = *node.GetComponent<ParticleSystemScaleSetter>();
  auto& particles = *node.GetComponent<engine::ParticleSystem>();
  // Reads the material afresh at each call, since the fade changes it between the checks.
  const auto alpha = [&] { return particles.OwnMaterial().GetColor().a; };

  // The two reference pairs, 5 to 1 and 10 to 2, form a line that is followed beyond its ends, so
  // a camera size of 15 gives 3. Gravity is its reference value times that scale: 0.5 × 3 = 1.5.
  setter.Setup(15);
  EXPECT_FLOAT_EQ(node.Scale().x, 3);
  EXPECT_FLOAT_EQ(particles.Settings().gravity, 1.5f);

  RunSeconds(0.4);
  // The fade is over 0.7 s after the start: 0.5 of waiting and 0.2 of fading. If the pause
  // counted, 0.9 s would have passed and alpha would be 0 already. After resuming, 0.4 + 0.4 = 0.8
  // s is enough to finish it.
  setter.PauseParticles();
  RunSeconds(0.5);
  EXPECT_EQ(alpha(), 1);
  setter.PlayParticles(false);
  RunSeconds(0.4);
  // Playing with false keeps the finished fade, and playing with true brings the material back to
  // full alpha.
  setter.PlayParticles(false);
  EXPECT_EQ(alpha(), 0);
  setter.PlayParticles(true);
  EXPECT_EQ(alpha(), 1);
}

}  // namespace
}  // namespace tessaly::ui
