/*
 * Exercises a provider that loads asset bundles by path from a list of addresses, checks their CRC
 * and caches them on disk. A test builds requests with `Wish()`, runs frames so that the fake
 * hosts can answer, and then looks at the bundles and failures that the callbacks collected, the
 * calls made and the files in the cache folder. `Open()` swaps in a fresh provider over the same
 * folder, which separates what is on disk from what is in memory.
 */
#include "base/tasks.h"
#include "core/utils/application_utils.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_format.h"
#include "net/content_service/zvcs_content_provider.h"
#include "net/queue/z_network.h"
#include "net_test.h"
#include "platform/app/app_controller.h"
#include "storage/crypto/crc.h"

namespace tessaly::test {
namespace {

using namespace net;
using testing::ElementsAre;

/// "good.test" serves a bundle, "bad.test" something else, and any other host a 404.
class ContentService : public NetTest {
 public:
  ContentService() {
    // `Open()` takes the app controller from the project context, so the services have to be
    // started first.
    StartServices();
    Open();
  }

  /// A new provider knows only what is on disk.
  void Open() {
    provider = std::make_shared<ZVCSContentProvider>(AppController(), std::make_shared<ZNetwork>(),
                                                     storage::FileDataType::OpsContent, "awards");
    Http().server = [this](const engine::HttpCall& call) {
      if (call.url.starts_with(kGood)) return Reply(200, base::AsText(bundle));
      return call.url.starts_with(kBad) ? Reply(200, "<html>") : Reply(404);
    };
  }

  // The CRC is that of the real bundle, so the reply of `kBad` fails the check. A wish without
  // addresses can be met only by content that is already loaded or cached.
  ZVCSContentRequest Wish(Texts cdns, std::string path = "cups/may") {
    return {.ContentRelativePath = std::move(path),
            .OnSuccess = [this](const auto& loaded) { bundles.push_back(loaded); },
            .OnFailed = [this] { ++failures; },
            .Crc = storage::CrcCalculator::GetCrc(base::ByteView(bundle)),
            .CdnCollection = std::move(cdns)};
  }

  static std::shared_ptr<platform::IZorAppController> AppController() {
    return core::ProjectContext::GetInstance<platform::IZorAppController>();
  }
  static base::Path Folder() { return core::ApplicationUtils::OpsResources() / "com.zorvane.zvcs/awards"; }

