/*
 * Plays single tweens on a node, 60 frames to the second, and checks the values they set, the
 * order of their callbacks and when they end. A tween is started by making it; the calls chained
 * on it set it up before its first frame, and the handle can pause, complete or kill it later.
 * Further tests cover targets and owners that die, exceptions, game time that stands still and the
 * fixed step.
 */
#include <cmath>

#include "base/errors.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_fixture.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::engine {
namespace {

using TweenTest = test::TweenFixture;
constexpr float kClose = 0.01f;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  const Tween tween = Tweens::MoveX(node, 200, 1).Delayed(0.5f).OnStart(Note("start"));
  tween.OnComplete(Note("complete")).OnEnd(Note("end"));
  EXPECT_FLOAT_EQ(tween.Length(), 1.5f);
  RunFrames(20);
  // Moved during the delay, so the slide starts from 100 and not from 0. Half a second into it,
  // easing out has covered 0.75 of the way: 100 + 0.75 * 100 = 175. The y of 7 must stay, since
  // the tween moves x alone.
  node->SetAnchoredPosition({100, 7});
  EXPECT_EQ(log, "");
  RunFrames(40);
  EXPECT_NEAR(X(), 175, kClose);
  RunFrames(30);
  EXPECT_EQ(node->AnchoredPosition(), (Vec2{200, 7}));
  EXPECT_EQ(log, "start complete end");

  // The handle outlives its tween, and calls on it then change nothing and run no callback again.
  tween.Eased(Ease::Linear).Complete();
  EXPECT_FALSE(tween.IsActive() || tween.IsPlaying());
  EXPECT_EQ(log, "start complete end");
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndRelativeCountsFromTheStart) {
  node->SetAnchoredPosition({10, 0});
  // Both write the same x in each frame after the resume, and the one made later has the last
  // word, although the first was resumed after it. The relative slide goes from 10 to 70 and is at
  // 40 after 30 frames.
  const Tween first = SlideTo(-500, 1).Pause();
  SlideTo(60, 1).Relative();
  RunFrames();
  first.Resume();
  RunFrames(29);
  EXPECT_NEAR(X(), 40, kClose);
}

TEST_F(TweenTest, LoopsInEachMode) {
  const std::tuple<LoopMode, float, float> cases[] = {
      {LoopMode::Restart, 25, 100}, {LoopMode::BackAndForth, 75, 0}, {LoopMode::Incremental, 125, 200}};
  for (const auto& [mode, inSecondRound, atEnd] : cases) {
    log.clear();
    node->SetAnchoredPosition({});
    SlideTo(100, 1).Looped(2, mode).OnLoop(Note("loop")).OnComplete(Note("complete"));
    RunFrames(75);
    EXPECT_NEAR(X(), inSecondRound, kClose);
    RunFrames(45);
    EXPECT_EQ(X(), atEnd);
    // OnLoop also runs at the end of the last round, before OnComplete.
    EXPECT_EQ(log, "loop loop complete");
  }
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsRound) {
  const Tween tween = SlideTo(100, 1).Looped(Tween::kForever, LoopMode::Incremental).OnComplete(Note("complete"));
  // Two and a half rounds bring it to 250. Completing finishes the round it is in, at 300, as an
  // endless loop has no last one.
  RunFrames(150);
  tween.Complete();
  EXPECT_EQ(X(), 300);
  EXPECT_EQ(log, "complete");

  // A round without any length would repeat forever within a frame, so it is held to one a frame.
  Sequence(node).Call(Note("tick")).Looped(Tween::kForever);
  RunFrames(2);
  EXPECT_EQ(log, "complete tick tick");
}

TEST_F(TweenTest, AnEndlessLoopOfNextToNoLengthMakesOneRoundAFrame) {
  // A frame divided by this length gives more than 1e28 rounds, far beyond what an integer counts,
  // so the number of rounds must be limited before it is converted.
  SlideTo(100, 1e-30f).Looped(Tween::kForever).OnLoop(Note("loop"));
  RunFrames(2);
  EXPECT_EQ(log, "loop loop");
}

TEST_F(TweenTest, KillingIsSynchronousAlsoFromItsOwnCallbacks) {
  Tween tween = SlideTo(100, 1).OnComplete(Note("complete")).OnEnd(Note("end"));
  tween.Kill();
  RunFrames();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(std::exchange(log, ""), "end");

  // The callback captures the variable by reference and runs first in RunFrames, when the new
  // handle has already been assigned to it.
  tween = SlideTo(100, 1).OnUpdate([&] { tween.Complete(); }).OnComplete(Note("complete")).OnEnd(Note("end"));
  RunFrames();
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(std::exchange(log, ""), "complete end");

  // Completing again from inside OnComplete must not call it a second time. The callback then
  // replaces the handle that it was reached through; the old tween still runs its OnEnd, and the
  // new one makes its move in the next frame.
  tween = SlideTo(0, 0).OnEnd(Note("end")).OnComplete([&] {
    tween.Complete();
    tween = SlideTo(50, 0);
  });
  RunFrames();
  EXPECT_EQ(X(), 0);
  RunFrames();
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(log, "end");
}

TEST_F(TweenTest, EndsWithItsObjectWhileThatCanStillBeRead) {
  // The delay keeps the tween waiting when its node is destroyed, so it ends without completing.
  // OnEnd reads the node's name, which needs the object to be there still.
  SlideTo(100, 0).Delayed(1).OnComplete(Note("complete")).OnEnd([this] { log += node->Name(); });
  // Destroyed after this frame's turn of the tween above, and freed before its next.
  Tweens::After(nullptr, 0, [this] { node->Destroy(); });
  RunFrames(90);
  EXPECT_EQ(log, "node");
}

