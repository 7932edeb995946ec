/*
 * Runs a client of the asset server through simulated time against a fake backend and checks what
 * its callers hear. A test stages replies, reads ids and compares the texts that the callbacks
 * noted in `heard`. `Heard()` lets half a second pass and then empties that log, so a check sees
 * just what came since the one before; `heard` itself is read where the clock must stand still. A
 * new stage replaces the previous one.
 */
#include "asset_server_test.h"
#include "engine/scene/time.h"

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AssetRequests = AssetServerTest;

// The id given twice is asked for once. The second success call brings the cached "a" again,
// together with "b".
TEST_F(AssetRequests, ABatchHearsOfTheCachedOnesFirstThenOfEachDownloadAndFailure) {
  Start();
  Read("a");
  Heard();
  const auto request = resources->GetResourcesAsBytesArrays(
      {"b", "a", "unknown", "b"},
      [&](const net::ResourceBytes& all) {
        heard.push_back(base::Join(all, "+", [](const auto& entry) { return entry.first; }));
      },
      [&](const net::ResourceIds& ids) { heard.push_back("failed " + base::Join(ids, "+")); });
  EXPECT_THAT(Heard(), ElementsAre("a", "b+a", "failed unknown"));
  EXPECT_EQ(request->Id(), 2u);
  EXPECT_THAT(Reported("message"), ElementsAre("Error on download file "));

  // Calls 0 to 2 are the CDN list, the first read's query and its download. The batch's query
  // sends the ETag of a cached id and an empty text for the others.
  const engine::HttpCall& content = Http().Call(3);
  EXPECT_EQ(base::AsText(content.body), R"({"b":"","a":")" + Meta("a").At("ETag").AsText() + R"(","unknown":""})");
  EXPECT_EQ(base::Join(content.headers, " ", [](const auto& header) { return header.first; }),
            "keep-alive connection x-zor-zaid x-zor-platform x-zor-app-version x-zor-screen-resolution x-zor-locale "
            "x-zor-status user-agent Content-Type");
  RunSeconds(31);
  EXPECT_EQ(backend.CountCalls("/content"), 2) << "a 404 is not retried";
}

TEST_F(AssetRequests, AReadFailsOnceWhileTheBackendIsDownAndIsMadeGoodByARetry) {
  Start();
  backend.SetDown(true);
  Read("a");
  RunSeconds(31);
  EXPECT_THAT(Heard(), ElementsAre("failed"));
  backend.SetDown(false);
  RunSeconds(60);
  EXPECT_THAT(Heard(), ElementsAre("retry old"));
  RunSeconds(125);
  EXPECT_EQ(backend.CountCalls("/content"), 3);
}

TEST_F(AssetRequests, WithoutACdnListAReadWaitsOutTheTimeOutAndStillRecovers) {
  backend.SetDown(true);
  Start();
  Read("a");
  // The read is 29 seconds old after this step and 31 after the next, on either side of the
  // time-out.
  RunSeconds(29);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(2);
  backend.SetDown(false);
  RunSeconds(30);
  EXPECT_THAT(Heard(), ElementsAre("failed", "retry old"));
}

