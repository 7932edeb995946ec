/*
 * Plays failures on a backend's replies, as told by the lines of a text file in the protocol's
 * data folder. Most checks read the Reply object directly, where delays, stalls and extra bytes
 * are only marked; one sends requests through the engine's HTTP client, so that its clock acts on
 * those marks. The file is changed between requests and each change shows in the next reply, so
 * every step depends on the last Switch before it.
 */
#include "backend/failure_switches.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/http/http_request.h"
#include "support/backend/demo_protocol.h"
#include "support/backend/test_backend.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using testing::HasSubstr;

class FailureSwitches : public EngineTest {
 protected:
  FailureSwitches() {
    AddDemoProtocol(server.Server());
    base::ReplaceFile(server.DataFolder() / "demo/packages/p.zvr", "0123456789");
  }

  // Replaces the whole file, so the switches of the step before are gone.
  void Switch(std::string_view lines) { base::ReplaceFile(SwitchFile(), lines); }
  // The namespace is needed: the fixture has the same name, and the bare name would mean the
  // fixture in here.
  base::Path SwitchFile() const { return server.DataFolder() / "demo" / backend::FailureSwitches::kFileName; }
  std::string Text(const backend::Reply& reply) const { return std::string(base::AsText(reply.body)); }

  TestBackend server;
};