  static constexpr const char* kGood = "http://good.test/";
  static constexpr const char* kBad = "http://bad.test/";
  const base::Bytes bundle =
      engine::WriteBundle(std::array{engine::BundleEntry{"cup", engine::AssetKind::Text, "gold"}});
  std::shared_ptr<ZVCSContentProvider> provider;
  std::vector<std::shared_ptr<engine::Bundle>> bundles;
  int failures = 0;
};

TEST_F(ContentService, TwoRequestsShareOneDownloadAndMayAskAgainFromTheirCallback) {
  ZVCSContentRequest again = Wish({kGood});
  // This replaces the callback that collects bundles, so `again` adds none itself. The three
  // bundles come from the first wish, the nested one and the last, whose own address is never
  // called.
  again.OnSuccess = [&](const auto&) { provider->RequestContent(Wish({})); };
  for (const auto& wish : {Wish({kGood}), again, Wish({kBad})}) provider->RequestContent(wish);
  RunFrames(3);
  ASSERT_EQ(Http().Count(), 1u);
  EXPECT_EQ(Http().Call(0).url, "http://good.test/cups/may");
  EXPECT_EQ(Http().Call(0).headers.Find("user-agent"), AppController()->Zaid() + "/" + engine::Device::Version());
  ASSERT_EQ(bundles.size(), 3u);
  EXPECT_EQ(bundles[0], bundles[2]);
  EXPECT_TRUE(bundles[1]->Contains("cup"));
}

TEST_F(ContentService, AWrongCrcMovesOnToTheNextAddressWhoseFileStaysCached) {
  provider->RequestContent(Wish({kBad, kGood}));
  RunFrames(6);
  EXPECT_EQ(bundles.size(), 1u);
  ASSERT_EQ(HandledExceptions().size(), 1u);
  EXPECT_EQ(HandledExceptions()[0].json, R"({"module":"zvcs","version":"1.1.2","source":"zvcs","reason":"parse_error",)"
                                         R"("object":"cups/may","message":"crc incorrect"})");
  const base::Bytes index = base::ReadFile(Folder() / "zvcs_content.data");
  EXPECT_THAT(std::span(index).subspan(19, 6), ElementsAre(1, 1, 1, 209, 208, 1));

  Open();
  // No frame runs after this call: the bundle comes from the disk at once, without any address.
  provider->RequestContent(Wish({}));
  EXPECT_EQ(bundles.size(), 2u);
}

TEST_F(ContentService, ADownloadWaitsForThePendingDeletionOfItsPath) {
  provider->RequestContent(Wish({kGood}));
  RunFrames(3);
  const base::TaskSource<> mayDelete;
  // Holds each removal back until the test releases it; returning 0 then lets it go ahead. The
  // removal has to run on another thread, or the test would block itself in `InvalidateContent`.
  base::SetFileFaultHook([&](base::FileOperation operation, const base::Path&) {
    if (operation == base::FileOperation::Remove) mayDelete.GetTask().Wait();
    return 0;
  });
  provider->InvalidateContent("cups/may");
  provider->RequestContent(Wish({kGood}));
  // While the deletion is pending, the old file is not served and no new download starts.
  EXPECT_EQ(Http().Count(), 1u);
  EXPECT_EQ(bundles.size(), 1u);

  mayDelete.SetResult();
  RunFrames(4);
  // The hook refers to a local variable and must be gone before the test returns. For that reason
  // the checks above are EXPECT and not ASSERT, which would leave early.
  base::SetFileFaultHook({});
  EXPECT_EQ(bundles.size(), 2u);
  EXPECT_EQ(base::ReadFile(Folder() / "cups/may"), bundle);
}

TEST_F(ContentService, FailsOnceAfterTheLastAddressAndKeepsNothing) {
  ZVCSContentRequest wish = Wish({"http://gone.test/", kBad});
  // A CRC of 0 turns the check off, so the "<html>" gets as far as being loaded as a bundle and
  // fails there. The 404 before it is not reported.
  wish.Crc = 0;
  provider->RequestContent(wish);
  RunFrames(12);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(Reported("message"), ElementsAre("error on load asset bundle from file"));
  EXPECT_FALSE(base::FileExists(Folder() / "cups/may"));
}

TEST_F(ContentService, RefusesAPathOutsideTheCacheOrOnItsIndex) {
  // The second path is the name of the cache's own index file. Both are refused within the call,
  // before any frame runs.
  for (const char* path : {"../may", "zvcs_content.data"}) provider->RequestContent(Wish({kGood}, path));
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(Http().Count(), 0u);
  EXPECT_THAT(Reported("reason"), ElementsAre("invalid_value", "invalid_value"));
}

TEST_F(ContentService, ADownloadToMemoryIsCachedOnlyForALaterRequestWithACrc) {
  for (const auto& [path, hasCrc] : {std::pair("checked", true), {"unchecked", false}}) {
    ZVCSContentRequest uncached = Wish({kGood}, path);
    uncached.CacheAvailable = false;
    // Only the first request's CRC varies; the second always has one and leaves caching at its
    // default. Without a CRC on the download to memory no file appears, yet both requests get
    // their bundle, which makes four over the two paths.
    if (!hasCrc) uncached.Crc = 0;
    provider->RequestContent(uncached);
    provider->RequestContent(Wish({kGood}, path));
    RunFrames(3);
    EXPECT_EQ(base::FileExists(Folder() / path), hasCrc);
  }
  EXPECT_EQ(bundles.size(), 4u);
}

}  // namespace
}  // namespace tessaly::test
