/*
 * Covers the joining of addresses, the download of one package from a list of base addresses, and
 * the watch that notices a stalled transfer. `Download()` fills in an order, notes every started
 * and failed attempt and the final result, and starts it. Most tests answer the calls by hand or
 * with a fixed reply; those of `PackageDownloadOverHttp` fetch from a real server on this machine.
 * A failed attempt normally leads to the next base, while lack of space, a rejected content or an
 * abort ends the whole download.
 */
#include "net/packages/package_download.h"
#include "backend/server/loopback_server.h"
#include "base/files.h"
#include "base/format.h"
#include "core/utils/application_utils.h"
#include "engine/http/http_request.h"
#include "net/http/reply_limits.h"
#include "net/net_test.h"
#include "net/packages/stall_watch.h"
#include "net/packages/url_join.h"

namespace tessaly::test {
namespace {

using net::PackageAttempt;
using net::PackageDownloadFailure;
using net::PackageDownloadOrder;
using net::PackageDownloadResult;
using testing::ElementsAre;

struct JoinCase {
  const char* base;
  const char* relative;
  const char* url;
};

class UrlJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(UrlJoin, PutsExactlyOneSlashBetweenBaseAndRelativeAddress) {
  EXPECT_EQ(net::JoinUrl(GetParam().base, GetParam().relative), GetParam().url);
}

// The slashes on both sides of the seam shrink to one, however many there are. An empty relative
// address still leaves the base with a closing slash.
INSTANTIATE_TEST_SUITE_P(Table, UrlJoin,
                         testing::Values(JoinCase{"http://cdn.test/a", "p/7.zvr", "http://cdn.test/a/p/7.zvr"},
                                         JoinCase{"http://cdn.test/a/", "p/7.zvr", "http://cdn.test/a/p/7.zvr"},
                                         // A leading slash is still relative to the base.
                                         JoinCase{"http://cdn.test/a", "/p/7.zvr", "http://cdn.test/a/p/7.zvr"},
                                         JoinCase{"http://cdn.test/a//", "//p", "http://cdn.test/a/p"},
                                         JoinCase{"http://cdn.test", "", "http://cdn.test/"}));

/// Downloads into a feature's folder, noting every attempt and the outcome.
class PackageDownloads : public NetTest {
 public:
  PackageDownloads() { StartServices(); }

  // The target is always replaced, the source of free space only if the order brings none. The
  // subscriptions must come before `Start()`, since a download without bases or space reports its
  // result inside that call. `freeSpace` is read when the download asks, so a test sets it
  // beforehand.
  std::shared_ptr<net::PackageDownload> Download(PackageDownloadOrder order) {
    order.target = Target();
    if (!order.freeSpace) order.freeSpace = [this] { return freeSpace; };
    auto download = std::make_shared<net::PackageDownload>(std::move(order));
    download->AttemptStarted.Subscribe([this](const PackageAttempt& attempt) { started.push_back(attempt.url); });
    download->AttemptFailed.Subscribe([this](const PackageAttempt& attempt) { failed.push_back(attempt); });
    download->Completed.Subscribe([this](const PackageDownloadResult& outcome) { results.push_back(outcome); });
    download->Start();
    return download;
  }

  static base::Path Target() { return core::ApplicationUtils::OpsResources() / "com.test.feature/LevelsPack/7.zvr"; }
  // Looks at both the final and the temporary path, so a half-written file counts as left behind
  // too.
  static bool LeftNoFile(const net::PackageDownload& download) {
    return !base::FileExists(Target()) && !base::FileExists(download.TemporaryPath());
  }

  // 5003 bytes. `size` is computed from this member and has to stay declared after it.
  const std::string package = std::string(5000, 'p') + "end";
  const std::int64_t size = static_cast<std::int64_t>(package.size());
  // Far more than the package needs, so space matters only in the tests that lower it.
  std::int64_t freeSpace = 1 << 30;
  std::vector<std::string> started;
  std::vector<PackageAttempt> failed;
  std::vector<PackageDownloadResult> results;
};

/// The backend over real HTTP, which serves the package through the asset server's CDN.
class PackageDownloadOverHttp : public PackageDownloads {
 public:
  PackageDownloadOverHttp() {
    backend.PutResource("7.zvr", package);
    // The base class has already connected the fake network; from here on requests go through curl
    // instead.
    engine::Http::SetTransport(engine::MakeCurlTransport());
  }

