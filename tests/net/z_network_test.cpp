/*
 * Tests the request queue on top of the scripted HTTP layer: how many calls it keeps open, which
 * request goes next, and when it retries or gives up. The fixture's models write their outcome
 * into one list, while the calls that went out are read back from their URLs, so a test can
 * compare what was sent with what was heard. Time and replies advance only when a test runs frames
 * or seconds. Several tests use a queue with one slot, where the order of sending is easy to see.
 */
#include "net/queue/z_network.h"

#include "net_test.h"

namespace tessaly::test {
namespace {

using namespace net;
using testing::ElementsAre;

class RequestQueue : public NetTest {
 public:
  RequestQueue() { HoldCalls(); }

  /// Its outcome is noted as "NAME ok RETRIES" or "NAME REASON CODE".
  ZNetworkRequestModel Model(const std::string& name, int priority = 0, float timeOut = 0) {
    // The callbacks copy the name, because they run after this function has returned and the
    // reference may be gone. They also use the fixture, which has to outlive the queue.
    return {
        .Url = kHost + name,
        .Priority = priority,
        .TimeOutSeconds = timeOut,
        .OnSuccess =
            [=, this](const auto& result) { heard.push_back(name + " ok " + std::to_string(result.RetriesDone)); },
        .OnFailed =
            [=, this](const auto& result) {
              heard.push_back(name + " " + base::EnumName(result.Reason) + " " + std::to_string(result.ResponseCode));
            }};
  }

  /// The names of all calls so far, run together.
  std::string Sent() {
    std::string names;
    // Cutting off the host leaves the name. A retry is a call of its own, so its letter appears
    // again.
    for (std::size_t i = 0; i < Http().Count(); ++i) names += Http().Call(i).url.substr(kHost.size());
    return names;
  }

  void AnswerAll(int status) {
    // Also serves calls that are already open, not just later ones.
    Http().server = [status](const auto&) { return Reply(status, "body"); };
  }

  inline static const std::string kHost = "http://server.test/";
  Texts heard;
};

TEST_F(RequestQueue, KeepsSevenOfTwentyOpenAndAnswersEachOnce) {
  ZNetwork network;
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(network.Get(Model(std::to_string(i))), std::uint64_t(i));
  // Request 3 is open at this point and 15 is still waiting, so both kinds of abort are covered.
  // The freed slot is filled inside the call: the first pass below expects seven open before any
  // frame has run.
  network.Abort(3);
  network.Abort(15);
  // The count grows as answers free slots and waiting requests are sent, so it is read again on
  // each pass.
  for (std::size_t call = 0; call < Http().Count(); ++call) {
    int open = 0;
    for (std::size_t i = 0; i < Http().Count(); ++i) open += !Http().Transfer(i).HasEnded();
    EXPECT_LE(open, 7);
    // Only while requests are still waiting must all seven slots be taken; towards the end the
    // queue runs dry and just the upper bound holds.
    if (call < 10) {
      EXPECT_EQ(open, 7);
    }
    Http().Answer(call, Reply(200));
    RunFrames();
  }
  Texts expected;
  for (int i = 1; i <= 20; ++i) {
    if (i != 3 && i != 15) expected.push_back(std::to_string(i) + " ok 0");
  }
  EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected));
}

TEST_F(RequestQueue, SendsByPriorityAndTheNewestAmongEquals) {
  ZNetwork network(1);
  for (const auto& [name, priority] : {std::pair("a", 0), {"b", 5}, {"c", 3}, {"d", 3}, {"e", 9}}) {
    network.Get(Model(name, priority));
  }
  AnswerAll(200);
  RunFrames(5);
  // The free slot takes a at once, despite its low priority. Then come e with 9 and b with 5, and
  // of the two with 3 the later d goes before c.
  EXPECT_EQ(Sent(), "aebdc");
}

TEST_F(RequestQueue, RetriesFiveTimesExceptAfter400And422) {
  std::map<char, int> attempts;
  Http().server = [&](const engine::HttpCall& call) {
    const char name = call.url.back();
    // The map is built anew for each call, so the increment runs for whichever name was called,
    // and the attempts of b are counted too.
    const std::map<char, int> status{{'a', ++attempts[name] == 6 ? 200 : 500}, {'b', 404}, {'c', 422}, {'d', 304}};
    return Reply(status.at(name));
  };
  ZNetwork network;
  for (const char* name : {"a", "b", "c", "d"}) network.Get(Model(name));
  RunFrames(10);
  // The 422 ends c at once with its code, and 304 counts as success. The sixth attempt of a
  // succeeds after five retries, while b fails six times and reports -1 instead of 404.
  EXPECT_THAT(heard, ElementsAre("c ResponseCode 422", "d ok 0", "a ok 5", "b MaxRetryAttemptsAchieved -1"));
  EXPECT_EQ(attempts['b'], 6);
}

