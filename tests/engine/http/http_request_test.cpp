/*
 * Drives requests through a fake network, where a test plays the server's part step by step: begin
 * the reply, pass on bytes, finish. A request takes up the outcome only when a frame runs, so the
 * tests run frames before they look at it. They follow progress, aborts, full disks, size bounds
 * and error pages, mostly by what becomes of the download file. The last ones check which
 * addresses may be loaded and which headers may be set.
 */
#include "engine/http/http_request.h"

#include "base/tasks.h"
#include "engine/device/device.h"
#include "support/base/file_faults.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_http.h"

namespace tessaly::engine {
namespace {

struct HttpRequestTest : test::EngineTest {
  const std::shared_ptr<test::FakeHttp> network = test::FakeHttp::Install();
  const base::Path file = Device::PersistentDataPath() / "new/file";

  std::shared_ptr<HttpRequest> Download() { return Http::Send({.url = "https://host/", .downloadPath = file}); }
};

TEST_F(HttpRequestTest, ReportsProgressAndCompletesOnceInAFrame) {
  const auto request = Download();
  int completions = 0;
  request->Completed.Subscribe([&completions, request] { ++completions; });
  HttpTransfer& transfer = network->Transfer(0);
  transfer.BeginReply(200, {{"content-length", "4"}});
  transfer.Receive(base::AsBytes("a"));
  // One byte of the declared four has arrived.
  EXPECT_EQ(request->DownloadProgress(), 0.25f);
  transfer.Receive(base::AsBytes("bcd"));
  transfer.Finish();
  // The transfer has finished, but the request is not done until a frame delivers the result.
  EXPECT_FALSE(request->IsDone());

  RunFrames(2);
  // An abort after completion must neither complete the request again nor turn its success into a
  // failure.
  request->Abort();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(request->IsSuccess());
  EXPECT_EQ(base::ReadTextFile(file), "abcd");
}

TEST_F(HttpRequestTest, AnAbortIsSilentAndRemovesThePartialFile) {
  const auto request = Download();
  request->Completed.Subscribe([] { ADD_FAILURE(); });
  network->Transfer(0).BeginReply(200, {});
  // The file is begun as soon as a good reply starts, before any bytes come in, so there is
  // something for the abort to remove.
  ASSERT_TRUE(base::FileExists(file));
  request->Abort();
  EXPECT_EQ(request->Error(), kHttpAbortedError);
  // This answer comes too late. It must not bring the file back or call the handler, which would
  // fail the test.
  network->Answer(0, {.status = 200});
  RunFrames();
  EXPECT_FALSE(base::FileExists(file));
}

TEST_F(HttpRequestTest, AFullDiskFailsTheDownload) {
  const auto request = Download();
  network->Transfer(0).BeginReply(200, {});
  test::FileFaults faults;
  // The fault is set only after the reply has begun the file, so the full disk strikes the writing
  // and not the opening.
  faults.FailAt(1, ENOSPC);
  network->Transfer(0).Receive(base::AsBytes("abcd"));
  network->Transfer(0).Finish();
  RunFrames();
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(base::FileExists(file));
}

TEST_F(HttpRequestTest, ABodyPastItsBoundIsRefusedWhenDeclaredAndCutOffWhenNot) {
  struct Case {
    bool toFile;
    bool isDeclared;
  };
  for (const Case each : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << "to a file " << each.toFile << ", declared " << each.isDeclared);
    // The count before sending is the index that the new transfer will get, since earlier rounds
    // leave theirs in the list.
    const std::size_t index = network->Count();
    const auto request =
        Http::Send({.url = "https://host/", .downloadPath = each.toFile ? file : base::Path(), .maxBodyBytes = 4});
    HttpTransfer& transfer = network->Transfer(index);
    HttpHeaders headers;
    if (each.isDeclared) headers.Set("Content-Length", "5");
    transfer.BeginReply(200, headers);
    // A declared length is refused before the body is read, so that no file is even begun.
    EXPECT_EQ(transfer.HasEnded(), each.isDeclared);
    // Four bytes reach the bound without passing it, so an undeclared body is still being read
    // here. The fifth goes over. In the declared case both calls reach a transfer that has already
    // ended and must change nothing.
    transfer.Receive(base::AsBytes("abcd"));
    EXPECT_EQ(transfer.HasEnded(), each.isDeclared);
    transfer.Receive(base::AsBytes("e"));
    transfer.Finish();
    RunFrames();
    EXPECT_EQ(request->Error(), kHttpTooLargeError);
    EXPECT_TRUE(request->Body().empty());
    EXPECT_FALSE(base::FileExists(file));
  }
  // Up to the bound, exactly, is whole.
  network->server = [](const HttpCall&) { return HttpReply{.status = 200, .body = base::ToBytes("abcd")}; };
  const auto whole = Http::Send({.url = "https://host/", .maxBodyBytes = 4});
  RunFrames();
  EXPECT_EQ(whole->Text(), "abcd");
}

TEST_F(HttpRequestTest, AnErrorPageDoesNotReplaceTheFile) {
  base::ReplaceFile(file, "good");
  network->server = [](const HttpCall&) { return HttpReply{.status = 404, .body = base::ToBytes("gone")}; };
  const auto request = Download();
  RunFrames();
  EXPECT_TRUE(request->IsHttpError());
  // The error page can be read from the request, while the file keeps its earlier content.
  EXPECT_EQ(request->Text(), "gone");
  EXPECT_EQ(base::ReadTextFile(file), "good");
}

TEST_F(HttpRequestTest, LoadsNoFileButTheApplicationsOwn) {
  const test::TempFolder folder;
  base::ReplaceFile(folder / "content/own", "own");
  base::ReplaceFile(folder / "secret", "secret");
  Device::Configure({.contentFolder = folder / "content"});
  const auto fetch = [&](std::string url) {
    const auto request = Http::Send({.url = std::move(url)});
    // A file is read by a background task, and the frame after it completes the request. Without
    // both steps the result might not be there yet.
    base::WaitForAllTasks();
    RunFrames();
    return request->IsSuccess() ? request->Text() : request->Error();
  };
  EXPECT_EQ(fetch(folder / "content/own"), "own");
  // This path begins with the content folder but leads out of it again, so comparing the beginning
  // of the text would not be enough.
  EXPECT_EQ(fetch(folder / "content/../secret"), "Unsupported address");
  EXPECT_EQ(fetch("file://" + (folder / "secret").string()), "Unsupported address");
  EXPECT_EQ(fetch("ftp://host/"), "Unsupported address");
}

TEST(HttpHeaders, RefuseLineBreaks) {
  HttpHeaders headers;
  // A line break would let one value start a header of its own, here "B". It is refused in names
  // as well, and a refused pair leaves nothing behind.
  EXPECT_THROW(headers.Set("A", "1\r\nB: 2"), base::ArgumentError);
  EXPECT_THROW(headers.Set("A\nB", "1"), base::ArgumentError);
  EXPECT_TRUE(headers.empty());
}

}  // namespace
}  // namespace tessaly::engine
