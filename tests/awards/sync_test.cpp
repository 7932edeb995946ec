/*
 * Plays award syncing between a launched app and a test backend. A test grants awards locally or
 * posts them to the backend, launches, and then compares the manager's data, the requests made to
 * the awards route and the ids the backend holds. Collections, flags and watched marks carry over
 * from one Launch to the next, so the order of launches, grants and online switches is part of
 * what is tested. Staged replies stand in for the backend's own answer on a route until they are
 * cleared.
 */
#include "awards/constants.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "base/files.h"
#include "core/utils/z_time.h"
#include "support/awards/awards_test.h"
#include "support/platform/native_calls.h"

namespace tessaly::test {
namespace {

using namespace awards;
using engine::HttpMethod;
using testing::ElementsAre;
using testing::FieldsAre;

class AwardsSyncing : public AwardsTest {
 protected:
  std::vector<std::uint32_t> OnServer() { return AwardsHeldBy(Awards.backend, Zuid()); }
};

TEST_F(AwardsSyncing, AwardsOfTheServerAppearAndComeBackAfterTheFileIsLost) {
  PostAwards(Awards.backend, Zuid(), {{2001, 1000}, {202502, 2000}, {2003, 3000}});
  // The second pass begins after LoseTheCollection, so the same awards have to be rebuilt from the
  // server's list alone.
  for (int run = 0; run < 2; ++run) {
    const std::uint64_t start = ToUnixTime(core::ZTime::Now());
    Launch();
    const EventAwardList shown = Manager().GetEventsAwards();
    // 2001 is on the server too, but GetEventsAwards leaves it out, so this list can be shorter
    // than the stored one.
    ASSERT_THAT(IdsOf(shown), ElementsAre(2003));
    EXPECT_THAT(AbstractAwardModel(*shown[0]),
                FieldsAre(2003u, AwardType::Event, AwardState::Accepted, 3000u, true, false));
    const AwardChallengeModel cup = *Data().ChallengeModels.at(0);
    // The cup was posted with time 2000 but must carry a time no earlier than this run's start,
    // whereas medal 2003 keeps its posted 3000.
    EXPECT_THAT(AbstractAwardModel(cup),
                FieldsAre(202502u, AwardType::Challenge, AwardState::Accepted, testing::Ge(start), true, true));
    EXPECT_EQ(cup.RequiredValue, 1);
    EXPECT_TRUE(Calls(kUserAwardsRoute).empty());

    Launch();
    // This later GET carries x-zor-from; the first request of a user with no history goes without
    // it.
    EXPECT_EQ(Calls(kUserAwardsRoute, HttpMethod::Get).at(0).headers.Find("x-zor-from"), "3");
    EXPECT_FALSE(Data().ChallengeModels.at(0)->IsSyncRequired);
    LoseTheCollection();
  }
}

TEST_F(AwardsSyncing, AnOfflineClaimIsCountedKeptAndPostedInTheNextOnlineRun) {
  Launch();
  SetOnline(false);
  Launch();
  int changes = 0;
  Manager().UnwatchedCountChanged.Subscribe([&] { ++changes; });
  Awards.GrantMedal(1001);
  Awards.GrantMedal(1001);
  Awards.GrantMedal(3001);
  // Three grants give two changes, because the repeated 1001 is neither counted nor announced
  // again.
  EXPECT_EQ(changes, 2);

  // Still offline here: the count of 2 comes from what the previous run stored, and nothing has
  // reached the server yet.
  Launch();
  EXPECT_EQ(Manager().GetTotalUnwatched(), 2);
  EXPECT_THAT(OnServer(), ElementsAre());
  SetOnline(true);
  Launch();
  EXPECT_THAT(OnServer(), ElementsAre(1001, 3001));

  Manager().SetTabWatched(AwardsTabType::Events);
  Launch();
  EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
  // Calls covers the current run only, so the post of the previous launch is not in it. Empty
  // means the two awards were no longer flagged for sending.
  EXPECT_TRUE(Calls(kUserAwardsRoute).empty());
}

TEST_F(AwardsSyncing, BatchesGoOutOneByOneAndAFailureLeavesItsAwardsFlagged) {
  Launch();
  Staged[kUserAwardsRoute] = {.status = 200};
  Awards.GrantMedal(1001);
  // 1003 is claimed with false in its last field and is never posted; only 1002 goes on to the
  // server.
  Manager().ClaimAwards({{1002, AwardType::Event, true}, {1003, AwardType::Event, false}}, true);
  Awards.GrantMedal(1004);
  // Three claims have been made but one request is out: the later awards wait until the first
  // request is answered.
  EXPECT_EQ(Calls(kUserAwardsRoute).size(), 1u);
  RunUntil([&] { return Calls(kUserAwardsRoute).size() == 2; });
  Staged.clear();
  Settle();
  EXPECT_THAT(OnServer(), ElementsAre(1002, 1004));
  Launch();
  // A bare 200 without a body did not count as success for 1001. It stayed flagged, and the next
  // launch posts it, hence its place at the end.
  EXPECT_THAT(OnServer(), ElementsAre(1002, 1004, 1001));
}

TEST_F(AwardsSyncing, TheServerCompletesALocalCupAndTheFirstOfTwoIdsWins) {
  Launch();
  Awards.GrantCup(2026, 5, 12, 31);
  // The local cup has 12 of 31 days, yet its id in the answer is enough to make it won. 2001 comes
  // twice, with times 6 and 7, and the earlier entry is kept, so position in the list decides.
  const UserAwardsResponseModel answer{{{202605, "dc", 5}, {2001, "liveops", 6}, {2001, "dc", 7}}};
  Staged[kUserAwardsRoute] = {.status = 200, .body = AwardsSerializer::Serialize(answer)};
  Launch();
  ASSERT_THAT(IdsOf(Data().ChallengeModels), ElementsAre(202605));
  EXPECT_TRUE(Data().ChallengeModels[0]->IsWon());
  EXPECT_EQ(Data().EventModels.at(0)->ReceivedTimestamp, 6u);
  EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
}

TEST_F(AwardsSyncing, WaitsForTheUserAndThenAsksOnce) {
  const auto setZuid = [](std::string zuid) {
    ReplaceNativeMethod("com.zorvane.identification.engine.IdentificationPlugin", "GetZuid", std::move(zuid));
  };
  setZuid("");
  Start();
  // An empty user id holds the request back for as long as it lasts; once the id is there, exactly
  // one GET may follow.
  RunSeconds(3.5);
  EXPECT_TRUE(Calls(kUserAwardsRoute, HttpMethod::Get).empty());
  setZuid("ann");
  RunSeconds(5);
  ASSERT_EQ(Calls(kUserAwardsRoute, HttpMethod::Get).size(), 1u);
  EXPECT_FALSE(Calls(kUserAwardsRoute, HttpMethod::Get)[0].headers.Find("x-zor-from"));
}

TEST_F(AwardsSyncing, ExportsFinishedAwardsAndMergesThemElsewhere) {
  SetOnline(false);
  Launch();
  Awards.GrantCup(2026, 1, 31, 31);
  // With 12 of 31 days this cup is unfinished, so 202603 must be missing from what the export
  // brings to the server.
  Awards.GrantCup(2026, 3, 12, 31);
  Awards.GrantMedal(3002);
  const base::Bytes exported = Manager().GetSyncData().value();
  Manager().Clear();

  SetOnline(true);
  Launch();
  // Cutting the export to 25 bytes must fail with a report. TakeReports has to consume that report
  // before the valid import follows.
  EXPECT_FALSE(Manager().SetSyncData(base::ByteView(exported).first(25)));
  EXPECT_THAT(TakeReports(), ElementsAre("SetSyncData parse_error"));
  EXPECT_TRUE(Manager().SetSyncData(exported));
  Settle();
  EXPECT_THAT(OnServer(), ElementsAre(202601, 3002));
  EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
  // Importing the same data twice succeeds but finds nothing new, so the count of posts stays at
  // 1.
  EXPECT_TRUE(Manager().SetSyncData(exported));
  EXPECT_EQ(Calls(kUserAwardsRoute).size(), 1u);
}

}  // namespace
}  // namespace tessaly::test