TEST_F(FailureSwitches, EachFailurePlaysOnTheRepliesOfItsRoute) {
  // The reply with no switch file, kept to compare with what the failures alter and what they
  // leave alone.
  const backend::Reply truth = server.Get(kDemoEditionRoute);
  ASSERT_EQ(truth.status, 200);

  Switch("# the coord is down\n/demo/edition status 503\n");
  const backend::Reply down = server.Get(kDemoEditionRoute);
  EXPECT_EQ(down.status, 503);
  EXPECT_TRUE(down.body.empty());
  EXPECT_EQ(server.Get("/demo/cdn/a/p.zvr").status, 200);

  // The body option takes the rest of the line, spaces included, so it has to come after the
  // header.
  Switch("/demo/edition status 500 header X-Zor-Update-Time=1700000000 body {\"errors\": [\"down for now\"]}");
  const backend::Reply withBody = server.Get(kDemoEditionRoute);
  EXPECT_EQ(withBody.status, 500);
  EXPECT_EQ(Text(withBody), R"({"errors": ["down for now"]})");
  EXPECT_EQ(withBody.headers.Find("X-Zor-Update-Time"), "1700000000");

  // The file's name is taken relative to the protocol's own folder.
  base::ReplaceFile(server.DataFolder() / "demo/not_json.txt", "<html>");
  Switch("/demo/edition status 200 body-file not_json.txt");
  EXPECT_EQ(Text(server.Get(kDemoEditionRoute)), "<html>");

  Switch("/demo/edition delay 30");
  const backend::Reply late = server.Get(kDemoEditionRoute);
  // The reply comes back at once, whole and with the delay noted on it; the waiting is left to
  // whoever delivers it.
  EXPECT_EQ(late.delaySeconds, 30);
  EXPECT_EQ(late.body, truth.body);

  Switch("/demo/edition garbage");
  const backend::Reply garbage = server.Get(kDemoEditionRoute);
  EXPECT_EQ(garbage.status, 200);
  // Garbage spoils the content but keeps the status, the size and the etag, so only reading the
  // body reveals it. It is also the same on each request.
  EXPECT_FALSE(base::TryParseJson(Text(garbage)));
  EXPECT_EQ(garbage.body.size(), truth.body.size());
  EXPECT_EQ(server.Get(kDemoEditionRoute).body, garbage.body);
  EXPECT_EQ(garbage.headers.Find("etag"), truth.headers.Find("etag"));

  Switch("/demo/cdn/* stall 4\n");
  const backend::Reply stalled = server.Get("/demo/cdn/b/p.zvr");
  // The body stays complete here; the mark says after how many bytes the delivery stops.
  EXPECT_EQ(stalled.stallAfterBytes, 4u);
  EXPECT_EQ(Text(stalled), "0123456789");

  Switch("/demo/cdn/* short 1\n");
  // The number counts the bytes cut from the end: 10 less 1 leaves 9.
  EXPECT_EQ(Text(server.Get("/demo/cdn/b/p.zvr")), "012345678");

  // The extra bytes are counted, not stored, so 3,000,000,000 of them cost no memory here; the
  // count needs more than 32 signed bits. Only a long reply declares its length.
  for (const auto& [line, extra, isDeclared] :
       {std::tuple("long 3000000000", std::uint64_t{3'000'000'000}, true),
        std::tuple("chunked 7", std::uint64_t{7}, false), std::tuple("endless", backend::Reply::kEndless, false)}) {
    Switch("/demo/cdn/* " + std::string(line));
    const backend::Reply flood = server.Get("/demo/cdn/b/p.zvr");
    EXPECT_EQ(Text(flood), "0123456789") << line;
    EXPECT_EQ(flood.extraBytes, extra) << line;
    EXPECT_EQ(flood.declaresLength, isDeclared) << line;
  }

  // The first CDN base fails, the second delivers.
  Switch("/demo/cdn/a/* status 404\n");
  EXPECT_EQ(server.Get("/demo/cdn/a/p.zvr").status, 404);
  EXPECT_EQ(Text(server.Get("/demo/cdn/b/p.zvr")), "0123456789");

  // A failure that the demo protocol adds to the common ones, answering with an empty list.
  Switch("/demo/edition no_edition\n");
  EXPECT_EQ(Text(server.Get(kDemoEditionRoute)), "[]");

  std::filesystem::remove(SwitchFile());
  EXPECT_EQ(server.Get(kDemoEditionRoute).body, truth.body);
}

TEST_F(FailureSwitches, ACountedSwitchPlaysThatOftenAndLeavesTheRestOfTheFileAsItWas) {
  // The first line that fits the route plays. Its count goes from 2 to 1 with the odd spacing
  // kept, and the second play removes the line. Then the 404 below it takes over and, having no
  // count, stays.
  Switch("# first come, first played\n/demo/edition   status 500  times 2  body oops\n/demo/edition status 404\n");
  EXPECT_EQ(Text(server.Get(kDemoEditionRoute)), "oops");
  EXPECT_EQ(base::ReadTextFile(SwitchFile()),
            "# first come, first played\n/demo/edition   status 500  times 1  body oops\n/demo/edition status 404\n");
  EXPECT_EQ(server.Get(kDemoEditionRoute).status, 500);
  EXPECT_EQ(base::ReadTextFile(SwitchFile()), "# first come, first played\n/demo/edition status 404\n");
  EXPECT_EQ(server.Get(kDemoEditionRoute).status, 404);
  EXPECT_EQ(server.Get(kDemoEditionRoute).status, 404);
}

TEST_F(FailureSwitches, AHeldBackOrStalledReplyTimesOutOnTheClientsClock) {
  server.Install();
  Switch("/demo/edition delay 30\n/demo/cdn/* stall 4\n");
  const auto ask = [](std::string path, double timeout) {
    return engine::Http::Send({.url = TestBackend::kAddress + path, .timeoutSeconds = timeout});
  };
  const auto impatient = ask(std::string(kDemoEditionRoute), 5);
  const auto patient = ask(std::string(kDemoEditionRoute), 60);
  const auto download = ask("/demo/cdn/a/p.zvr", 20);
  // After 10 seconds the 5-second limit has passed, the reply held back for 30 is still awaited by
  // the patient request, and the download has its 4 bytes but not yet its timeout of 20.
  RunSeconds(10);
  EXPECT_EQ(impatient->Error(), engine::kHttpTimeoutError);
  EXPECT_FALSE(patient->IsDone());
  EXPECT_EQ(download->DownloadedBytes(), 4u);
  // Now 31 seconds have gone by: the delayed reply arrived at 30, within its limit of 60, and the
  // stalled download ran out at 20.
  RunSeconds(21);
  EXPECT_TRUE(patient->IsSuccess());
  // Only the prefix is compared, as the number after it depends on the date.
  EXPECT_EQ(base::ParseJson(patient->Text()).At("id").AsText().substr(0, 5), "demo-");
  EXPECT_EQ(download->Error(), engine::kHttpTimeoutError);
}

TEST_F(FailureSwitches, ALineThatCannotBePlayedIsReportedWithItsLineAndPlaysNothing) {
  // The protocol's own failure names are handed to the parser, which lists them after the common
  // ones when it meets an unknown word.
  const std::vector<std::string> own = {"no_edition"};
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"\n/demo/edition stal 4",
       "failures.txt:2: unknown failure 'stal' (known: status, delay, garbage, stall, short, long, chunked, "
       "endless, no_edition)"},
      {"/demo/edition status", "failures.txt:1: expects the status"},
      {"/demo/edition status 5000", "failures.txt:1: a status runs from 100 to 599"},
      {"/demo/edition delay soon", "failures.txt:1: a delay is a number of seconds above 0"},
      {"/demo/edition short -1", "failures.txt:1: the bytes must be a whole number, not '-1'"},
      {"/demo/edition garbage times 0", "failures.txt:1: times must be at least 1"},
      {"/demo/edition status 500 header X-Zor", "failures.txt:1: a header is NAME=VALUE"},
      {"/demo/edition status 500 twice", "failures.txt:1: unknown option 'twice'"},
      {"demo/edition status 500", "failures.txt:1: a route starts with '/'"},
  };
  for (const auto& [text, error] : cases) {
    try {
      backend::ParseFailureSwitches(text, own);
      // Reached only if the parser accepted the text. An exception of another type is not caught
      // below and fails the test too.
      ADD_FAILURE() << text;
    } catch (const base::FormatError& thrown) {
      EXPECT_THAT(thrown.what(), HasSubstr(error));
    }
  }

  // Announced before the request that reports it. Here the message names the file with its folder.
  ExpectError("demo/failures.txt:2: unknown failure 'stal'");
  Switch("/demo/cdn/* status 404\n/demo/edition stal 4\n");
  EXPECT_EQ(server.Get(kDemoEditionRoute).status, 200);
  // The first line is valid, but one unreadable line keeps the whole file from playing, so this
  // route answers normally too.
  EXPECT_EQ(server.Get("/demo/cdn/a/p.zvr").status, 200);
}

}  // namespace
}  // namespace tessaly::test