TEST_F(TweenTest, NeverCallsIntoASharedOwnerThatIsGone) {
  auto owner = std::make_shared<base::Object>();
  const Tween tween = SlideTo(100, 1).OnComplete(owner, Note("complete")).OnEnd(Note("end"));
  // The owner's last shared pointer is dropped from within its own callback, yet the object must
  // last until that call returns. The slide above then stops without a callback, even the OnEnd
  // that was given no owner.
  Tweens::After(owner, 0, [&] {
    const base::Ref<base::Object> self = owner;
    owner.reset();
    EXPECT_TRUE(self);
  });
  RunFrames(90);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(log, "");
}

TEST_F(TweenTest, KillsByTargetAndKeepsUnscaledOnesRunning) {
  auto& group = node->AddComponent<CanvasGroup>();
  const base::Ref<Image> image = &node->AddComponent<Image>();
  Time::SetScale(0);
  Tweens::Fade(group, 0.5f, 1);
  Tweens::Fade(image, 0, 1);
  SlideTo(60, 1).Unscaled();
  RunFrames(30);
  // The flag completes the killed tweens, which takes the group to 0.5 at once though its clock
  // stands. The image has another target and keeps its alpha of 1.
  Tweens::KillAll(group, true);
  EXPECT_EQ(group.Alpha(), 0.5f);
  EXPECT_EQ(image->GetColor().a, 1);
  EXPECT_NEAR(X(), 30, kClose);
}

TEST_F(TweenTest, TurnsTheShortWayOrTheWholeAngleAndFollowsAPath) {
  // From 0 the short way to 350 is 10 back. Beyond360 turns through the whole angle instead, to
  // 720.
  Tweens::Turn(node, 350, 1).Complete();
  EXPECT_NEAR(node->Rotation(), -10, kClose);
  Tweens::Turn(node, 720, 1, Rotate::Beyond360).Complete();
  EXPECT_NEAR(node->Rotation(), 720, kClose);

  Tweens::MoveAlong(node, {{10, 10}, {20, 0}}, 1).Eased(Ease::Linear);
  RunFrames(30);
  EXPECT_LT(Distance(node->WorldPosition(), {10, 10}), kClose);
  RunFrames(30);
  EXPECT_LT(Distance(node->WorldPosition(), {20, 0}), 1e-5f);
}

TEST_F(TweenTest, ScrollsAViewAndCountsInWholeNumbers) {
  Node& content = Node::Create("content", node);
  content.SetSize({100, 500});
  auto& view = node->AddComponent<ScrollView>();
  view.SetContent(&content);
  Tweens::ScrollY(view, 0.25f, 0.5f);
  int count = 0;
  // 16,777,217 is 2^24 + 1, the first whole number that a float cannot hold, so counting in floats
  // would end one short.
  Tweens::Count(&view, 0, 16'777'217, 0.5f, [&](int value) { count = value; });
  RunFrames(30);
  EXPECT_NEAR(view.NormalizedPosition(Axis::Vertical), 0.25f, 1e-4);
  EXPECT_EQ(count, 16'777'217);
}

TEST_F(TweenTest, AnExceptionIsLoggedAndStopsNothingElse) {
  // Errors have to be announced before they are logged. The tween whose setter throws ends in its
  // first frame, not after its second.
  ExpectError("from a setter");
  ExpectError("from a callback");
  Tweens::Value(node, 0, 1, 1, [](float) { throw base::Error("from a setter"); }).OnEnd(Note("first"));
  Tweens::After(node, 0, [] { throw base::Error("from a callback"); }).OnEnd(Note("second"));
  RunFrames();
  EXPECT_EQ(log, "first second");
}

TEST_F(TweenTest, OnTheFixedStepItMovesByWholeStepsAtAnyFrameRate) {
  // 2 units a step of 1/50 s.
  SlideTo(100, 1).OnFixedStep();
  int stillFrames = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const float before = X();
    RunFrames(1);
    // The small addition keeps an x just under a multiple of 2 from leaving a remainder near 2.
    EXPECT_NEAR(std::fmod(X() + kClose, 2.0f), 0, 2 * kClose) << "a whole number of steps";
    stillFrames += X() == before;
  }
  // 30 frames cover about 25 steps, so at least 5 frames pass without one.
  EXPECT_GE(stillFrames, 5) << "60 frames a second pass 50 steps";
  EXPECT_NEAR(X(), 48, 2.1f);

  const float before = X();
  // 0.1 s holds 5 steps of 2 units.
  Skip(0.1);
  EXPECT_NEAR(X() - before, 10, kClose) << "a long frame passes every step it covers";
}

TEST_F(TweenTest, OnTheFixedStepUnscaledItGoesOnWhileGameTimeStands) {
  const base::Ref<Image> image = &node->AddComponent<Image>();
  Time::SetScale(0);
  Tweens::Fade(image, 0, 1).OnFixedStep();
  SlideTo(60, 1).OnFixedStep().Unscaled();
  RunSeconds(0.5);
  EXPECT_EQ(image->GetColor().a, 1);
  // One step is 60 / 50 = 1.2 units, and the tolerance allows for one step more or less.
  EXPECT_NEAR(X(), 30, 1.3f);
}

}  // namespace
}  // namespace tessaly::engine
