/*
 * Follows awards from the moment they are granted, claimed or reported as progress to what the
 * player sees: tabs, unwatched counts, year groups and texts. Tests feed the manager and read the
 * result back through it or through Data(). Where a test launches again, the second run shows what
 * was kept, and only then do some counts change.
 */
#include "awards/data/award_time.h"
#include "awards/texts/award_texts.h"
#include "support/awards/awards_test.h"
#include "support/platform/analytics_events.h"
#include "ui/popups/toast_controller.h"

namespace tessaly::test {
namespace {

using namespace awards;
using base::DateTime;
using testing::ElementsAre;
using testing::Pair;
using enum AwardsTabType;

using AwardsCollection = AwardsTest;

TEST_F(AwardsCollection, AFreshInstallationIsReadyInsideInitEvenOffline) {
  SetOnline(false);
  std::vector<std::string> order;
  AwardsManager& manager = Awards.Create();
  // Both events fire inside Init, so subscribing has to happen between Create and Init.
  manager.OnDataActualized.Subscribe([&] { order.push_back("actualised"); });
  manager.OnInitialized.Subscribe([&] { order.push_back("initialised"); });
  Awards.Init();
  EXPECT_THAT(order, ElementsAre("actualised", "initialised"));
  EXPECT_EQ(Data().VersionStr, "2.0.6");
  EXPECT_THAT(manager.GetAllTabs(), ElementsAre(Challenges, Events));
  EXPECT_THAT(TakeReports(), ElementsAre());

  Awards.GrantMedal(2001);
  EXPECT_FALSE(manager.HasCollectedEventAwards()) << "It shows only once the catalog knows it";
  // With this option the Challenges tab is gone from the next run's list, although both tabs were
  // offered before.
  manager.SetOptions(2);
  SetOnline(true);
  Launch();
  EXPECT_THAT(Manager().GetAllTabsWithCount(), ElementsAre(Pair(Events, 1)));
}

TEST_F(AwardsCollection, ACupIsNewOnlyIfItWasInProgressBefore) {
  Launch();
  int changes = 0;
  Manager().UnwatchedCountChanged.Subscribe([&] { ++changes; });
  Manager().ClaimAwards({{202604, AwardType::Challenge, false}, {202606, AwardType::Challenge, false}}, true);
  // 202604 is complete at its first report, so it counts as held but not as new. 202606 is one day
  // short, and 202607 was never claimed, so its 1 of 1 adds nothing.
  Manager().SetChallengeAwardsValues({{202604, 30, 30}, {202606, 29, 30}, {202607, 1, 1}});
  EXPECT_EQ(Manager().GetAwardsCountByType(AwardBackendType::dc), 1);
  EXPECT_EQ(Manager().GetTotalUnwatched(), 0);

  Manager().SetChallengeAwardValues({202606, 30, 30});
  // A lower value after completion is ignored: the next run still finds 30.
  Manager().SetChallengeAwardValues({202606, 3, 30});
  EXPECT_EQ(changes, 0);
  Settle();
  EXPECT_THAT(AwardsHeldBy(Awards.backend, Zuid()), ElementsAre(202604, 202606));
  Launch();
  EXPECT_THAT(Manager().GetAllTabsWithCount(), ElementsAre(Pair(Challenges, 1), Pair(Events, 0)));
  EXPECT_EQ(Data().ChallengeModels.at(1)->CurrentValue, 30);
  // The setting hides the count without marking anything as watched beforehand: it was 1 a moment
  // ago.
  AwardsServices::Settings().ShowNewAwardsBadges = false;
  EXPECT_EQ(Manager().GetTotalUnwatched(), 0);
}

TEST_F(AwardsCollection, ShowsTheBestOfASetAndGroupsByYearNewestFirst) {
  Launch();
  Awards.GrantMedal(1001, DateTime(2024, 12, 31));
  Awards.GrantMedal(2002, DateTime(2026, 1, 1));
  Awards.GrantMedal(2003, DateTime(2025, 2, 1));
  Awards.GrantMedal(2001, DateTime(2026, 2, 1));
  Awards.GrantMedal(3001, DateTime(2025, 3, 1));
  Awards.GrantMedal(77);
  // 2001, 2002 and 2003 form a set, and 2003 stands for it even though the other two were received
  // later. The catalog does not know 77, so it is missing here.
  EXPECT_THAT(IdsOf(Manager().GetEventsAwards()), ElementsAre(2003, 1001, 3001));
  // Counts what is shown, not the six awards granted.
  EXPECT_EQ(Manager().GetTotalUnwatched(), 3);
  const auto years = Manager().GetCollectedEventAwardsByYears();
  // No 2026 group appears, because both awards of that year are hidden behind 2003.
  ASSERT_THAT(years, ElementsAre(testing::Key(2025), testing::Key(2024)));
  EXPECT_THAT(IdsOf(years.at(2025)), ElementsAre(3001, 2003));
}

TEST_F(AwardsCollection, OnlyAClaimInAListCanBeWatchedAlready) {
  Launch();
  // The last value says that the award was watched, but a single claim disregards it. This is the
  // one unwatched award counted at the end.
  Manager().ClaimAward({1001, AwardType::Event, false, 5, true});
  EXPECT_TRUE(Manager().ClaimAwards({{1002, AwardType::Event, false, 5, true}}, true));
  // Neither entry adds an award: 1002 is held already, and 1003 has no type.
  EXPECT_FALSE(Manager().ClaimAwards({{1002, AwardType::Event, true}, {1003, AwardType::None, true}}, true));
  EXPECT_EQ(Manager().GetTotalUnwatched(), 1);
  EXPECT_TRUE(Calls(kUserAwardsRoute).empty());
}

TEST_F(AwardsCollection, HasItsTextsInEveryLanguage) {
  Launch();
  // The same object serves through all the language changes below, so it must look up the current
  // language at each call.
  const AwardTexts& texts = Manager().Texts();
  // Day and month differ, so the three formats below show which comes first.
  const std::uint64_t time = ToUnixTime(DateTime(2025, 3, 9));
  EXPECT_EQ(texts.GetCollectedDateTextLocalized(time), "03/09/2025");
  EXPECT_EQ(texts.GetProgressTextLocalized(12, 31), "12 of 31");
  EXPECT_EQ(texts.GetLocalizedTab(None), "awards_tab_none");

  ui::ToastControllerSettings toast;
  EXPECT_EQ(texts.ConfigureToastTexts(toast), ToastType::error);
  SetOnline(false);
  // The connection is looked at during the call, and the texts of the earlier error are
  // overwritten.
  EXPECT_EQ(texts.ConfigureToastTexts(toast), ToastType::offline);
  EXPECT_EQ(toast.TitleText, "No connection");

  Localization().SetLanguage("de");
  EXPECT_EQ(texts.GetCollectedDateTextLocalized(time), "09.03.2025");
  EXPECT_EQ(texts.GetMonthLocalized(3, true, true), "März");

  Localization().SetLanguage("ar");
  EXPECT_EQ(texts.GetMonthLocalized(3, false, false), "مارس");
  EXPECT_EQ(texts.GetMonthLocalized(3, false, true), Shown("month_short_03"));
  EXPECT_EQ(texts.GetCollectedDateTextLocalized(time), "2025/03/09");
  // In visual order, so the current value is on the right.
  EXPECT_THAT(texts.GetProgressTextLocalized(12, 31), testing::MatchesRegex("31 .* 12"));
}

TEST_F(AwardsCollection, ReportsWithTheModulesVersion) {
  // Bytes are reported as whole mebibytes, rounded down: 6,291,455 is one byte short of 6 and
  // gives 5.
  Analytics::DownloadSuccess(4, 2, 6 * 1048576 - 1);
  Analytics::SendGameHandledException("Catalog", GameHandledException::serialize_error);
  EXPECT_EQ(AnalyticsEvents("awards_download_success").at(0).json,
            R"({"uid":4,"time_1s":2,"disk_space":5,"module_ver":"2.0.6"})");
  EXPECT_EQ(HandledExceptions().back().json,
            R"({"module":"awards","version":"2.0.6","source":"Catalog","reason":"serialize_error"})");
}

}  // namespace
}  // namespace tessaly::test
