/*
 * Plays whole sessions of the daily challenge's content against a simulated backend with two
 * download bases, a and b. A test sets the date, failures or configuration, starts the module and
 * lets it settle, and then compares package requests, analytics events and cached packs. Requests
 * and events are taken, which empties their records, so a later check sees what happened since.
 * The order of the entries matters throughout, as it is the order in which months were fetched.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/files.h"
#include "core/di/project_context.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "platform/app/app_controller.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/daily_challenge/daily_challenge_module_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

class ContentJourneyTest : public test::DailyChallengeModuleTest {
 public:
  // Late enough in the month for the next one to be fetched too, so the default is five months,
  // 2_2024 to 6_2024.
  ContentJourneyTest() { SetNow("2024-05-31T14:00:00"); }

  /// "month success error" of each "dc_download_pack_finish" since the last call.
  std::vector<std::string> TakePackFinishes() {
    std::vector<std::string> finishes;
    for (const auto& event : test::AnalyticsEvents("dc_download_pack_finish")) {
      // The error is empty on success, which is why the expected entries of finished packages end
      // in a space, as in "2024_05 1 ".
      finishes.push_back(event["month"] + " " + event["success"] + " " + event["error"]);
    }
    test::ClearAnalyticsEvents();
    return finishes;
  }
};

TEST_F(ContentJourneyTest, AFirstStartFetchesTheOfferedMonthsTodaysFirstAndFromThe20thTheNextOneAhead) {
  test::ClearAnalyticsEvents();
  Start();
  std::map<std::string, int> progressFrames;
  // Subscribed between Start and Settle: the resource manager exists by then, and the downloads
  // still run, so none of the five months is missed.
  Module().ResourceManager()->OnZvrDownloadProgressChanged.Subscribe([&](const std::string& key, float progress) {
    EXPECT_GE(progress, 0);
    EXPECT_LE(progress, 1);
    ++progressFrames[key];
  });
  std::vector<std::string> available;
  Module().OnResourceBecameAvailable.Subscribe(
      [&](int month, int year) { available.push_back(std::to_string(month) + "/" + std::to_string(year)); });
  Settle();
  EXPECT_EQ(available, (std::vector<std::string>{"5/2024", "6/2024", "4/2024", "3/2024", "2/2024"}));
  EXPECT_EQ(progressFrames.size(), 5u);
  for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
    // Nothing is stored on a first start, so no request may carry a tag from an earlier answer.
    EXPECT_FALSE(backend.Http().Call(i).headers.Find("If-None-Match")) << backend.Http().Call(i).url;
  }
  // Every package came from the first base, one request per month, with no second try.
  EXPECT_EQ(TakePackageCalls(), (std::vector<std::string>{"a/5_2024", "a/6_2024", "a/4_2024", "a/3_2024", "a/2_2024"}));
  EXPECT_EQ(TakePackFinishes(),
            (std::vector<std::string>{"2024_05 1 ", "2024_06 1 ", "2024_04 1 ", "2024_03 1 ", "2024_02 1 "}));
  for (const char* key : {"2_2024", "3_2024", "4_2024", "5_2024", "6_2024"}) {
    EXPECT_TRUE(Module().CacheManager()->IsPackExist(key)) << key;
  }
  EXPECT_EQ(Module().GetResourceString(DateTime(2024, 5, 31), "dc05_2024").substr(0, 2), "[{");
  EXPECT_NE(Module().GetResourceString(DateTime(2024, 5, 31), "dc05_2024").find("\"key\":\"31.05.2024\""),
            std::string::npos);
}

/// A first start on a day, and the months whose packages it fetched, in order.
struct FirstStart {
  const char* now;
  std::vector<std::string> finishes;
};

// Inherits the fixture's date of 31 May, so each case has to set its own date before the module
// starts.
class NextMonthAheadTest : public ContentJourneyTest, public testing::WithParamInterface<FirstStart> {};

TEST_P(NextMonthAheadTest, FromThe20thTheNextMonthDownloadsAhead) {
  SetNow(GetParam().now);
  test::ClearAnalyticsEvents();
  Start();
  Settle();
  EXPECT_EQ(TakePackFinishes(), GetParam().finishes);
}

// One hour across midnight decides whether June is added. In December the sorted list is 1_2025,
// 9_2024, 12_2024, 11_2024, 10_2024; swapping today's month with the first gives 12_2024, 9_2024,
// 1_2025, 11_2024, 10_2024.
INSTANTIATE_TEST_SUITE_P(
    Days, NextMonthAheadTest,
    testing::Values(
        FirstStart{"2024-05-19T23:30:00", {"2024_05 1 ", "2024_04 1 ", "2024_03 1 ", "2024_02 1 "}},
        FirstStart{"2024-05-20T00:30:00", {"2024_05 1 ", "2024_06 1 ", "2024_04 1 ", "2024_03 1 ", "2024_02 1 "}},
        // Newest year first, then the months as text: "9" before "12"; today's month swaps with the first.
        FirstStart{"2024-12-20T09:00:00", {"2024_12 1 ", "2024_09 1 ", "2025_01 1 ", "2024_11 1 ", "2024_10 1 "}}));

TEST_F(ContentJourneyTest, AFailingFirstBaseGivesWayToTheSecondAndIsReportedOncePerMonth) {
  // Every package request to the first base is answered with 404, so each month needs a second
  // request, to b.
  SetFailures("/dc-cdn/a/* status 404\n");
  test::ClearAnalyticsEvents();
  Start();
  Settle();
  EXPECT_EQ(TakePackageCalls(), (std::vector<std::string>{"a/5_2024", "b/5_2024", "a/6_2024", "b/6_2024", "a/4_2024",
                                                          "b/4_2024", "a/3_2024", "b/3_2024", "a/2_2024", "b/2_2024"}));
  // Each month sends two events: the failure with its status as the error, then the success from
  // the other base.
  EXPECT_EQ(TakePackFinishes(),
            (std::vector<std::string>{"2024_05 0 404", "2024_05 1 ", "2024_06 0 404", "2024_06 1 ", "2024_04 0 404",
                                      "2024_04 1 ", "2024_03 0 404", "2024_03 1 ", "2024_02 0 404", "2024_02 1 "}));
  EXPECT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));

  // Within the session a month's failure is sent once.
  Module().CacheManager()->DeleteResourceFile("5_2024");
  // The deleted pack gives the update something to fetch. Base a is tried and fails again, but
  // only the success is sent this time.
  Module().ResourceManager()->DownloadContent();
  Settle();
  EXPECT_EQ(TakePackageCalls(), (std::vector<std::string>{"a/5_2024", "b/5_2024"}));
  EXPECT_EQ(TakePackFinishes(), (std::vector<std::string>{"2024_05 1 "}));

  // A new app session reports it again; its start also starts an update.
  Module().CacheManager()->DeleteResourceFile("5_2024");
  // No call to DownloadContent follows, because the start of a session brings on the update by
  // itself.
  core::ProjectContext::TryGetInstance<platform::IZorAppController>()->SessionStateChanged.Raise(
      platform::ZorSessionState::started);
  Settle();
  EXPECT_EQ(TakePackageCalls(), (std::vector<std::string>{"a/5_2024", "b/5_2024"}));
  EXPECT_EQ(TakePackFinishes(), (std::vector<std::string>{"2024_05 0 404", "2024_05 1 "}));
}

TEST_F(ContentJourneyTest, ARestartKeepsEverythingAndDownloadsNothing) {
  Start();
  Settle();
  // Progress is written before the restart to show that it survives along with the packs.
  Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, 30), 1);
  const auto content = Module().ResourceManager()->Data().Content;

  RestartModule();
  // Cleared after the restart but before the downloads could run, so an event that starts a pack
  // would be seen below.
  test::ClearAnalyticsEvents();
  Settle();
  EXPECT_TRUE(TakePackageCalls().empty());
  EXPECT_TRUE(test::AnalyticsEvents("dc_download_pack_start").empty());
  EXPECT_EQ(Module().ResourceManager()->Data().Content, content);
  EXPECT_EQ(Module().GetProgressForDay(DateTime(2024, 5, 30)), 1);
  for (const char* key : {"2_2024", "3_2024", "4_2024", "5_2024", "6_2024"}) {
    EXPECT_TRUE(Module().CacheManager()->IsPackExist(key)) << key;
  }
  // The restart sent the stored tags, and heard that nothing changed.
  std::vector<std::string> lists;
  for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
    const engine::HttpCall& call = backend.Http().Call(i);
    // Only the two list requests matter here; each is reduced to its last path part, whether it
    // carried a tag, and the status.
    if (!call.url.ends_with("/coord") && !call.url.ends_with("/dc-content")) continue;
    lists.push_back(call.url.substr(call.url.rfind('/') + 1) + " " +
                    (call.headers.Find("If-None-Match") ? "tagged " : "") +
                    std::to_string(backend.Http().Transfer(i).Reply().status));
    if (call.url.ends_with("/dc-content")) {
      // The requested range runs from the oldest offered month to the one fetched ahead, not to
      // the current month.
      EXPECT_EQ(call.headers.Find("x-zor-from"), "2_2024");
      EXPECT_EQ(call.headers.Find("x-zor-to"), "6_2024");
      EXPECT_EQ(call.headers.Find("x-zor-module-version"), "2.7.3");
      EXPECT_EQ(call.headers.Find("x-zor-zaid"), "332244");
    }
  }
  // Status 304 means not modified, so the module has to go on with the lists it stored.
  EXPECT_EQ(lists, (std::vector<std::string>{"coord tagged 304", "dc-content tagged 304"}));
}

TEST_F(ContentJourneyTest, AStalledPackageMovesOnToTheNextBase) {
  // The rule applies to a single request. May, the first in line, moves on to b, and the later
  // months load from a as usual.
  SetFailures("/dc-cdn/a/* stall 10 times 1\n");
  test::ClearAnalyticsEvents();
  Start();
  // Allows more time than the other tests, since the stalled request has to time out before the
  // next base is tried.
  Settle(60);
  EXPECT_EQ(TakePackageCalls(),
            (std::vector<std::string>{"a/5_2024", "b/5_2024", "a/6_2024", "a/4_2024", "a/3_2024", "a/2_2024"}));
  EXPECT_EQ(TakePackFinishes(), (std::vector<std::string>{"2024_05 0 timeout", "2024_05 1 ", "2024_06 1 ", "2024_04 1 ",
                                                          "2024_03 1 ", "2024_02 1 "}));
}

TEST_F(ContentJourneyTest, ANewVersionWaitsBesideItsMonthUntilTheNextRun) {
  Start();
  Settle();
  std::vector<std::string> downloaded;
  // Subscribed after the first run, so it would hear the new package alone. It must stay silent,
  // as that package is not in use yet.
  Module().ResourceManager()->OnZvrDownloaded.Subscribe([&](const std::string& key) { downloaded.push_back(key); });
  // The service gets a new package for April.
  const base::Path served = backend.DataFolder() / "dc/packages/4_2024.zvr";
  base::CreateFolders(served.parent_path());
  std::string titles = test::MonthTitlesList(4, 2024);
  // The search includes the closing quote so that "Day 10" cannot match, but only the five
  // characters before the quote are replaced, which keeps the list well formed.
  titles.replace(titles.find("Day 1\""), 5, "New Dawn");
  base::WriteFile(served, test::MonthPackage(4, 2024, titles));
  Module().ResourceManager()->DownloadContent();
  Settle();
  // The first five requests belong to the first run, whose record was not taken. The sixth shows
  // that April alone was fetched again.
  EXPECT_EQ(TakePackageCalls(),
            (std::vector<std::string>{"a/5_2024", "a/6_2024", "a/4_2024", "a/3_2024", "a/2_2024", "a/4_2024"}));
  EXPECT_TRUE(downloaded.empty());
  ASSERT_TRUE(Module().CacheManager()->Data().PacksToUpdates.contains("4_2024"));
  // While the update waits, reads still come from the old file, so players do not see a month
  // change in the middle of a run.
  const std::string old = Module().GetResourceString(DateTime(2024, 4, 1), "dc04_2024");
  EXPECT_NE(old, "");
  EXPECT_NE(old, titles);
  // Reads the titles before the switch, so that the check at the end would notice if the old ones
  // were kept.
  const std::optional<std::string> oldTitle = Module().LevelTitle(DateTime(2024, 4, 1));
  EXPECT_NE(oldTitle, "New Dawn");

  // This run puts the waiting package in place without another request, as the empty list of calls
  // at the end confirms.
  Module().ResourceManager()->DownloadContent();
  Settle();
  EXPECT_TRUE(Module().CacheManager()->Data().PacksToUpdates.empty());
  EXPECT_EQ(Module().GetResourceString(DateTime(2024, 4, 1), "dc04_2024"), titles);
  // The titles read once for the old file are read again from the new one.
  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 4, 1)), "New Dawn");
  EXPECT_TRUE(TakePackageCalls().empty());
}

TEST_F(ContentJourneyTest, WithLocalPackagesOnlyTheListsAreFetched) {
  // The configuration must be in place before the module starts.
  Configure(R"({"useLocalZvr":true})");
  Start();
  Settle();
  EXPECT_TRUE(TakePackageCalls().empty());
  // The month counts as present although no package was requested. Even a forced update leaves the
  // network alone in this mode.
  EXPECT_TRUE(Module().ResourceManager()->ContentExists("5_2024"));
  Module().ForceUpdateContentForMonth(DateTime(2024, 5, 1));
  Settle();
  EXPECT_TRUE(TakePackageCalls().empty());
}

TEST_F(ContentJourneyTest, AForcedMonthIsFetchedAgainAsAPendingUpdate) {
  Start();
  Settle();
  // Discards the requests of the first run, so that the next check sees the forced one alone.
  TakePackageCalls();
  // Any day stands for its whole month: the 10th of May asks for 5_2024.
  Module().ForceUpdateContentForMonth(DateTime(2024, 5, 10));
  // The state changes within the call, before any frame has run.
  EXPECT_TRUE(Module().ResourceManager()->IsDownloadingContent());
  Settle();
  EXPECT_EQ(TakePackageCalls(), std::vector<std::string>{"a/5_2024"});
  // The month already has a pack, so the new one is kept as an update instead of replacing it
  // right away.
  EXPECT_TRUE(Module().CacheManager()->Data().PacksToUpdates.contains("5_2024"));
}

}  // namespace
}  // namespace tessaly::daily_challenge
