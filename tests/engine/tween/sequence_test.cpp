/*
 * Runs sequences of tweens frame by frame, 60 to the second, and compares the node's position and
 * the fixture's log of callbacks with a timeline worked out by hand. The steps are placed when the
 * sequence is built, and the frames then play them. Completing or killing a sequence takes effect
 * without waiting for a frame, so some tests read the result at once.
 */
#include "engine/tween/tween_fixture.h"

namespace tessaly::engine {
namespace {

using SequenceTest = test::TweenFixture;
constexpr float kClose = 0.01f;

TEST_F(SequenceTest, PlacesEachKindOfStep) {
  // In the sequence's own time the slide runs from 0.5 to 1.5, the call comes at 1.5 and the
  // joined scale starts with it, ending at 2.5. The empty tween adds nothing. The nested sequence
  // waits until 3 and slides until 3.5, and the delay of 1 makes 4.5.
  const Tween sequence = Sequence(node)
                             .Append(SlideTo(100, 1).Delayed(0.5f).OnComplete(Note("slid")))
                             .Call(Note("call"))
                             .Join(Tweens::Scale(node, 3, 1).Eased(Ease::Linear))
                             .Append(Tween())
                             .Append(Sequence(node).Wait(0.5f).Append(SlideTo(0, 0.5f)))
                             .CallAt(0.25f, Note("at"))
                             .Insert(1, Tweens::MoveY(node, 8, 0))
                             .CallFirst(Note("first"))
                             .Delayed(1);
  EXPECT_FLOAT_EQ(sequence.Length(), 4.5f);

  struct Moment {
    int frame;
    Vec2 position;
    float scale;
    const char* log;
  };
  // Frame 74 is the last before the call at 0.25, which with the delay falls on 1.25 s, or frame
  // 75. Frame 255 is 3.25 in the sequence's time, halfway through the slide back.
  const Moment moments[] = {{74, {0, 0}, 1, "first"},
                            {75, {0, 0}, 1, "first at"},
                            {120, {50, 8}, 1, "first at"},
                            {180, {100, 8}, 2, "first at slid call"},
                            {255, {50, 8}, 3, "first at slid call"}};
  int frame = 0;
  for (const Moment& moment : moments) {
    // Runs just the frames since the last moment, such as 75 - 74 = 1, and leaves the new frame
    // number in place for the messages below.
    RunFrames(moment.frame - std::exchange(frame, moment.frame));
    EXPECT_LT(Distance(node->AnchoredPosition(), moment.position), kClose) << frame;
    EXPECT_NEAR(node->Scale().x, moment.scale, kClose) << frame;
    EXPECT_EQ(log, moment.log) << frame;
  }
  RunFrames(15);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompletingSkipsTimedCallbacksButNotTheChildrensOwn) {
  // No frame runs here: Complete puts the node at 100 and then 5 further, as the relative slide
  // counts from where the first one ended. Both OnComplete callbacks come before both OnEnd
  // callbacks.
  Sequence(node)
      .Append(SlideTo(100, 1).OnComplete(Note("child")).OnEnd(Note("child-end")))
      .Call(Note("timed"))
      .Append(SlideTo(5, 1).Relative())
      .OnComplete(Note("complete"))
      .OnEnd(Note("end"))
      .Complete();
  EXPECT_EQ(X(), 105);
  EXPECT_EQ(log, "child complete child-end end");
}

TEST_F(SequenceTest, ACallbackThatKillsItStopsTheRestOfTheTick) {
  const Sequence sequence(node);
  // The kill, the second call and the slide of no length all fall on the same instant, so the
  // sequence must look again after each callback whether it still lives. OnEnd runs for a kill
  // too.
  sequence.Call([sequence] { sequence.Kill(); }).Call(Note("late")).Append(SlideTo(100, 0)).OnEnd(Note("end"));
  RunFrames();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(log, "end");
}

TEST_F(SequenceTest, ItsEaseAppliesOnTopOfTheChildrens) {
  // Half of the time is eased to 0.25 by the sequence, and that to 0.0625 by the child: 160 *
  // 0.0625 = 10.
  Sequence(node).Append(Tweens::MoveX(node, 160, 1).Eased(Ease::InQuad)).Eased(Ease::InQuad);
  RunFrames(30);
  EXPECT_NEAR(X(), 10, kClose);
}

TEST_F(SequenceTest, LoopsInEachMode) {
  // After 75 frames the second round is 0.25 s old. Restart is halfway to 100 again; BackAndForth
  // has come back from 120 to 110 and has not yet met the call at the top again; Incremental adds
  // 50 to the 120 of the first round.
  const std::tuple<LoopMode, float, const char*> cases[] = {{LoopMode::Restart, 50, "top top"},
                                                            {LoopMode::BackAndForth, 110, "top"},
                                                            {LoopMode::Incremental, 170, "top top"}};
  for (const auto& [mode, x, calls] : cases) {
    log.clear();
    node->SetAnchoredPosition({});
    const Tween sequence = Sequence(node)
                               .Call(Note("top"))
                               .Append(SlideTo(100, 0.5f).Relative())
                               .Append(SlideTo(20, 0.5f).Relative())
                               .Looped(Tween::kForever, mode);
    RunFrames(75);
    EXPECT_NEAR(X(), x, kClose);
    EXPECT_EQ(log, calls);
    // An endless sequence would go on moving the node and writing to the log during the next case.
    sequence.Kill();
  }
}

TEST_F(SequenceTest, GoesOnWithoutAChildWhoseTargetDied) {
  Node& other = Node::Create("other");
  Sequence(node).Append(Tweens::Scale(other, 2, 1).OnComplete(Note("scaled")).OnEnd(Note("gone"))).Call(Note("next"));
  RunFrames(10);
  // The child's target dies partway, so the child ends without completing, and the sequence still
  // reaches its next call.
  other.Destroy();
  RunFrames(50);
  EXPECT_EQ(log, "gone next");
}

}  // namespace
}  // namespace tessaly::engine