  // Real replies take an unknown number of frames, so the loop asks the download itself. It ends
  // only if the server answers or refuses each attempt.
  void RunUntilDone(const net::PackageDownload& download) {
    // The clock stands still, so no time-out can fire however slow the machine is.
    while (!download.IsDone()) Skip(0);
  }

  // Serves the folder of the backend, which the base class has created by now. The two addresses
  // below are built from this member and must stay declared after it.
  const backend::LoopbackServer server{{.dataFolder = backend.DataFolder()}};
  const std::string missingBase = server.Address() + "/nowhere/";
  const std::string cdnBase = server.Address() + "/assets/cdn";
};

// One base ends in a slash and the other does not, and the relative address begins with one, so
// both joins are seen on real calls. The result lists both attempts, the failed one too, and
// `Delivered()` gives the one that succeeded.
TEST_F(PackageDownloadOverHttp, TriesTheNextBaseAfterAFailureAndKeepsTheCheckedFile) {
  const auto download = Download({.bases = {missingBase, cdnBase}, .relativeUrl = "/7.zvr", .declaredSize = size});
  RunUntilDone(*download);

  EXPECT_THAT(started, ElementsAre(missingBase + "7.zvr", cdnBase + "/7.zvr"));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].baseIndex, 0u);
  EXPECT_EQ(failed[0].failure, PackageDownloadFailure::HttpStatus);
  EXPECT_EQ(failed[0].status, 404);
  EXPECT_EQ(failed[0].freeSpace, freeSpace);
  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0].IsSuccess());
  EXPECT_EQ(results[0].attempts.size(), 2u);
  EXPECT_EQ(results[0].Delivered()->baseIndex, 1u);
  EXPECT_EQ(results[0].Delivered()->status, 200);
  EXPECT_EQ(results[0].Delivered()->bytes, package.size());
  EXPECT_EQ(base::ReadTextFile(Target()), package);
  EXPECT_FALSE(base::FileExists(download->TemporaryPath()));
}

// The server sends 5003 bytes where 5004 are declared. A body that is too short shows only at its
// end, so the status is fine and the size check afterwards fails the attempt.
TEST_F(PackageDownloadOverHttp, DeletesAFileOfTheWrongSizeAndSaysSo) {
  const auto download = Download({.bases = {cdnBase}, .relativeUrl = "7.zvr", .declaredSize = size + 1});
  RunUntilDone(*download);

  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::WrongSize);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].bytes, package.size());
  EXPECT_EQ(failed[0].error,
            base::Format("File has wrong size after download. has: {0}. need {1}. remove", size, size + 1));
  EXPECT_TRUE(LeftNoFile(*download));
}

// With 5002 bytes free for 5003, the refusal is noted once and not again for the second base, as
// another address would not change the space.
TEST_F(PackageDownloads, RefusesAPackageLargerThanTheFreeSpaceBeforeSendingAnything) {
  freeSpace = size - 1;
  const auto download =
      Download({.bases = {"http://a.test", "http://b.test"}, .relativeUrl = "7.zvr", .declaredSize = size});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::NoSpace);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].freeSpace, size - 1);
  EXPECT_EQ(failed[0].error, base::Format("Available space: '{0}'. Required: '{1}'", size - 1, size));
  EXPECT_TRUE(started.empty());
  // Frames run here to show that no call was merely delayed.
  RunFrames(2);
  EXPECT_EQ(Http().Count(), 0u);
  EXPECT_TRUE(LeftNoFile(*download));
}

// 5003 bytes free for 5003 pass the default rule, but not `MoreThanSize`. The single start belongs
// to the first download, which has no result yet because no frame has run, and the single result
// to the stricter one.
TEST_F(PackageDownloads, FreeSpaceEqualToTheSizeIsEnoughUnlessTheRuleAsksForMore) {
  freeSpace = size;
  const PackageDownloadOrder order{.bases = {"http://a.test"}, .relativeUrl = "7.zvr", .declaredSize = size};
  Download(order);
  PackageDownloadOrder stricter = order;
  stricter.freeSpaceRule = net::FreeSpaceRule::MoreThanSize;
  Download(stricter);
  EXPECT_EQ(started.size(), 1u);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::NoSpace);
}

