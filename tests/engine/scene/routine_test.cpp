/*
 * Checks in which frame each kind of wait resumes a routine, and what ends a routine early. Small
 * coroutines wait and then call an action, and the fixture's notes record a text with the frame
 * number. A routine runs up to its first wait inside StartRoutine, so notes at frame 0 come from
 * before any frame has run.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/guard.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using testing::ElementsAre;

Routine After(Wait wait, base::Action action) {
  co_await wait;
  action();
}

Routine EveryFrame(base::Action action) {
  while (true) {
    action();
    co_await NextFrame();
  }
}

// The second routine begins only when it is awaited, after the first has ended.
Routine InTurn(Routine first, Routine second) {
  co_await first;
  co_await second;
}

struct Service : base::Object {
  Routine Count(int* steps) {
    // The count goes up after a wait resumes, so it counts resumed waits and not the start.
    for (;; ++*steps) co_await NextFrame();
  }
};

class Routines : public test::EngineTest {
 protected:
  base::Action Note(std::string text) {
    return [this, text] { notes.push_back(text + '@' + std::to_string(Time::FrameCount())); };
  }

  Component& host = Node::Create("host").AddComponent<Component>();
  std::vector<std::string> notes;
};

TEST_F(Routines, EachWaitResumesInItsFrame) {
  Time::SetScale(0.5f);
  host.StartRoutine(InTurn(After(EndOfFrame(), Note("end")), After(EndOfFrame(), Note("end again"))));
  host.StartRoutine(After(NextFrame(), Note("next")));
  host.StartRoutine(After(Seconds(1), Note("scaled")));
  const RoutineHandle real = host.StartRoutine(After(RealSeconds(1), Note("real")));
  host.StartRoutine(After(operator co_await(real), Note("joined")));
  host.StartRoutine(After(Until([] { return true; }), Note("at once")));
  RunSeconds(3);
  // At 60 frames a second and half speed, one scaled second takes 120 frames and one real second
  // takes 60. "end again" begins its wait at the end of frame 1, so it is due in frame 2.
  EXPECT_THAT(notes, ElementsAre("at once@0", "next@1", "end@1", "end again@2", "real@60", "joined@60", "scaled@120"));
}

TEST_F(Routines, AWaitOfDaysNeverFiresEarly) {
  host.StartRoutine(After(RealSeconds(30 * 86400.0), Note("due")));
  // At 2,592,000 seconds a float moves in steps of a quarter second, so a clock kept in one would
  // lose this last millisecond.
  Skip(30 * 86400.0 - 0.001);
  Skip(0.002);
  EXPECT_THAT(notes, ElementsAre("due@2"));
}

TEST_F(Routines, OneStoppedFromItsOwnCallbackEndsAtItsNextWait) {
  RoutineHandle handle;
  // Captures the handle by reference because it is assigned only after the routine has started.
  const base::Action stop = [&] { handle.Stop(); };
  handle = host.StartRoutine(InTurn(After(NextFrame(), stop), EveryFrame(Note("too late"))));
  RunFrames(3);
  EXPECT_FALSE(handle.IsRunning());
  // EveryFrame acts before its first wait, so an empty list shows that the second routine never
  // began.
  EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(Routines, TheyOutlastDisablingButNotDeactivation) {
  host.StartRoutine(EveryFrame(Note("step")));
  host.SetEnabled(false);
  RunFrames();
  host.GetNode().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(EveryFrame(Note("inactive"))).IsRunning());
  // Activating the node again does not bring the ended routine back.
  host.GetNode().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(notes, ElementsAre("step@0", "step@1"));
}

TEST_F(Routines, AMemberRoutineEndsWithItsObjectOnAnotherHost) {
  int steps = 0;
  auto service = std::make_shared<Service>();
  host.StartRoutine(service->Count(&steps));
  RunFrames(2);
  // Drops the only owner of the service while the host lives on.
  service.reset();
  RunFrames(2);
  EXPECT_EQ(steps, 2);
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLogged) {
  const base::Action fail = [] { throw base::IoError("disk"); };
  host.StartRoutine(InTurn(After(NextFrame(), fail), EveryFrame(Note("too late"))));
  host.StartRoutine(After(NextFrame(), Note("other")));
  ExpectError("IoError: disk");
  RunFrames(2);
  // The exception also ends the outer routine, but not the other routine on the same host.
  EXPECT_THAT(notes, ElementsAre("other@1"));
}

}  // namespace
}  // namespace tessaly::engine
