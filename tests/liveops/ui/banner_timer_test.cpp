/*
 * Runs the banner countdown through simulated time and checks its text, its running flag and how
 * often its end is raised. The fixture launches the module, builds a plate from JSON and
 * subscribes a counter to the timer; Start then sets an end relative to the current game time. The
 * tests move time by running frames, or by skipping the clock during a pause, and the counter
 * shows whether the end came once, at once or not at all.
 */
#include <gmock/gmock.h>

#include "core/utils/z_time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "support/engine/json_template.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using base::TimeSpan;

/// A plate as the banner packs build it, its timer started `left` before the end.
class LiveOpsBannerTimerTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    Launch();
    Settle();
    engine::Node& node = InstantiateJson(R"({"name": "view", "components": [{"LiveOpsBannerTimer": {
        "timerText": "plate/text", "rootRt": "plate", "textRt": "plate/text", "additionalWidth": 36}}],
        "children": [{"name": "plate", "rect": {"size": [10, 28]},
                      "children": [{"name": "text", "components": ["Label"]}]}]})",
                                         engine::Node::Create("root"));
    timer = node.GetComponent<LiveOpsBannerTimer>().Get();
    plate = node.Find("plate");
    label = node.Find("plate/text")->GetComponent<engine::Label>().Get();
    // Subscribed before any start, since a timer given a past end raises it inside StartTimer.
    timer->Subscribe([this] { ++finished; });
  }

  void Start(TimeSpan left) { timer->StartTimer(core::ZTime::Now() + left); }

  LiveOpsBannerTimer* timer = nullptr;
  base::Ref<engine::Node> plate;
  engine::Label* label = nullptr;
  int finished = 0;
};

// The waits add up: the third row is checked at 0.6 + 0.45 = 1.05 s.
struct Moment {
  double after;  ///< Seconds since the moment before.
  const char* text;
  // The total so far, not the count for this step, so the 1 in the last row shows that the end is
  // not raised again.
  int finished;
};

// A tick a second of real time from the start, the plate sized to each text, and the time past shown at the end: the
// live-ops format of a negative span, which is empty.
TEST_F(LiveOpsBannerTimerTest, TicksEverySecondFromItsStartAndEndsOnTheTimePast) {
  // The text changes on ticks alone. At 0.6 s 61.9 s are left but the label still reads "1m 02s";
  // the tick at 1 s, with 61.5 s left, writes "1m 01s". The tick at 62 s has 0.5 s left and shows
  // "0m 00s", and the one at 63 s is past the end and finishes.
  Start(TimeSpan::FromSeconds(62.5));
  const Moment moments[] = {
      {0, "1m 02s", 0},  {0.6, "1m 02s", 0}, {0.45, "1m 01s", 0}, {2, "0m 59s", 0},
      {59, "0m 00s", 0}, {0.5, "0m 00s", 0}, {0.55, "", 1},       {5, "", 1},
  };
  for (const Moment& moment : moments) {
    RunSeconds(moment.after);
    EXPECT_EQ(label->Text(), moment.text) << "after " << moment.after;
    EXPECT_EQ(finished, moment.finished) << "after " << moment.after;
    // 36 is the additionalWidth from the JSON; the rule holds for the empty text too.
    EXPECT_NEAR(plate->Size().x, label->PreferredWidth() + 36, 0.01);
  }
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(LiveOpsBannerTimerTest, GoesOnWhileHiddenAndAcrossAPause) {
  // The spare half second keeps the ticks clear of the minute boundary: after 60 s 1:59:00.5 is
  // left.
  Start(TimeSpan::FromHours(2) + TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(label->Text(), "2h 00m");
  timer->GetNode().SetActive(false);
  RunSeconds(60.2);
  EXPECT_EQ(label->Text(), "1h 59m") << "hidden, it still ticks";
  timer->GetNode().SetActive(true);
  EXPECT_EQ(label->Text(), "1h 59m");

  App().SetPaused(true);
  // Moves the clock without running frames, leaving 7200.5 - 60.2 - 3600 = 3540.3 s, which is "59m
  // 00s".
  Skip(3600);
  App().SetPaused(false);
  EXPECT_EQ(label->Text(), "59m 00s") << "the first frame after the pause ticks";
  // 3539.8 s are left now, but the next tick is due a full second after the one that followed the
  // pause.
  RunSeconds(0.5);
  EXPECT_EQ(label->Text(), "59m 00s");
  RunSeconds(0.55);
  EXPECT_EQ(label->Text(), "58m 59s");

  timer->GetNode().SetActive(false);
  // Longer than the 3539.25 s that are left, so the end falls within this run.
  RunSeconds(3600);
  EXPECT_EQ(finished, 1) << "the end is raised while hidden";
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(LiveOpsBannerTimerTest, APlateWithoutItsRectanglesShowsOneTextAndDropsItsEnd) {
  // Neither rootRt nor textRt is given, so the timer writes its first text but does not run.
  engine::Node& node = InstantiateJson(R"({"components": [{"LiveOpsBannerTimer": {"timerText": "text"}}],
      "children": [{"name": "text", "components": ["Label"]}]})",
                                       engine::Node::Create("bare"));
  auto& bare = *node.GetComponent<LiveOpsBannerTimer>();
  bare.Subscribe([this] { ++finished; });
  bare.StartTimer(core::ZTime::Now() + TimeSpan::FromSeconds(3.5));
  EXPECT_EQ(node.Find("text")->GetComponent<engine::Label>()->Text(), "0m 03s");
  EXPECT_FALSE(bare.IsRunning());
  RunSeconds(5);
  EXPECT_EQ(node.Find("text")->GetComponent<engine::Label>()->Text(), "0m 03s");
  // An end that is due at once is not raised either. The fixture's own timer is never started in
  // this test, so it cannot add to the counter.
  bare.StartTimer(core::ZTime::Now());
  RunSeconds(1);
  EXPECT_EQ(finished, 0);
}

TEST_F(LiveOpsBannerTimerTest, APastEndShowsTheEmptyTextAndEndsAtOnce) {
  // A text to overwrite, so that an empty label proves the timer wrote to it.
  label->SetText("old");
  Start(-TimeSpan::FromMinutes(1));
  EXPECT_EQ(label->Text(), "");
  // No frame has run since Start, so the end was raised within the call itself.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->IsRunning());
}

}  // namespace
}  // namespace tessaly::test