// From index 2 of three bases the next is index 0, and the count of 2 stops before b.test is
// reached. `baseIndex` is the place in the list, not the number of the attempt.
TEST_F(PackageDownloads, StartsAtTheGivenBaseWrapsAroundAndStopsAtTheCount) {
  Http().server = [](const engine::HttpCall&) { return Reply(500); };
  const auto download = Download({.bases = {"http://a.test", "http://b.test", "http://c.test"},
                                  .firstBase = 2,
                                  .baseCount = 2,
                                  .relativeUrl = "7.zvr"});
  RunFrames(4);
  EXPECT_THAT(started, ElementsAre("http://c.test/7.zvr", "http://a.test/7.zvr"));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::HttpStatus);
  EXPECT_EQ(results[0].attempts.back().baseIndex, 0u);

  // A saved index that the list no longer reaches starts at the first base.
  started.clear();
  const auto again = Download({.bases = {"http://a.test", "http://b.test"}, .firstBase = 7, .relativeUrl = "7.zvr"});
  // The 7 is not wrapped around: its remainder by 2 would be 1 and lead to b.test.
  EXPECT_THAT(started, ElementsAre("http://a.test/7.zvr"));
}

TEST_F(PackageDownloads, CutsOffAnAttemptThatRunsPastTheDeclaredSizeAndTriesTheNextBase) {
  HoldCalls();
  const auto download =
      Download({.bases = {"http://a.test", "http://b.test"}, .relativeUrl = "7.zvr", .declaredSize = 4});
  RunFrames(1);
  // The first declares more than the size, and is refused before its body is read.
  Http().Transfer(0).BeginReply(200, {{"Content-Length", "5000000000"}});
  RunFrames(1);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].failure, PackageDownloadFailure::WrongSize);
  // The true length is not known when an attempt is cut off, so the message says only "more than
  // 4".
  EXPECT_EQ(failed[0].error, "File has wrong size during download. has: more than 4. need 4. remove");
  EXPECT_EQ(Http().Call(1).url, "http://b.test/7.zvr");
  // The declared size goes along with the call as the limit for its body.
  EXPECT_EQ(Http().Call(1).maxBodyBytes, 4u);

  // The second declares nothing and sends on; it is cut off at the byte past the size, and its file is gone.
  Http().Transfer(1).BeginReply(200, {});
  // Exactly four bytes are still allowed, and the attempt goes on with its temporary file in
  // place.
  Http().Transfer(1).Receive(base::AsBytes(std::string_view("abcd")));
  EXPECT_TRUE(base::FileExists(download->TemporaryPath()));
  Http().Transfer(1).Receive(base::AsBytes(std::string_view("e")));
  RunFrames(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::WrongSize);
  // The byte that broke the limit is not counted.
  EXPECT_EQ(results[0].attempts.back().bytes, 4u);
  EXPECT_TRUE(LeftNoFile(*download));
}

TEST_F(PackageDownloads, WithoutADeclaredSizeAFileIsBoundedByItsKind) {
  HoldCalls();
  Download({.bases = {"http://a.test"}, .relativeUrl = "7.zvr"});
  RunFrames(1);
  EXPECT_EQ(Http().Call(0).maxBodyBytes, net::MaxReplyBytes(net::ReplyKind::PackageFile));
}

// There is nothing to attempt, so the result arrives inside `Start()` and no frame is needed.
TEST_F(PackageDownloads, AnEmptyListOfBasesEndsAtOnce) {
  Download({.relativeUrl = "7.zvr"});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::NoBases);
  EXPECT_TRUE(results[0].attempts.empty());
}

TEST_F(PackageDownloads, ASkippedBaseGivesWayToTheNextAndAnAbortEndsInSilence) {
  HoldCalls();
  const auto download = Download({.bases = {"http://a.test", "http://b.test"}, .relativeUrl = "7.zvr"});
  RunFrames(1);
  Http().Transfer(0).BeginReply(200, {});
  Http().Transfer(0).Receive(base::AsBytes(std::string_view("half")));
  download->SkipCurrentBase();
  // Skipping takes effect within the call: the failure is noted with the four bytes received so
  // far, and the next base is started before another frame runs.
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].failure, PackageDownloadFailure::Skipped);
  EXPECT_EQ(failed[0].bytes, 4u);
  EXPECT_THAT(started, ElementsAre("http://a.test/7.zvr", "http://b.test/7.zvr"));

  // Lets the call to the second base go out, so that there is one to abort and to answer late.
  RunFrames(1);
  download->Abort();
  Http().Answer(1, Reply(200, "late"));
  RunFrames(2);
  // An abort sends no result. Whoever waits for `Completed` hears nothing, and only `IsDone()`
  // tells that the download is over.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(download->IsDone());
  EXPECT_TRUE(LeftNoFile(*download));
}

