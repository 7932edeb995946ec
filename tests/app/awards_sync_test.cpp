/*
 * Checks that an award claimed while the backend is down outlives a killed app and later joins one
 * given elsewhere.
 */
#include <gmock/gmock.h>

#include "platform/app/app_controller.h"
#include "shell/adapters/awards_initializer.h"
#include "support/app/app_test.h"
#include "support/backend/user_awards.h"

namespace tessaly::test {
namespace {

using awards::AwardsManager;
using shell::AwardsInitializer;

using AwardsInTheApp = AppTest;

TEST_F(AwardsInTheApp, AClaimWithoutAServerSurvivesAKillAndMeetsAnotherDevicesAward) {
  BootToMenu();
  EXPECT_TRUE(Service<AwardsInitializer>().IsAwardsFeatureEnabled());
  RunUntil([] { return Service<AwardsManager>().IsCatalogDownloaded(); });
  const std::string zuid = Service<platform::IZorAppController>().Zuid();
  // Goes straight to the backend, as if from another device, so the app has to fetch it.
  PostAwards(Backend(), zuid, {{2003, 1'700'000'000}});

  Backend().SetDown(true);
  Service<AwardsManager>().ClaimAward({1001, awards::AwardType::Event, true});
  KillAndRelaunch();
  // The server is still down, so this one can only come from what the device saved.
  EXPECT_EQ(Service<AwardsInitializer>().GetTotalUnwatched(), 1);

  Backend().SetDown(false);
  Relaunch();
  // Two means that the offline claim has reached the server beside the posted award.
  RunUntil([&] { return AwardsHeldBy(Backend(), zuid).size() == 2; });
  EXPECT_EQ(Service<AwardsManager>().GetEventsAwards().size(), 2u);
  EXPECT_EQ(Service<AwardsInitializer>().GetTotalUnwatched(), 1);
}

}  // namespace
}  // namespace tessaly::test