TEST_F(RequestQueue, TheBudgetSpansAllAttemptsButNotTheFirstWait) {
  ZNetwork network(1);
  network.Get(Model("a", 0, 2.5f));
  // The HTTP layer takes whole seconds, so 2.5 is rounded up and the queue itself has to enforce
  // the exact limit.
  EXPECT_EQ(Http().Call(0).timeoutSeconds, 3);
  RunSeconds(2);
  Http().Answer(0, Reply(500));
  RunFrames();
  // Waits behind a for longer than its own 0.25 seconds without failing, because its budget has
  // not begun to run.
  network.Get(Model("b", 0, 0.25f));
  RunSeconds(0.4);
  EXPECT_TRUE(heard.empty());
  // Brings a to about 2.6 seconds over both attempts, past its 2.5, although the second attempt
  // alone has taken only 0.6.
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("a TimeOut -1"));
  EXPECT_TRUE(Http().Transfer(1).HasEnded());
}

TEST_F(RequestQueue, AWaitingRetryTimesOutAndItsCallbackMayChangeTheQueue) {
  ZNetwork network(1);
  ZNetworkRequestModel model = Model("a", 0, 1);
  // Runs while the queue is handling the time-out, and both removes a request and adds one.
  model.OnFailed = [&](const auto&) {
    network.Abort(2);
    network.Get(Model("c"));
  };
  network.Get(model);
  Http().Answer(0, Reply(500));
  RunFrames();
  network.Get(Model("b"));
  // The second failure sends a back to waiting and b takes the only slot. When a runs out of time
  // there, its callback aborts b, and c gets the slot.
  Http().Answer(1, Reply(500));
  RunSeconds(2);
  EXPECT_EQ(Sent(), "aabc");
}

TEST_F(RequestQueue, ARequestAbortedDuringTheWalkIsNeitherAnsweredNorSentAgain) {
  ZNetwork network;
  ZNetworkRequestModel aborter = Model("b");
  // At this moment a has failed and is due for a retry, and c has its reply but has not been told.
  // Neither may go on, and the exception must not keep d from being heard.
  aborter.OnSuccess = [&](const auto&) {
    network.Abort(1);
    network.Abort(3);
    throw base::Error("a callback's own fault");
  };
  ExpectError("a callback's own fault");
  for (const auto& model : {Model("a"), aborter, Model("c"), Model("d")}) network.Get(model);
  Http().server = [](const engine::HttpCall& call) { return Reply(call.url.ends_with('a') ? 500 : 200); };
  RunFrames(3);
  EXPECT_EQ(Sent(), "abcd");
  EXPECT_THAT(heard, ElementsAre("d ok 0"));
}

TEST_F(RequestQueue, RefusesInsideTheCallWithoutANetwork) {
  ZNetwork network;
  SetOnline(false);
  EXPECT_EQ(network.Get(Model("a")), 0u);
  EXPECT_THAT(heard, ElementsAre("a NoInternet -1"));
  // The id is 1, so the refused request used up none.
  EXPECT_EQ(network.Get({.Url = kHost, .InternetCheck = false}), 1u);
}

TEST_F(RequestQueue, SendsBodyAndKeepAliveAndReleasesTheReplyUnlessAskedNotTo) {
  ZNetwork network;
  std::vector<std::shared_ptr<DownloadHandler>> bodies;
  // Holds on to the handlers beyond the callback, so that the test can see afterwards whether the
  // queue released them.
  const auto keep = [&](const auto& result) { bodies.push_back(result.DownloadHandler); };
  network.Post({.Url = kHost, .Data = {1, 2}, .OnSuccess = keep});
  network.Get({.Url = kHost,
               .Headers = {{"Connection", "close"}},
               .OnSuccess = keep,
               .DisposeDownloadHandlerAfterSuccess = false});
  AnswerAll(200);
  RunFrames();
  EXPECT_EQ(Http().Call(0).body, (base::Bytes{1, 2}));
  EXPECT_EQ(Http().Call(0).headers.Find("keep-alive"), "timeout=600, max=1000");
  // A caller that sets Connection itself gets no keep-alive added.
  EXPECT_FALSE(Http().Call(1).headers.Find("keep-alive"));
  EXPECT_TRUE(bodies.at(0)->IsDisposed());
  EXPECT_EQ(bodies.at(1)->Text(), "body");
}

}  // namespace
}  // namespace tessaly::test
