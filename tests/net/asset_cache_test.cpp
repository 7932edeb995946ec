/*
 * Tests the resource cache on disk against a loopback backend: what is served, stored, refreshed,
 * deleted and reported. Read asks for a resource, and its answer, the text or "failed", lands in
 * heard; Heard lets pending work finish, then returns the answers and empties the list. Relaunch
 * followed by Start stands for the next run of the game over the same files. File faults are
 * injected through one global hook, which the tests clear again before they check the files.
 */
#include <condition_variable>
#include <mutex>

#include "asset_server_test.h"
#include "backend/server/loopback_server.h"
#include "engine/http/http_request.h"
#include "net/http/backend_address.h"
#include "platform/config/config_controller.h"

namespace tessaly::test {
namespace {

using testing::ElementsAre;
class AssetCache : public AssetServerTest {
 protected:
  /// Starts with analytics on, so that reports can be read, and caches `name`; answers the ETag stored for it.
  base::Value StartReportingWithCached(const std::string& name) {
    SetRemoteConfig(R"({"zgas_dev_analytics_enabled":1})");
    StartServices();
    Start(core::ProjectContext::GetInstance<platform::IConfigController>());
    Read(name);
    // Waits for the read to finish and drops its answer, so the caller starts with an empty list.
    Heard();
    return Meta(name).At("ETag");
  }
};

TEST_F(AssetCache, AResourceFetchedOverRealHttpIsServedOfflineInTheNextRun) {
  const backend::LoopbackServer server({.dataFolder = backend.DataFolder()});
  // Transport and address are set before the provider is made, so that it works with the real
  // server from its first request.
  engine::Http::SetTransport(engine::MakeCurlTransport());
  net::BackendAddress::Set(server.Address());
  resources = MakeResourcesProvider();
  Read("a");
  // The clock stands still, so no watchdog can fire however slow the machine is.
  while (heard.empty()) Skip(0);
  EXPECT_THAT(Heard(), ElementsAre("old"));
  EXPECT_EQ(base::ReadTextFile(Cached("a")), "old");
  EXPECT_THAT(base::ReadTextFile(Cached("a.zvm")),
              testing::MatchesRegex(
                  R"(\{"ETag":"[0-9a-f]+","ExpirationSeconds":604800,"LastAccessTimeUtc":"06/15/2026 12:00:00"\})"));
  EXPECT_EQ(base::ReadTextFile(Cached("coord")), R"({"cdn":[")" + server.Address() + R"(/assets/cdn"]})");

  Relaunch();
  SetOnline(false);
  Start();
  Read("a");
  EXPECT_THAT(Heard(), ElementsAre("old"));
  // No request at all was made, so the text came from the files of the first run.
  EXPECT_EQ(Http().Count(), 0u);
}

TEST_F(AssetCache, AChangedResourceArrivesSilentlyForTheNextRead) {
  Start();
  Read("a");
  Heard();
  backend.PutResource("a", "new");
  // Both reads are answered from the cache with the old text, while a single query to the server
  // covers the two: one for the first read and one for this pair make 2. The new content is stored
  // behind them, and the read after that gets it.
  Read("a");
  Read("a");
  EXPECT_THAT(Heard(), ElementsAre("old", "old"));
  EXPECT_EQ(backend.CountCalls("/content"), 2);
  Read("a");
  EXPECT_THAT(Heard(), ElementsAre("new"));
  // One download of the old content and one of the new.
  EXPECT_EQ(backend.CountCalls("/cdn/"), 2);
}

TEST_F(AssetCache, AFailedWriteKeepsTheOldETagAndIsReportedAsNothingElse) {
  const base::Value etag = StartReportingWithCached("a");
  backend.PutResource("a", "new");
  // Only the write of the temporary file fails. New content goes there first, so the old file is
  // never touched, and the old ETag must stay with it: stored with the new one, the old text would
  // pass for current.
  base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
    return operation == base::FileOperation::Write && path.filename() == ".a.tmp" ? ENOSPC : 0;
  });
  ExpectError("No space");
  Read("a");
  Heard();
  base::SetFileFaultHook({});
  EXPECT_EQ(base::ReadTextFile(Cached("a")), "old");
  EXPECT_EQ(Meta("a").At("ETag"), etag);
  EXPECT_THAT(Reported("reason"), ElementsAre("write_exception"));