TEST_F(AssetRequests, ASeriesRunsThroughTheDelaysEvenWhenEveryAnswerIsUnreadable) {
  Start();
  SetOnline(false);
  Read("a");
  EXPECT_THAT(heard, ElementsAre("failed"));
  SetOnline(true);
  std::vector<int> times;
  Http().server = [&](const auto&) {
    // Rounding down to tens hides the frame steps: the gaps are 60, 120, 240 and 300 seconds.
    times.push_back(static_cast<int>(engine::Time::Scaled() / 10) * 10);
    return Reply(200);
  };
  // 5000 steps of 0.25 make 1250 seconds, room for a sixth attempt near 1050 if the last gap were
  // repeated.
  for (int i = 0; i < 5000; ++i) Skip(0.25);
  EXPECT_THAT(times, ElementsAre(30, 90, 210, 450, 750));
  EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(AssetRequests, ASilentCdnIsLeftAfterFiveSecondsForTheNext) {
  StageReply("/coord", Reply(200, R"({"content":{"cdn":["http://silent.test","http://backend.test/assets/cdn"]}})"));
  Start();
  StageReply("silent.test", std::nullopt);
  Read("a");
  RunSeconds(4.9);
  EXPECT_THAT(heard, IsEmpty());
  // Settling moves the clock from 4.9 to 5.4 seconds, past the limit.
  EXPECT_THAT(Heard(), ElementsAre("old"));
  EXPECT_THAT(HandledExceptions(), IsEmpty());
}

TEST_F(AssetRequests, AnAnswerThatGivesNothingFailsTheCallerWithoutRetriesAndFreesItsSlot) {
  Start();
  ExpectError("Error");
  // Four requests run at once, so the fifth and sixth reads would hang if a failed one kept its
  // slot.
  for (const char* answer : {"<html>", "", "null", "{}", "[]", R"([{"resource_id":"b","url":"b"}])"}) {
    StageReply("/content", Reply(200, answer));
    Read("a");
    EXPECT_THAT(Heard(), ElementsAre("failed")) << answer;
  }
  RunSeconds(31);
  EXPECT_EQ(backend.CountCalls("/content"), 6);
  EXPECT_THAT(Reported("reason"), ElementsAre("parse_error", "parse_error"));
  EXPECT_THAT(base::ListFiles(Cached("")), ElementsAre(Cached("coord")));
}

TEST_F(AssetRequests, EveryParallelReadOfOneIdIsAnswered) {
  Start();
  // The first four download it side by side; by the time the last ones are sent, it is cached and current.
  for (int i = 0; i < 12; ++i) Read("a");
  EXPECT_EQ(Heard(), Texts(12, "old"));
  EXPECT_LT(backend.CountCalls("/cdn/"), 12);
}

TEST_F(AssetRequests, FourRunAtOnceAndTheRestByPriorityThenAge) {
  resources = MakeResourcesProvider();
  StageReply("/content", std::nullopt);
  // Nothing has settled since the provider was made, so the six reads queue up before the first is
  // sent.
  for (const auto& [id, priority] : {std::pair("c", 0), {"d", 1}, {"e", 0}, {"f", 2}, {"g", 1}, {"h", 0}})
    Read(id, priority);
  Settle();
  EXPECT_EQ(backend.CountCalls("/content"), 4);
  Http().Answer(1, Reply(404));
  Settle();
  std::string order;
  // Call 0 is the CDN list, and character 2 of a body such as {"f":""} is the id. First f (2), d
  // and g (1) and c (0) go out; the 404 for f then lets in e, which is older than h.
  for (std::size_t i = 1; i < Http().Count(); ++i) order += Http().Call(i).body.at(2);
  EXPECT_EQ(order, "fdgce");
}

TEST_F(AssetRequests, ADownloadWhoseCdnsWereTakenAwayFailsAndIsRetried) {
  Start();
  Relaunch();
  StageReply("/coord", Reply(200, R"({"content":{"cdn":[]}})"));
  resources = MakeResourcesProvider();
  Read("a");
  EXPECT_THAT(Heard(), ElementsAre("failed"));
  Unstage();
  // The first attempt fetches a new list but times out waiting, since only the run's first list starts requests.
  RunSeconds(30 + 30 + 60);
  EXPECT_THAT(Heard(), ElementsAre("retry old"));
}

TEST_F(AssetRequests, ProgressFollowsTheDownload) {
  Start();
  StageReply("/cdn/", std::nullopt);
  std::vector<int> steps;
  const auto request = Read("a");
  request->OnProgressChanged.Subscribe([&](int progress) { steps.push_back(progress); });
  EXPECT_EQ(request->Progress(), 3);
  Settle();
  engine::HttpTransfer& download = Http().Transfer(2);
  download.BeginReply(200, {{"Content-Length", "4"}});
  download.Receive(base::AsBytes("ab"));
  Settle();
  download.Receive(base::AsBytes("cd"));
  download.Finish();
  Settle();
  // The 6 comes before any byte of the file has arrived; two of the four declared bytes give 50.
  EXPECT_THAT(steps, ElementsAre(6, 50, 100));
}

}  // namespace
}  // namespace tessaly::test
