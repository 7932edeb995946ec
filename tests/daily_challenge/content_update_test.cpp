/*
 * Runs the daily challenge module against a test backend and checks how month packages are
 * fetched, verified, stored, replaced and retried. A typical test sets the backend's failures,
 * calls `Start`, subscribes to the resource manager's events, then lets `Settle` carry the update
 * through before it reads the cache, the collected errors and the analytics. Subscribing has to
 * come between those two calls: the manager belongs to the started module, and an event raised
 * before the subscription is not collected. The rules for ranges, order and delays are tested
 * first as plain functions, without a module.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/files.h"
#include "base/format.h"
#include "core/data/data_provider.h"
#include "daily_challenge/content/daily_challenge_backend_api.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/device/device.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/daily_challenge/daily_challenge_module_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

// With the clock on 31 May 2024 the update covers five months, February to June, and the tests
// below count on that set.
class ContentUpdateTest : public test::DailyChallengeModuleTest {
 public:
  ContentUpdateTest() { SetNow("2024-05-31T14:00:00"); }
  // The hook is set through a free function and outlives the fixture, so it is cleared here even
  // when a failed assertion ends a test early.
  ~ContentUpdateTest() override { base::SetFileFaultHook({}); }

  /// Every write into the package folder fails, as on a disk that refuses.
  static void RefusePackageWrites() {
    // The hook returns the error number an operation fails with, or 0 to let it through. Reads
    // pass, and so do files outside the package folder, so only storing a month is affected.
    base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
      const bool inFolder = path.string().find(DailyChallengeCacheManager::kFolderName) != std::string::npos;
      return inFolder && operation != base::FileOperation::Read ? ENOSPC : 0;
    });
  }

  /// "screen id: fallback code" of each `OnDownloadError`.
  std::vector<std::string> WatchErrors() {
    // The callback writes to a member of the fixture, so a subscription made on an earlier module
    // adds to the same list as a later one.
    Module().ResourceManager()->OnDownloadError.Subscribe(
        [this](const DailyChallengeZorPopupData& popup, std::shared_ptr<core::IFallbackData> fallback) {
          errors.push_back(popup.ScreenId + ": " + std::to_string(fallback->Code()));
        });
    // This is a copy of what has arrived so far. Errors raised later appear only in the `errors`
    // member, which is what the tests read.
    return errors;
  }

  // Nothing empties this between module starts, so tests that start the module in a loop clear it
  // themselves.
  std::vector<std::string> errors;
};

// The day of the second date decides the end of the range: the 19th stops at its own month, the
// 20th adds the next one, and 25 December rolls over into January of the following year. The first
// date only gives the start.
TEST(ContentRulesTest, TheCatalogueReachesIntoNextMonthFromThe20th) {
  EXPECT_EQ(CatalogueRangeFor(DateTime(2024, 2, 29), DateTime(2024, 5, 19)).to, "5_2024");
  EXPECT_EQ(CatalogueRangeFor(DateTime(2024, 2, 29), DateTime(2024, 5, 20)).to, "6_2024");
  EXPECT_EQ(CatalogueRangeFor(DateTime(2024, 10, 1), DateTime(2024, 12, 25)).to, "1_2025");
  EXPECT_EQ(CatalogueRangeFor(DateTime(2024, 2, 29), DateTime(2024, 5, 20)).from, "2_2024");
}

// The month texts sort "9" before "12" before "10" before "1"; today's month then swaps places with the first.
TEST(ContentRulesTest, DownloadOrderSortsByTextThenPutsTodayFirst) {
  std::vector<DailyChallengeContent> content;
  for (const char* date : {"1_2024", "12_2023", "9_2024", "10_2024", "12_2024"}) content.push_back({.date = date});
  // The year counts before the month text, newest first, which gives 9_2024, 12_2024, 10_2024,
  // 1_2024, 12_2023. October is today's month and stands third, so it trades places with 9_2024
  // and the others stay where they are.
  SortForDownload(content, DateTime(2024, 10, 5));
  std::vector<std::string> order;
  for (const auto& entry : content) order.push_back(entry.date);
  EXPECT_EQ(order, (std::vector<std::string>{"10_2024", "12_2024", "9_2024", "1_2024", "12_2023"}));
}

// Both functions walk the same steps, but the server month's first attempt is immediate, so its
// attempt n waits as long as retry n - 1. Past the end of the steps the wait stays at 300 s.
TEST(ContentRulesTest, RetriesAndServerMonthAttemptsFollowTheDelayTable) {
  const std::vector<double> retries{RetryDelay(0), RetryDelay(1), RetryDelay(2), RetryDelay(3), RetryDelay(4)};
  EXPECT_EQ(retries, (std::vector<double>{30, 60, 120, 300, 300}));
  const std::vector<double> attempts{ServerMonthDelay(0), ServerMonthDelay(1), ServerMonthDelay(2),
                                     ServerMonthDelay(3), ServerMonthDelay(4), ServerMonthDelay(5)};
  EXPECT_EQ(attempts, (std::vector<double>{0, 30, 60, 120, 300, 300}));
}

TEST_F(ContentUpdateTest, AMonthThatCannotBeWrittenIsReportedAndNotAnnounced) {
  // Set before the module starts, so that the very first package already meets the failing disk.
  RefusePackageWrites();
  Start();
  WatchErrors();
  std::vector<std::string> downloaded;
  Module().ResourceManager()->OnZvrDownloaded.Subscribe([&](const std::string& key) { downloaded.push_back(key); });
  Settle();
  EXPECT_TRUE(downloaded.empty());
  // One error for each of the five months: a failed write does not stop the months after it.
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0], "dc_download_error: 0");
  EXPECT_FALSE(Module().CacheManager()->IsPackExist("5_2024"));
  // The message starts with a code that tells the kinds of failure apart. A refused write gives 2,
  // a package that fails its check gives 5.
  EXPECT_EQ(test::AnalyticsEvents("dc_error").at(0)["message"].substr(0, 2), "2:");

  // The failure schedules one retry, 30 s later, instead of asking again at once.
  test::ClearAnalyticsEvents();
  RunSeconds(20);
  EXPECT_TRUE(test::AnalyticsEvents("dc_download_pack_start").empty());
  // The disk recovers at 20 s, before the retry is due. The next 11 s carry the clock to 31 s,
  // just past the 30 s wait.
  base::SetFileFaultHook({});
  RunSeconds(11);
  Settle();
  // The sort gives June, May, April, March, February; May, as today's month, then swaps with June.
  EXPECT_EQ(downloaded, (std::vector<std::string>{"5_2024", "6_2024", "4_2024", "3_2024", "2_2024"}));
}

// Each case a package that reads whole but lacks something that a day of May reads of it.
TEST_F(ContentUpdateTest, APackageThatDoesNotOpenOrLacksWhatItsDaysReadIsReportedAndNotStored) {
  const base::Bytes may = test::MonthPackage(5, 2024);
  // The first resource's name hash, one changed byte in the table: the titles are no longer found.
  base::Bytes titlesRenamed = may;
  titlesRenamed[13 + 0 * 6 + 0 * 12] ^= 0x01;
  base::Bytes boardsRenamed = may;
  // The second resource's entry lies 12 bytes further on, so this breaks the name of the boards
  // and leaves the titles findable.
  boardsRenamed[13 + 0 * 6 + 1 * 12] ^= 0x01;
  std::string withoutTheLastDay = test::MonthTitlesList(5, 2024);
  // Cutting from the last entry's comma also removes the closing bracket, so it is put back. The
  // result is still valid JSON, with 30 days instead of 31.
  withoutTheLastDay.erase(withoutTheLastDay.rfind(",{"));
  withoutTheLastDay += "]";
  // Each pair is a file name and the bytes the backend sends under status 200, so the request
  // itself succeeds and only the module's own check can refuse the package. The last case has a
  // boards resource under the right name, but filled with titles.
  const std::pair<const char*, base::Bytes> served[] = {
      // Another month's package, which opens well but holds no "dc05_2024".
      {"april.zvr", test::MonthPackage(4, 2024)},
      // Its titles cut short, as no content builder writes them.
      {"cut.zvr", test::MonthPackage(5, 2024, R"([{"key":)")},
      {"titles-renamed.zvr", titlesRenamed},
      {"boards-renamed.zvr", boardsRenamed},
      {"no-title-for-the-31st.zvr", test::MonthPackage(5, 2024, withoutTheLastDay)},
      {"no-boards.zvr", storage::WriteZvrPackage({{"dc05_2024", base::ToBytes(test::MonthTitlesList(5, 2024))}}, true)},
      {"a-board-that-does-not-read.zvr",
       storage::WriteZvrPackage({{"dc05_2024", base::ToBytes(test::MonthTitlesList(5, 2024))},
                                 {"dc05_2024_boards", base::ToBytes(test::MonthTitlesList(5, 2024))}},
                                true)},
  };
  base::CreateFolders(backend.DataFolder() / "dc");
  std::vector<std::string> failures = {"garbage"};
  for (const auto& [file, bytes] : served) {
    base::WriteFile(backend.DataFolder() / "dc" / file, bytes);
    failures.push_back(std::string("status 200 body-file ") + file);
  }
  for (const std::string& failure : failures) {
    // Both CDN bases get the same failure. With only one of them set, the other could still
    // deliver a good May.
    SetFailures("/dc-cdn/a/5_2024* " + std::string(failure) + "\n/dc-cdn/b/5_2024* " + failure + "\n");
    test::ClearAnalyticsEvents();
    // Without this the months stored by the previous case would still be on the disk, and the four
    // good ones would not be downloaded and announced again.
    base::RemoveFolder(DailyChallengeCacheManager::SavePath());
    Start();
    errors.clear();
    WatchErrors();
    std::vector<std::string> downloaded;
    Module().ResourceManager()->OnZvrDownloaded.Subscribe([&](const std::string& key) { downloaded.push_back(key); });
    Settle();
    // The bad month drops out and the remaining four still arrive in their order.
    EXPECT_EQ(downloaded, (std::vector<std::string>{"6_2024", "4_2024", "3_2024", "2_2024"})) << failure;
    EXPECT_FALSE(Module().CacheManager()->IsPackExist("5_2024")) << failure;
    EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::GetPath("5_2024"))) << failure;
    ASSERT_EQ(errors.size(), 1u) << failure;
    EXPECT_EQ(errors[0], "dc_download_error: 0") << failure;
    const auto reports = test::AnalyticsEvents("dc_error");
    ASSERT_EQ(reports.size(), 1u) << failure;
    EXPECT_EQ(reports[0]["message"].substr(0, 2), "5:") << failure;
  }
}

TEST_F(ContentUpdateTest, HugeTitlesAreCutAndATitleThatDoesNotReadLeavesTheOthers) {
  // One title of 10 MB and one with a lone surrogate, in a package of a few kilobytes.
  // The days before them have titles that do not read either.
  std::string titles = "[";
  // The day is padded to two digits, so 1 becomes "01" and the key matches the dd.MM.yyyy form of
  // the titles.
  for (int day = 1; day <= 28; ++day) {
    titles += R"({"key":")" + base::Format("{0:D2}", day) + R"(.05.2024","value":"\ud800"},)";
  }
  titles += R"({"key":"29.05.2024","value":"Kept"},{"key":"30.05.2024","value":")" + std::string(10'000'000, 'w') +
            R"("},{"key":"31.05.2024","value":"\ud800"}])";
  base::CreateFolders(backend.DataFolder() / "dc");
  base::WriteFile(backend.DataFolder() / "dc" / "huge.zvr", test::MonthPackage(5, 2024, titles));
  SetFailures("/dc-cdn/a/5_2024* status 200 body-file huge.zvr\n");
  Start();
  Settle();
  // The package counts as good although 29 of its titles, the 1st to the 28th and the 31st, do not
  // read.
  ASSERT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));
  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 5, 29)), "Kept");
  const std::optional<std::string> huge = Module().LevelTitle(DateTime(2024, 5, 30));
  ASSERT_TRUE(huge);
  // The cut keeps 255 characters and adds an ellipsis.
  EXPECT_EQ(*huge, std::string(255, 'w') + "\u2026");
  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 5, 31)), std::nullopt);
  EXPECT_EQ(Module().LevelTitle(DateTime(2024, 5, 28)), std::nullopt);
}

TEST_F(ContentUpdateTest, AnUpdateWhoseVersionLeavesTheFolderIsRefusedLikeAFailedWrite) {
  Start();
  Settle();
  auto& cache = *Module().CacheManager();
  // The version becomes part of a file name, so any with a path separator is refused, including
  // the last one, which does not climb out of the folder.
  for (const char* version : {"../../escaped", "a/../../../escaped", "2024/05/31"}) {
    const DailyChallengeContent update{"5_2024", "5_2024/new.zvr", version, 202405};
    EXPECT_FALSE(cache.AddToUpdate(base::AsBytes(std::string_view("bytes")), update)) << version;
    EXPECT_FALSE(cache.Data().PacksToUpdates.contains("5_2024")) << version;
  }
  EXPECT_FALSE(base::FileExists(DailyChallengeCacheManager::SavePath().parent_path() / "escaped"));
  const auto reports = test::AnalyticsEvents("dc_error");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back()["message"].substr(0, 2), "2:");
  EXPECT_EQ(reports.back()["type"], "os");

  // A version of the usual form goes in beside the month, and replaces it at the next run.
  const DailyChallengeContent update{"5_2024", "5_2024/new.zvr", "2024-06-01T10:00:00Z", 202405};
  // The added space leaves the JSON valid but changes the bytes, so the comparison below can tell
  // this package from one built with the plain list.
  const base::Bytes newer = test::MonthPackage(5, 2024, test::MonthTitlesList(5, 2024) + " ");
  ASSERT_TRUE(cache.AddToUpdate(newer, update));
  // Colons in the version become underscores in the file name, while the index keeps the version
  // as it was given.
  EXPECT_TRUE(base::FileExists(DailyChallengeCacheManager::GetPath("5_2024_2024-06-01T10_00_00Z")));
  // Called directly here, in place of a new run of the module.
  cache.ApplyPackagesUpdate();
  EXPECT_EQ(base::ReadFile(DailyChallengeCacheManager::GetPath("5_2024")), newer);
  EXPECT_EQ(cache.GetVersion("5_2024"), "2024-06-01T10:00:00Z");
  EXPECT_EQ(cache.Data().DailyChallengeContents.at("5_2024").dc_path, "5_2024/new.zvr");
}

TEST_F(ContentUpdateTest, AStoredMonthThatNoLongerReadsWholeIsFetchedAgainAtTheNextStart) {
  Start();
  Settle();
  const base::Path may = DailyChallengeCacheManager::GetPath("5_2024");
  const base::Bytes sound = base::ReadFile(may);
  // Taking the calls empties the record, so the later check sees only what the restart asks for.
  TakePackageCalls();
  // Bytes changed on the disk in the middle of the month's package, which keeps its length.
  base::Bytes damaged = sound;
  // At most 256 bytes are changed, and the second condition keeps a short package in bounds. XOR
  // with a nonzero value is sure to change each byte it touches.
  for (std::size_t index = damaged.size() / 2; index < damaged.size() / 2 + 256 && index < damaged.size(); ++index) {
    damaged[index] ^= 0x5A;
  }
  base::WriteFile(may, damaged);
  test::ClearAnalyticsEvents();
  RestartModule();
  Settle();
  // Only the damaged month is fetched again; the other four are still good on the disk.
  EXPECT_EQ(TakePackageCalls(), std::vector<std::string>{"a/5_2024"});
  EXPECT_EQ(base::ReadFile(may), sound);
  EXPECT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));
  const auto reports = test::AnalyticsEvents("dc_error");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["message"].substr(0, 2), "5:");
}

TEST_F(ContentUpdateTest, AMonthThatFailsItsCheckIsAskedForAgainAtTheNextStartNotInALoop) {
  base::CreateFolders(backend.DataFolder() / "dc");
  base::WriteFile(backend.DataFolder() / "dc" / "april.zvr",
                  storage::WriteZvrPackage({{"dc04_2024", base::ToBytes(std::string_view("[]"))}}, true));
  SetFailures("/dc-cdn/a/5_2024* status 200 body-file april.zvr\n/dc-cdn/b/5_2024* status 200 body-file april.zvr\n");
  Start();
  Settle();
  // An hour is far longer than the longest retry wait of 300 s, so a retry caused by the failed
  // check would show up in the calls. A failed write does schedule one; a failed check does not.
  RunSeconds(3600);
  Settle();
  // The bases serve the same file: one is asked, once.
  const std::vector<std::string> calls = TakePackageCalls();
  EXPECT_EQ(std::ranges::count(calls, "a/5_2024"), 1);
  EXPECT_EQ(std::ranges::count(calls, "b/5_2024"), 0);
  EXPECT_EQ(test::AnalyticsEvents("dc_error").size(), 1u);
  RestartModule();
  Settle();
  EXPECT_EQ(std::ranges::count(TakePackageCalls(), "a/5_2024"), 1);
}

TEST_F(ContentUpdateTest, DamagedIndexAndCatalogueRecordsStartAfreshWithAReport) {
  // The records are broken in three ways: JSON cut short, JSON of the wrong shape, and text that
  // is not JSON. They are set before `Start` because the module reads them as it comes up.
  Store->SetValue(DailyChallengeCacheManager::kDataKey, std::string("{\"DailyChallengeContents\":[1,2"));
  Store->SetValue(DailyChallengeResourceManager::kDataKey, std::string("{\"Content\":{\"date\":3}}"));
  Store->SetValue(DailyChallengeDataController::kDailyChallengeDataKey, std::string("garbage"));
  test::ClearAnalyticsEvents();
  Start();
  EXPECT_TRUE(Module().IsInitialized());
  Settle();
  EXPECT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));
  std::vector<std::string> objects;
  for (const auto& report : test::HandledExceptions()) {
    // Other handled exceptions may be recorded as well, so only the reports of damaged records are
    // kept, in the order they were made.
    if (report["source"].find("Damaged record") != std::string::npos) objects.push_back(report["object"]);
  }
  EXPECT_EQ(objects, (std::vector<std::string>{"DailyChallenge_Data", "DailyChallengeCacheManager.Data",
                                               "DailyChallengeResourceManager.Data"}));
}

TEST_F(ContentUpdateTest, TheEndOfAnUpdateIsAnnouncedAlsoWhenItFails) {
  Start();
  int ended = 0;
  Module().ResourceManager()->OnUpdateSequenceEnded.Subscribe([&] { ++ended; });
  Settle();
  EXPECT_EQ(ended, 1);

  // From here on the catalogue request fails, and the second announcement must come from a failed
  // update.
  SetFailures("/dc/api/v1/dc-content status 500\n");
  WatchErrors();
  RunSeconds(31);  // the retry of the first run's end does not come: that run succeeded
  Module().ResourceManager()->DownloadContent();
  Settle();
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"dc_download_error: 10005"}));
}

TEST_F(ContentUpdateTest, AnotherMonthAtTheServiceTurnsFailuresIntoTheTimePopup) {
  SetFailures("/dc/api/v1/current-date other_month\n/dc/api/v1/dc-content status 500\n");
  Start();
  WatchErrors();
  Settle();
  // The popup changes to the wrong time one, but the code stays 10005, the same as for a plain
  // status 500 on the catalogue.
  EXPECT_EQ(errors, (std::vector<std::string>{"dc_wrong_time: 10005"}));
}

TEST_F(ContentUpdateTest, ACdnListWithoutAddressesNamesTheServiceErrors) {
  SetFailures("/dc/api/v1/coord no_cdn\n");
  Start();
  std::string message;
  Module().ResourceManager()->OnDownloadError.Subscribe(
      [&](const DailyChallengeZorPopupData&, std::shared_ptr<core::IFallbackData> fallback) {
        // An error of another type leaves `message` empty, so the comparison below also proves
        // that the service's own error came through.
        auto* server = dynamic_cast<core::ServerFallbackData*>(fallback.get());
        if (server) message = std::to_string(server->ServerCode) + " " + server->Message;
      });
  Settle();
  EXPECT_EQ(message, "1001 maintenance\ntry again later");
  EXPECT_FALSE(Module().CacheManager()->IsPackExist("5_2024"));
}

TEST_F(ContentUpdateTest, InvalidEntriesAreDroppedAndTheRestDelivered) {
  SetFailures("/dc/api/v1/dc-content bad_entry\n");
  Start();
  Settle();
  EXPECT_FALSE(Module().ResourceManager()->ContentExists("13_2024"));
  EXPECT_TRUE(Module().ResourceManager()->ContentExists("5_2024"));
  std::vector<std::string> messages;
  for (const auto& event : test::AnalyticsEvents("dc_error")) messages.push_back(event["message"]);
  // The invalid month is reported once, and its entry does not take the valid ones down with it.
  EXPECT_EQ(messages, std::vector<std::string>{"5:month=13"});
}

TEST_F(ContentUpdateTest, RepliesThatAreNotJsonAreReportedWithTheirBody) {
  struct Case {
    const char* failures;
    const char* message;
    const char* popup;
  };
  // Each service has its own code in the report. An unreadable current date is reported too but
  // raises no popup, hence the empty string.
  for (const Case& c : {Case{"/dc/api/v1/coord garbage\n", "7:", "dc_download_error: 10003"},
                        Case{"/dc/api/v1/dc-content garbage\n", "6:", "dc_download_error: 10003"},
                        Case{"/dc/api/v1/current-date garbage\n", "1:", ""}}) {
    SetFailures(c.failures);
    test::ClearAnalyticsEvents();
    Start();
    errors.clear();
    WatchErrors();
    Settle();
    const auto reports = test::AnalyticsEvents("dc_error");
    ASSERT_EQ(reports.size(), 1u) << c.failures;
    EXPECT_EQ(reports[0]["message"].substr(0, 2), c.message) << c.failures;
    EXPECT_EQ(errors.empty() ? "" : errors[0], std::string(c.popup)) << c.failures;
  }
}

TEST_F(ContentUpdateTest, OnceARetryWasScheduledNoMonthIsForcedForTheRestOfTheRun) {
  // The failure holds for one request only, so the retry after 30 s succeeds and stores May. Only
  // then does the forced update below have a stored month to work on.
  SetFailures("/dc/api/v1/dc-content status 500 times 1\n");
  Start();
  Settle();
  RunSeconds(31);
  Settle();
  ASSERT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));
  TakePackageCalls();
  Module().ForceUpdateContentForMonth(DateTime(2024, 5, 1));
  EXPECT_FALSE(Module().ResourceManager()->IsDownloadingContent());
  RunFrames(5);
  EXPECT_TRUE(TakePackageCalls().empty());
}

TEST_F(ContentUpdateTest, DisposeAbortsWhatIsInFlight) {
  DailyChallengeBackendApi api(Settings, Json, nullptr, nullptr, "2.7.3");
  int answers = 0;
  api.RequestServerTime(Settings->Url(), "1.0", [&](std::optional<ServerTime>) { ++answers; });
  // Success and failure callbacks both count, so an abort reported as a failure would also be
  // noticed.
  api.RequestCdn(
      Settings->Url(), "", "1.0", [&](auto) { ++answers; }, [&](auto, auto) { ++answers; });
  EXPECT_EQ(api.RequestsInFlight(), 2u);
  api.Dispose();
  EXPECT_EQ(api.RequestsInFlight(), 0u);
  RunFrames(3);
  EXPECT_EQ(answers, 0);
  // The object can still be used after `Dispose`. An answer with a time adds 10 and one without
  // adds 1, so exactly 10 means a single good answer and nothing late from the aborted requests.
  api.RequestServerTime(Settings->Url(), "1.0", [&](std::optional<ServerTime> time) { answers += time ? 10 : 1; });
  RunFrames(3);
  EXPECT_EQ(answers, 10);
  EXPECT_EQ(api.RequestsInFlight(), 0u);
}

TEST_F(ContentUpdateTest, OfflineTheUpdateShowsTheNoInternetPopupAndRetries) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Start();
  WatchErrors();
  Settle();
  EXPECT_EQ(errors, (std::vector<std::string>{"dc_no_internet: 10002"}));
  EXPECT_EQ(test::AnalyticsEvents("dc_download_catalog_finish").at(0)["error"], "no internet");
  // The connection returns before the retry is due at 30 s, so that retry can finish the update.
  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  RunSeconds(31);
  Settle();
  EXPECT_TRUE(Module().CacheManager()->IsPackExist("5_2024"));
}

TEST_F(ContentUpdateTest, OfflineEveryFailedUpdateUsesUpARetrySoTheWaitsGrow) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Start();
  WatchErrors();
  // Failures at 0, 30 and 90 s; the next retry waits 120 s.
  RunSeconds(100);
  EXPECT_EQ(errors.size(), 3u);
  // 200 s have now passed, still short of the next retry at 90 + 120 = 210 s.
  RunSeconds(100);
  EXPECT_EQ(errors.size(), 3u);
  // This brings the total to 215 s, so the fourth failure has happened.
  RunSeconds(15);
  EXPECT_EQ(errors.size(), 4u);
}

}  // namespace
}  // namespace tessaly::daily_challenge