TEST_F(PackageDownloadOverHttp, KeepsAPackageInMemoryOnceItPassesItsCheck) {
  std::vector<std::size_t> checked;
  const auto download = Download({.bases = {missingBase, cdnBase},
                                  .relativeUrl = "7.zvr",
                                  .delivery = net::PackageDelivery::Memory,
                                  .check = [&](const base::Bytes& body) {
                                    checked.push_back(body.size());
                                    return true;
                                  }});
  RunUntilDone(*download);

  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0].IsSuccess());
  EXPECT_EQ(results[0].Delivered()->bytes, package.size());
  // The 404 of the first base is never offered to the check.
  EXPECT_THAT(checked, ElementsAre(package.size()));
  EXPECT_EQ(base::AsText(download->TakeBody()), package);
  // The body is handed over once; a second call gets an empty one.
  EXPECT_TRUE(download->TakeBody().empty());
  EXPECT_TRUE(LeftNoFile(*download));
}

// The 13 bytes arrive with status 200 but fail a check that wants more than 100. Unlike a bad
// status or size, this does not lead to the next base, so b.test is never started.
TEST_F(PackageDownloads, AContentThatFailsItsCheckEndsTheDownloadAndIsNotKept) {
  Http().server = [](const engine::HttpCall&) { return Reply(200, "not a package"); };
  const auto download = Download({.bases = {"http://a.test", "http://b.test"},
                                  .relativeUrl = "7.zvr",
                                  .delivery = net::PackageDelivery::Memory,
                                  .sizeLimit = net::ReplyKind::MonthPackage,
                                  .check = [](const base::Bytes& body) { return body.size() > 100; }});
  RunFrames(3);
  EXPECT_EQ(Http().Call(0).maxBodyBytes, net::MaxReplyBytes(net::ReplyKind::MonthPackage));
  EXPECT_THAT(started, ElementsAre("http://a.test/7.zvr"));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].failure, PackageDownloadFailure::Rejected);
  EXPECT_EQ(results[0].attempts.back().bytes, 13u);
  EXPECT_TRUE(download->TakeBody().empty());
  EXPECT_TRUE(LeftNoFile(*download));

  // A check is given the body in memory. An order that has one but leaves the delivery at its
  // default is refused by the constructor, before anything starts.
  EXPECT_THROW(net::PackageDownload(
                   {.bases = {"http://a.test"}, .target = Target(), .check = [](const base::Bytes&) { return true; }}),
               base::ArgumentError);
}

TEST_F(PackageDownloads, ASkippedBaseInMemoryMayBeLeftToItsTimeOut) {
  HoldCalls();
  const auto download = Download(
      {.bases = {"http://a.test", "http://b.test"}, .relativeUrl = "7.zvr", .delivery = net::PackageDelivery::Memory});
  RunFrames(1);
  // In this mode the skipped call stays open while the next base is tried, so two transfers run
  // side by side and the first may still answer.
  download->SkipCurrentBase(net::SkipMode::LetTimeOut);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].failure, PackageDownloadFailure::Skipped);
  EXPECT_FALSE(Http().Transfer(0).HasEnded());

  // The first answers late and counts for nothing; the second delivers.
  Http().Answer(0, Reply(200, "late"));
  // This frame also sends the call to the second base, which is answered below.
  RunFrames(1);
  EXPECT_TRUE(results.empty());
  Http().Answer(1, Reply(200, "pack"));
  RunFrames(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Delivered()->baseIndex, 1u);
  EXPECT_EQ(base::AsText(download->TakeBody()), "pack");
}

TEST(StallWatch, FiresAfterTheLimitWithoutProgressAndStartsOverWhenProgressGrows) {
  net::StallWatch watch(3.0);
  // The time without progress must pass the limit, not just reach it: 1.5 and 1.5 make 3.0 and
  // stay quiet, and another 0.1 fires.
  EXPECT_FALSE(watch.Observe(0, 1.5));
  EXPECT_FALSE(watch.Observe(0, 1.5));
  EXPECT_TRUE(watch.Observe(0, 0.1));
  // Growth from 0 to 0.2 sets the time to zero and drops the 2.9 seconds of this step as well. The
  // next step counts 2.9, and the last reaches 3.1, because a fall to 0.1 is no progress.
  EXPECT_FALSE(watch.Observe(0.2f, 2.9));
  EXPECT_FALSE(watch.Observe(0.2f, 2.9));
  EXPECT_TRUE(watch.Observe(0.1f, 0.2));
  watch.Reset();
  // Nothing of the 3.1 seconds is left after the reset, and 3.0 alone is not past the limit.
  EXPECT_FALSE(watch.Observe(0.1f, 3.0));
}

}  // namespace
}  // namespace tessaly::test
