/*
 * Drives a countdown component on a small node tree, moving frame time and the wall clock
 * separately, and reads the result from the label and from a count of the end event. A run starts
 * with a deadline, writes the label at once and then again at its ticks, until it reaches the
 * deadline or is stopped. The tests cover both ways of ticking, clock jumps, hiding the node and
 * switching the language.
 */
#include "ui/countdown/countdown.h"
#include "core/utils/z_time.h"
#include "engine/device/wall_clock.h"
#include "engine/text/label.h"
#include "support/engine/json_template.h"
#include "support/ui/kit_test.h"
#include "ui/countdown/countdown_formatter.h"

namespace tessaly::ui {
namespace {

using base::TimeSpan;

class CountdownTest : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The component finds its label by the child's name, "text", so the two strings in this
    // template must stay equal.
    engine::Node& node = test::InstantiateJson(R"({"components": [{"Countdown": {"label": "text"}}],
        "children": [{"name": "text", "components": ["Label"]}]})",
                                               engine::Node::Create("root"));
    countdown = node.GetComponent<Countdown>().Get();
    label = node.GetComponentInChildren<engine::Label>().Get();
    // The lookup returns the key itself, so the unit letters in the expected texts are exactly
    // these four keys, with no localization involved.
    countdown->SetFormatter(std::make_shared<TwoUnitCountdownFormatter>(
        CountdownUnitKeys{"d", "h", "m", "s"}, CountdownTexts{[](const std::string& key) { return key; }, {}}));
    countdown->Expired.Subscribe([this] { ++expired; });
  }

  // Only the wall clock moves, not the deadline: a positive jump shortens the time left and a
  // negative one lengthens it.
  void JumpClock(TimeSpan by) { Clock().SetWall(engine::WallClock::ToWallTime(core::ZTime::Now() + by)); }
  void RunFor(TimeSpan left) { countdown->RunUntil(core::ZTime::Now() + left); }

  Countdown* countdown = nullptr;
  engine::Label* label = nullptr;
  int expired = 0;
};

TEST_F(CountdownTest, TicksOnWholeSecondsLeftAndExpiresOnceAtZero) {
  RunFor(TimeSpan::FromSeconds(3.4));
  EXPECT_EQ(label->Text(), "0m 03s");
  // 3.4 s less 0.5 s leaves 2.9 s. The tick fell when 3 whole seconds were left, and the part
  // second is dropped, giving 02.
  RunSeconds(0.5);
  EXPECT_EQ(label->Text(), "0m 02s");
  RunSeconds(1);
  EXPECT_EQ(label->Text(), "0m 01s");
  EXPECT_EQ(expired, 0);
  RunSeconds(2);
  EXPECT_EQ(label->Text(), "0m 00s");
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(countdown->IsRunning());
  RunSeconds(5);
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, ReadsTheClockAnewAfterAJumpEitherWay) {
  RunFor(TimeSpan::FromHours(2));
  EXPECT_EQ(label->Text(), "2h 00m");
  // 7200 s less the jump of 5400.5 s leaves 1799.5 s, and 1.2 s of running brings it to 1798.3 s,
  // which is 29m 58s.
  JumpClock(TimeSpan::FromSeconds(5400.5));
  RunSeconds(1.2);
  EXPECT_EQ(label->Text(), "29m 58s");
  JumpClock(-TimeSpan::FromDays(1));
  RunSeconds(1);
  EXPECT_EQ(label->Text(), "1d 00h");
  JumpClock(TimeSpan::FromDays(2));
  RunSeconds(1);
  EXPECT_EQ(label->Text(), "0m 00s");
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, APastDeadlineExpiresAtOnceAndAStoppedOneNever) {
  // The end is raised inside the call that starts the run, before a frame has passed.
  RunFor(-TimeSpan::FromMinutes(5));
  EXPECT_EQ(label->Text(), "0m 00s");
  EXPECT_EQ(expired, 1);

  RunFor(TimeSpan::FromSeconds(2));
  countdown->Stop();
  RunSeconds(5);
  EXPECT_EQ(label->Text(), "0m 02s");
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, AHiddenCountdownCatchesUpWhenShownAgain) {
  RunFor(TimeSpan::FromMinutes(10));
  countdown->GetNode().SetActive(false);
  RunSeconds(125.5);
  EXPECT_EQ(label->Text(), "10m 00s");
  // Showing the node rewrites the label without waiting for a frame: 600 s less 125.5 s is 474.5
  // s, or 7m 54s.
  countdown->GetNode().SetActive(true);
  EXPECT_EQ(label->Text(), "7m 54s");
  RunSeconds(600);
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, EverySecondTicksFromTheStartWhileHiddenAndShowsTheTimePast) {
  countdown->SetTicks(CountdownTicks::EverySecond);
  int written = 0;
  countdown->TextChanged.Subscribe([&written] { ++written; });
  RunFor(TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(label->Text(), "0m 02s");
  // Ticks fall 1, 2 and 3 s after the start, with 1.5, 0.5 and -0.5 s left. At 0.6 s none has come
  // yet, although the time left has already dropped below 2 s.
  RunSeconds(0.6);
  EXPECT_EQ(label->Text(), "0m 02s") << "a second from the start, not at the whole second left";
  countdown->GetNode().SetActive(false);
  RunSeconds(0.5);
  EXPECT_EQ(label->Text(), "0m 01s");
  RunSeconds(2);
  EXPECT_EQ(label->Text(), "") << "the last tick, past the deadline";
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(written, 4) << "02, 01, 00 and the empty text, each once";

  // A handler that stops the run at a tick ends it there, with nothing shown and no end raised.
  countdown->GetNode().SetActive(true);
  RunFor(TimeSpan::FromSeconds(5.5));
  // The tick after 1 s would have written 04. The handler runs before the label is written, so 05
  // stays.
  countdown->Ticking.Subscribe([this] { countdown->Stop(); });
  RunSeconds(1.1);
  EXPECT_EQ(label->Text(), "0m 05s");
  EXPECT_FALSE(countdown->IsRunning());
  RunSeconds(10);
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, FollowsALanguageSwitchAtOnce) {
  countdown->SetFormatter(std::make_shared<TwoUnitCountdownFormatter>(
      CountdownUnitKeys{"kit_timer_d", "kit_timer_h", "kit_timer_m", "kit_timer_s"}, CountdownTexts::Main()));
  RunFor(TimeSpan::FromDays(6) + TimeSpan::FromHours(13));
  EXPECT_EQ(label->Text(), "6d 13h");
  Localization().SetLanguage("de");
  EXPECT_EQ(label->Text(), "6T 13h");
  Localization().SetLanguage("ar");
  // Right to left, the hours come before the days and the letter stands before its number.
  const std::string arabic = Localization().ForDisplay("س") + "13 " + Localization().ForDisplay("ي") + "6";
  EXPECT_EQ(label->Text(), arabic);
  // A stopped countdown no longer follows the language, so the Arabic text outlives the switch to
  // English.
  countdown->Stop();
  Localization().SetLanguage("en");
  EXPECT_EQ(label->Text(), arabic);
}

}  // namespace
}  // namespace tessaly::ui
