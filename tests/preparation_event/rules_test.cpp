/*
 * Checks the event's decision rules as plain functions: when it finishes, whether its banner and
 * widget show, which award is claimed and which finish reason is given. The inputs are numbers and
 * small fact structs, so no engine or fixture is needed. Many cases sit exactly on a boundary,
 * where a change from "equal" to "greater" would show.
 */
#include <gtest/gtest.h>

#include "preparation_event/rules/event_rules.h"
#include "preparation_event/rules/finish_rules.h"

namespace tessaly::preparation_event {
namespace {

TEST(PreparationRules, FinishTimesAndTheAutoFinish) {
  // A finish time of 0 means that no finish is set: it never counts as reached, and the automatic
  // finish stays 0 even with 50 extra seconds.
  EXPECT_FALSE(IsFinishedByTime(0, 100));
  EXPECT_EQ(AutoFinishTime(0, 50), 0u);
  EXPECT_FALSE(IsAutoFinishedByTime(0, 0, 4'000'000'000u));
  EXPECT_TRUE(IsFinishedByTime(1000, 1000)) << "now equal to the finish is finished";
  EXPECT_FALSE(IsFinishedByTime(1000, 999));
  // The automatic finish comes 48 hours later: 1000 + 172,800 = 173,800.
  EXPECT_EQ(AutoFinishTime(1000, 0), 1000u + 48 * 3600);
  EXPECT_FALSE(IsAutoFinishedByTime(1000, 0, 1000 + 48 * 3600)) << "now equal to the auto-finish is not yet";
  EXPECT_TRUE(IsAutoFinishedByTime(1000, 0, 1001 + 48 * 3600));
  // The sum is 4,295,139,800, above the 32-bit limit of 4,294,967,295, so the result has to be
  // wider than the finish time passed in.
  EXPECT_EQ(AutoFinishTime(4'294'967'000u, 0), 4'294'967'000ull + 48 * 3600) << "does not wrap";

  using enum FinishEventStrategyType;
  // The strategy decides whether the 60 extra seconds count. For Vip the second argument decides
  // as well: false keeps them, true drops them.
  EXPECT_EQ(AutoFinishExtraSec(Dummy, false, 60), 60u);
  EXPECT_EQ(AutoFinishExtraSec(ByTime, false, 60), 0u);
  EXPECT_EQ(AutoFinishExtraSec(ByTimeAndWin, true, 60), 0u);
  EXPECT_EQ(AutoFinishExtraSec(Vip, false, 60), 60u);
  EXPECT_EQ(AutoFinishExtraSec(Vip, true, 60), 0u);
}

TEST(PreparationRules, BannerShowsWhileTheEventRuns) {
  using enum PreparationEventState;
  // The values are positional. As the case names below show, they are state, balance, VIP,
  // resources, levels, shown before, hidden and auto-finished. A new field in the middle would
  // silently shift the meaning of these rows; values left off at the end take the struct's
  // defaults.
  const BannerFacts ready{Active, true, false, true, true, false, false, false};
  EXPECT_TRUE(CanShowBanner(ready));
  const struct {
    const char* name;
    BannerFacts facts;
    bool shows;
  } cases[] = {
      {"no balance", {Active, false, false, true, true}, false},
      {"levels missing, never shown", {Active, true, false, true, false}, false},
      {"levels missing, shown before", {Active, true, false, true, false, true}, true},
      {"hidden", {Completed, true, false, true, true, false, true}, false},
      {"auto-finished", {Finished, true, false, true, true, true, false, true}, false},
      {"finished, never shown", {Finished, true, false, true, true}, false},
      {"finished, shown", {Finished, true, false, true, true, true}, true},
      {"vip finished without resources", {Finished, true, true, false, true, true}, false},
      {"vip finished", {Finished, true, true, true, true}, true},
      {"waiting", {Wait, true, false, true, true, true}, false},
  };
  // Having been shown before changes two outcomes: it makes up for missing levels while Active,
  // and it is needed once Finished.
  for (const auto& c : cases) EXPECT_EQ(CanShowBanner(c.facts), c.shows) << c.name;
}

TEST(PreparationRules, WidgetShowsWhileActiveOrWon) {
  using enum PreparationEventState;
  // Positional again. The second value must be true, and the third, fourth and fifth each hide an
  // active widget on their own.
  EXPECT_TRUE(CanShowWidget({Active, true}));
  EXPECT_FALSE(CanShowWidget({Active, false}));
  EXPECT_FALSE(CanShowWidget({Finished, true}));
  EXPECT_TRUE(CanShowWidget({Completed, true, false, false, false, true}));
  EXPECT_FALSE(CanShowWidget({Active, true, false, true}));
  EXPECT_FALSE(CanShowWidget({Active, true, false, false, true}));
  EXPECT_FALSE(CanShowWidget({Active, true, true}));
}

TEST(PreparationRules, TheSmallestAwardIsClaimed) {
  const auto award = [](std::uint32_t id, std::uint32_t value) {
    return std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{id, value});
  };
  // Ordered by value these are 3002, 3003, 3001. False picks the first of them and true the
  // second, so a single award with true gives nothing.
  const std::vector awards{award(3001, 5), award(3002, 2), award(3003, 2)};
  EXPECT_EQ(AwardToClaim(awards, false), 3002u);
  EXPECT_EQ(AwardToClaim(awards, true), 3003u) << "equal values keep their order";
  EXPECT_EQ(AwardToClaim({award(1, 1)}, true), std::nullopt);
  EXPECT_EQ(AwardToClaim({}, false), std::nullopt);

  // Skipping takes precedence over a win when both are true.
  EXPECT_EQ(FinishReason(true, true), "skipped");
  EXPECT_EQ(FinishReason(false, true), "win");
  EXPECT_EQ(FinishReason(false, false), "time");
}

}  // namespace
}  // namespace tessaly::preparation_event