  Read("a");
  Heard();
  resources->InvalidateResource("a");
  Settle();
  // The failed update adds no state of its own. The read after it succeeds and gives "updated",
  // which also shows that the kept ETag made the cache ask again.
  Texts states;
  for (const AnalyticsEvent& event : AnalyticsEvents("zgas_resource_state")) states.push_back(event["state"]);
  EXPECT_THAT(states, ElementsAre("downloaded", "updated", "invalidated"));
}

TEST_F(AssetCache, TheNextStartDeletesWhatExpiredButNotWhatTheServerConfirmed) {
  Start();
  Read("a");
  Read("b");
  Settle();
  Read("b");
  Settle();
  Skip(604800);
  // Reaching 604800 seconds, seven days, deletes nothing by itself; the clean-up at the next start
  // does.
  EXPECT_TRUE(resources->IsResourceCached("a"));
  Relaunch();
  Start();
  EXPECT_THAT(base::ListFiles(Cached("")), ElementsAre(Cached("b"), Cached("b.zvm"), Cached("coord")));
}

TEST_F(AssetCache, AReadAtStartThatTheCleanUpOvertakesIsAMissAndTheResourceIsFetchedAgain) {
  Start();
  Read("a");
  Heard();
  const base::Value etag = Meta("a").At("ETag");
  Skip(604800);
  Relaunch();

  // The read finds the expired file, and the clean-up deletes it before the read opens it.
  std::mutex mutex;
  std::condition_variable changed;
  bool isReading = false, isDeleted = false;
  const auto waitFor = [&](const bool& flag) {
    std::unique_lock lock(mutex);
    // Only a guard against a hang, should the steps ever come in another order.
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return flag; });
  };
  const auto raise = [&](bool& flag) {
    const std::lock_guard lock(mutex);
    flag = true;
    changed.notify_all();
  };
  bool wasOvertaken = false;
  // Forces one order on two threads. The clean-up may not remove "a" until the read is about to
  // open it, and the read may not open it until the clean-up has moved on to "a.zvm", by which
  // time "a" is gone. If a wait runs out instead, wasOvertaken stays false and the test fails.
  base::SetFileFaultHook([&](base::FileOperation operation, const base::Path& path) {
    using enum base::FileOperation;
    if (operation == Read && path == Cached("a")) {
      raise(isReading);
      waitFor(isDeleted);
      wasOvertaken = isDeleted;
    } else if (operation == Remove && path == Cached("a")) {
      waitFor(isReading);
    } else if (operation == Remove && path == Cached("a.zvm")) {
      raise(isDeleted);
    }
    return 0;
  });
  // Made only after the hook is in place, and read from at once, so that the clean-up and the read
  // overlap.
  resources = MakeResourcesProvider();
  Read("a");
  Settle();
  // The hook holds references to locals of this test, so it goes once Settle has let the work
  // finish and before they do.
  base::SetFileFaultHook({});
  ASSERT_TRUE(wasOvertaken);
  EXPECT_THAT(Heard(), ElementsAre("old"));
  EXPECT_EQ(base::ReadTextFile(Cached("a")), "old");
  EXPECT_EQ(Meta("a").At("ETag"), etag);
}

