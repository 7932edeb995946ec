/*
 * Sends real requests through the transport to a scripted local server, which hands out prepared
 * replies and records what it received. Fetch runs frames until the request is done, since
 * completion is delivered by the frame loop. The tests look at both ends: the bytes sent, and the
 * status, headers, body or file that come of the reply.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/device/device.h"
#include "engine/http/http_request.h"
#include "scripted_server.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using testing::HasSubstr;

// The length always matches the given body, so a test that wants a broken reply has to cut the
// finished text. Further headers may follow the status, separated by line breaks.
std::string Reply(const std::string& statusAndHeaders, const std::string& body = "") {
  return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

struct CurlTransportTest : test::EngineTest {
  test::ScriptedServer server;

  std::shared_ptr<HttpRequest> Fetch(HttpCall call = {}) {
    call.url = server.Url();
    const auto request = Http::Send(std::move(call));
    while (!request->IsDone()) {
      // The transfer proceeds in real time, so the loop gives it a moment between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return request;
  }
};

TEST_F(CurlTransportTest, SendsTheCallAsItIsAndBypassesProxies) {
  // A proxy is set and its exceptions are removed, so a transport that heeded the environment
  // would not go straight to the server.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  // The body claims to be gzip but is not, and has to arrive undecoded. The repeated header,
  // spelled in two ways, becomes one joined value.
  const auto seen = server.Answer(Reply("503 Busy\r\nX-A: 1\r\nx-a: 2\r\nContent-Encoding: gzip", "raw"), "body");
  const auto request =
      Fetch({.method = HttpMethod::Put, .headers = {{"Z", "1"}, {"A", ""}}, .body = base::ToBytes("body")});
  ASSERT_EQ(request->Error(), "HTTP 503");
  EXPECT_THAT(seen.Get(), testing::StartsWith("PUT / "));
  EXPECT_THAT(seen.Get(), HasSubstr("\r\nZ: 1\r\nA:\r\n"));
  EXPECT_EQ(request->ReplyHeaders().Find("X-a"), "1, 2");
  EXPECT_EQ(request->Text(), "raw");
}

TEST_F(CurlTransportTest, FollowsRedirectsOnlyToTheWeb) {
  server.Answer(Reply("302 Found\r\nLocation: /next", "moved"));
  server.Answer(Reply("200 OK", "here"));
  const auto followed = Fetch();
  EXPECT_EQ(followed->Text(), "here");
  // Only the final reply's headers remain, not those of the redirect.
  EXPECT_FALSE(followed->ReplyHeaders().Find("Location"));

  server.Answer(Reply("302 Found\r\nLocation: file:///etc/passwd"));
  EXPECT_TRUE(Fetch()->IsNetworkError());
}

TEST_F(CurlTransportTest, TimesOutWithoutAStatus) {
  // No answer is scripted, so the status stays at 0.
  const auto request = Fetch({.timeoutSeconds = 0.05});
  EXPECT_EQ(request->Error(), "Request timeout");
  EXPECT_EQ(request->Status(), 0);
}

TEST_F(CurlTransportTest, KeepsALargeDownloadOnlyWhenItIsWhole) {
  constexpr int kSize = 20 << 20;
  const std::string reply = Reply("200 OK", std::string(kSize, 'x'));
  const base::Path file = Device::PersistentDataPath() / "large";
  server.Answer(reply);
  EXPECT_TRUE(Fetch({.downloadPath = file})->IsSuccess());
  EXPECT_EQ(base::FileSize(file), kSize);

  // The reply stops after 1000 bytes of the 20 MiB it declares. The failure also removes the file
  // that the first download left there.
  server.Answer(reply.substr(0, 1000));
  EXPECT_TRUE(Fetch({.downloadPath = file})->IsNetworkError());
  EXPECT_FALSE(base::FileExists(file));
}

TEST_F(CurlTransportTest, CutsOffAChunkedBodyThatRunsPastItsBound) {
  std::string chunks;
  // Each chunk is 0x400, or 1024, bytes, 65,536 in all. No total is declared, so the bound of
  // 10,000 can only be noticed while reading.
  for (int i = 0; i < 64; ++i) chunks += "400\r\n" + std::string(1024, 'x') + "\r\n";
  server.Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks);
  const auto request = Fetch({.maxBodyBytes = 10'000});
  EXPECT_EQ(request->Error(), kHttpTooLargeError);
  EXPECT_LE(request->DownloadedBytes(), 10'000u);
}

TEST_F(CurlTransportTest, QuittingEndsWhatIsInFlight) {
  const auto request = Http::Send({.url = server.Url()});
  Restart();
  // No further frame is run here: the restart itself has to end the request.
  EXPECT_EQ(request->Error(), kHttpAbortedError);
}

}  // namespace
}  // namespace tessaly::engine
