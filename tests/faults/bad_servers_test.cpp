#include <gmock/gmock.h>

#include "awards/core/awards_manager.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "net/asset_server/resources_provider.h"
#include "platform/app/app_controller.h"
#include "support/backend/user_awards.h"
#include "support/faults/bad_server.h"
#include "support/faults/fault_test.h"

namespace tessaly::test {
namespace {

using awards::AwardsManager;

// A new protocol adds its routes here, and to `AskEveryServer` whatever makes the game call them.
constexpr const char* kEveryRoute = "/";
constexpr const char* kRoutes[] = {
    kEveryRoute,
    "/assets/api/v2/coord",
    "/assets/api/v2/content",
    "/assets/cdn/",
    "/awards/api/v1/awards",
    "/awards-catalog/api/v1/awards",
    "/awards-catalog/api/v1/migrate",
    "/awards-catalog/cdn/",
};

constexpr std::uint32_t kMedal = 1001;
constexpr const char* kResource = "rate_us_loc";

class BadServers : public FaultTest, public testing::WithParamInterface<ServerFault> {
 protected:
  ~BadServers() override { Restart(); }

  /// After `Launch`. Gives the frames that each stage took.
  std::vector<int> Play() {
    std::vector<int> frames;
    const auto time = [&](const std::function<void()>& stage) {
      const double start = engine::Time::SinceStartup();
      stage();
      frames.push_back(std::lround((engine::Time::SinceStartup() - start) / kFrameSeconds));
    };
    time([&] { AwaitMenuAt(2); });
    time([&] { AskEveryServer(); });
    time([&] { FinishLevel(game_screen::WinStatus::Win); });
    // Long enough for time-outs and retries to come due.
    for (int i = 0; i < 90; ++i) Skip(1);
    time([&] { FinishLevel(game_screen::WinStatus::Lose); });
    return frames;
  }

  void AskEveryServer() {
    Service<net::ResourcesProvider>().GetResourceAsBytesArray(kResource, {}, {});
    Service<AwardsManager>().ClaimAward({kMedal, awards::AwardType::Event, /*isSyncRequired=*/true});
    RunSeconds(0.5);
    TapAndAwait("bar/awards", "awards_screen");
    Service<AwardsManager>().CacheSprite(kMedal, {});
    RunSeconds(1);
    EscapeAndAwait("main_screen");
    Service<AwardsManager>().MigrateSyncEventAwardsData({{"old_event", 20240101000000}});
  }

  /// Nothing that a bad server said may be in the way once it is well again.
  void ExpectRecovery() {
    Relaunch();
    EXPECT_EQ(Standing::Read().won, 2);
    const std::string zuid = Service<platform::IZorAppController>().Zuid();
    RunSeconds(1);
    EXPECT_TRUE(Service<AwardsManager>().IsCatalogDownloaded());
    EXPECT_THAT(AwardsHeldBy(Backend(), zuid), testing::ElementsAre(kMedal));

    const auto resource = std::make_shared<base::Bytes>();
    const auto hasPicture = std::make_shared<bool>();
    Service<net::ResourcesProvider>().GetResourceAsBytesArray(
        kResource, [resource](const base::Bytes& bytes) { *resource = bytes; }, {});
    Service<AwardsManager>().ProvideSprite(kMedal, {}, [hasPicture](const base::Ref<engine::Sprite>& sprite) {
      *hasPicture = static_cast<bool>(sprite);
      Service<AwardsManager>().ReleaseSprite(sprite);
    });
    RunSeconds(1);
    EXPECT_TRUE(*hasPicture);
    EXPECT_TRUE(base::AsText(*resource).starts_with("PK")) << "The resource is not a bundle";
  }

  std::optional<BadServer> _server;
};

TEST_P(BadServers, TheGameStartsAndPlaysInAsManyFramesAndRecovers) {
  // The asset server's client logs a reply that it cannot parse.
  if (GetParam() == ServerFault::Garbage) AllowError("The text is not JSON");
  Launch();
  const std::vector<int> withSoundServers = Play();

  for (const char* route : std::span(kRoutes).first(IsFullRun() ? std::size(kRoutes) : 1)) {
    SCOPED_TRACE(route);
    Uninstall();
    Launch();
    _server.emplace(Backend(), route, GetParam());
    EXPECT_EQ(Play(), withSoundServers);
    EXPECT_GT(_server->SpoiledCalls(), 0);
    ExpectRecovery();
    ReportCount("sessions with a bad server", 1);
    ReportCount("spoiled replies", _server->SpoiledCalls());
  }
}

using enum ServerFault;
INSTANTIATE_TEST_SUITE_P(Faults, BadServers, testing::Values(Down, Silent, Slow, CutOff, Error500, Empty200, Garbage),
                         [](const auto& info) { return std::string(base::EnumName(info.param)); });

}  // namespace
}  // namespace tessaly::test