TEST_F(AssetCache, AFileThatGoesAsItIsOpenedIsAMissAndOneThatCannotBeReadIsReported) {
  const base::Value etag = StartReportingWithCached("a");
  ExpectError("Input/output error");
  const struct {
    const char* file;
    int fault;
    std::vector<std::string> reported;
  } cases[] = {
      {"a", ENOENT, {}},
      {"a.zvm", ENOENT, {}},
      {"a", EIO, {"write_exception"}},
      {"a.zvm", EIO, {"read_exception"}},
  };
  // Whatever goes wrong, the caller still hears "old", and the file and its ETag are back
  // afterwards. Only the reports differ: a file that has just been deleted is an ordinary miss,
  // while EIO is reported.
  for (const auto& [file, fault, reported] : cases) {
    SCOPED_TRACE(std::string(file) + " " + std::to_string(fault));
    // Lets the fault strike once, so the fetch that follows can use the same file. It is atomic
    // because the hook may run on another thread.
    std::atomic<bool> isArmed = true;
    base::SetFileFaultHook([&, file, fault](base::FileOperation operation, const base::Path& path) {
      // The exchange stands last, so operations on other files do not use up the one shot.
      if (operation != base::FileOperation::Read || path != Cached(file) || !isArmed.exchange(false)) return 0;
      // As a deletion on another thread would, just after the caller saw the file.
      if (fault == ENOENT) base::RemoveFile(path);
      // For ENOENT the file has really been removed, so 0 lets the actual open fail by itself; EIO
      // has to be returned to be simulated.
      return fault == ENOENT ? 0 : fault;
    });
    Read("a");
    EXPECT_THAT(Heard(), ElementsAre("old"));
    base::SetFileFaultHook({});
    EXPECT_EQ(isArmed, false);
    EXPECT_EQ(Reported("reason"), reported);
    EXPECT_EQ(base::ReadTextFile(Cached("a")), "old");
    EXPECT_EQ(Meta("a").At("ETag"), etag);
    ClearAnalyticsEvents();
  }
}

TEST_F(AssetCache, ADownloadInvalidatedOnDeliveryDoesNotStay) {
  Start();
  // The resource is invalidated inside its own delivery callback. Neither "a" nor "a.zvm" may be
  // left once the work has settled.
  resources->GetResourceAsBytesArray("a", [&](const auto&) { resources->InvalidateResource("a"); }, {});
  Settle();
  EXPECT_THAT(base::ListFiles(Cached("")), ElementsAre(Cached("coord")));
}

TEST_F(AssetCache, ABadIdFailsTheCallerAndWritesNothingWhateverTheServerSends) {
  Start();
  // The server would answer any download with success, so only the check of the id can make these
  // reads fail. The ids point outside the folder, take the names of the cache's own files, or are
  // empty.
  StageReply("/cdn/", Reply(200, "evil"));
  ExpectError("esource");
  for (const char* id : {"../x", "coord", "a.zvm", ""}) {
    Read(id);
    EXPECT_THAT(Heard(), ElementsAre("failed")) << id;
  }
  EXPECT_THAT(Reported("reason"), testing::Each("invalid_value"));
  EXPECT_FALSE(base::FileExists(Cached("../x")));
  EXPECT_THAT(base::ListFiles(Cached("")), ElementsAre(Cached("coord")));
}

TEST_F(AssetCache, DamagedBookkeepingIsReportedAndReplaced) {
  for (const char* name : {"a", "a.zvm", "coord"}) base::ReplaceFile(Cached(name), "{cut");
  ExpectError("FormatError");
  Start();
  // Three files are damaged but two objects reported: "a.zvm" counts as part of "a".
  EXPECT_THAT(Reported("object"), testing::UnorderedElementsAre("a", "coord"));
  Read("a");
  Settle();
  EXPECT_EQ(base::ReadTextFile(Cached("a")), "old");
}

TEST_F(AssetCache, PathsAnswerAtOnceFromTheCacheAndOtherwiseOnceTheFileIsWritten) {
  // The id has a slash, a space and a letter outside ASCII, so it has to survive both the request
  // and the file name.
  backend.PutResource("fonts/ü x", "font");
  Start();
  const auto note = [&](const base::Path& path) { heard.push_back(base::ReadTextFile(path)); };
  resources->GetResourcePathAsync("fonts/ü x", note, {});
  EXPECT_THAT(Heard(), ElementsAre("font"));
  // Here heard is read directly, without Heard and its wait: the callback has already run when the
  // call returns, and progress is at 100.
  EXPECT_EQ(resources->GetResourcePathAsync("fonts/ü x", note, {})->Progress(), 100);
  EXPECT_THAT(heard, ElementsAre("font"));

  base::Path path;
  // The first call finds no file but starts the fetch, so the same call succeeds after Settle.
  EXPECT_FALSE(resources->GetResourcePath("a", path));
  Settle();
  EXPECT_TRUE(resources->GetResourcePath("a", path));
  EXPECT_EQ(path, Cached("a"));
}

}  // namespace
}  // namespace tessaly::test
