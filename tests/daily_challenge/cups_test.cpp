/*
 * Runs the daily challenge module beside a real awards manager and checks how solved days move the
 * monthly cups and how cup pictures are fetched. The clock is fixed first, then StartBoth builds
 * the awards, starts the module and runs it until it settles; a test reads nothing before that.
 * Days are solved by raising LevelComplete on the host, and the outcome is read from the awards
 * list, the recorded requests or the analytics events.
 */
#include <gtest/gtest.h>

#include "awards/core/awards_manager_settings.h"
#include "awards/register_components.h"
#include "core/di/project_context.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/daily_challenge_cups.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/localization_controller.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"
#include "support/daily_challenge/daily_challenge_module_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

/// The module with the real awards, both over the test backend.
class CupsTest : public test::DailyChallengeModuleTest {
 public:
  CupsTest() {
    awards::RegisterComponents(engine::TypeRegistry::Instance());
    SetNow("2024-05-31T14:00:00");
  }

  // The awards manager is built before Start, over the same Store and Json as the fixture. Running
  // frames and settling afterwards lets the start finish, so that a test finds the cups already
  // registered.
  void StartBoth() {
    awardsManager = std::make_shared<awards::AwardsManager>();
    awardsManager->Init({.DataProvider = Store,
                         .JsonProvider = Json,
                         .ZorAppController = core::ProjectContext::GetInstance<platform::IZorAppController>(),
                         .Network = std::make_shared<net::ZNetwork>(),
                         .LocalizationController = presentation::LocalizationControllerBase::Instance(),
                         .AbController = core::ProjectContext::GetInstance<platform::IZorAbController>(),
                         .LocalStorage = std::make_shared<storage::LocalStorage>(
                             storage::LocalStorageConfig(2), core::ProjectContext::GetInstance<platform::IZorUtils>())},
                        &engine::Resources::Require<awards::AwardsManagerSettings>("awards/settings"));
    Start();
    RunFrames(40);
    Settle();
  }
  // A cup's id is the year times 100 plus the month, so April 2024 is 202404. An id without a cup
  // gives null, which is why the ids are asserted before they are dereferenced.
  std::shared_ptr<awards::AwardChallengeModel> Cup(std::uint32_t id) {
    for (const auto& award : awardsManager->GetChallengesAwards()) {
      if (award->AwardId == id) return award;
    }
    return nullptr;
  }
};

TEST_F(CupsTest, EveryReachedMonthIsRegisteredAndTheLastDayWinsItsCup) {
  StartBoth();
  for (std::uint32_t id : {202402u, 202403u, 202404u, 202405u}) {
    ASSERT_TRUE(Cup(id)) << id;
    EXPECT_EQ(Cup(id)->CurrentValue, 0) << id;
  }
  EXPECT_EQ(Cup(202404)->RequiredValue, 30);
  // The loop stops before day 30, which leaves April at 29 of 30 and its cup one day short of
  // being won.
  for (int day = 1; day < 30; ++day) host->LevelComplete.Raise(DateTime(2024, 4, day), 1);
  EXPECT_EQ(Cup(202404)->CurrentValue, 29);
  EXPECT_FALSE(Cup(202404)->IsWon());
  EXPECT_EQ(Cup(202404)->State, awards::AwardState::Locked);
  host->LevelComplete.Raise(DateTime(2024, 4, 30), 1);
  EXPECT_TRUE(Cup(202404)->IsWon());
  EXPECT_EQ(Cup(202404)->State, awards::AwardState::Accepted);
  EXPECT_FALSE(Cup(202405)->IsWon());
}

TEST_F(CupsTest, ThePresentCupIsFetchedAheadOnceTheAwardsAndTheCatalogueAreThere) {
  StartBoth();
  std::vector<std::string> pictures;
  // No test line asks for a picture, so the requests found here come from the start itself. The
  // list keeps their order: the thumbnail goes first, then the full screen picture, each once.
  for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
    const std::string& url = backend.Http().Call(i).url;
    if (url.find("/awards-catalog/cdn/cup_05") != std::string::npos) pictures.push_back(url.substr(url.rfind('/') + 1));
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"thumbnail", "full_screen"}));
}

TEST_F(CupsTest, TheCupPictureOfAMonthWithoutAnEntryIsAnErrorWithoutARetry) {
  StartBoth();
  std::vector<std::string> answers;
  Module().CupsProvider()->LoadCupSprite(
      DateTime(2023, 1, 1), [&](base::Ref<engine::Sprite>, DateTime) { answers.push_back("picture"); },
      [&](bool retry) { answers.push_back(retry ? "failed, retry" : "failed"); }, awards::AwardResourceType::Thumbnail);
  // No frame has run since the call, so the failure must be reported before LoadCupSprite returns.
  EXPECT_EQ(answers, std::vector<std::string>{"failed"});
  EXPECT_EQ(test::AnalyticsEvents("dc_error").back()["message"], "9:1");
  EXPECT_EQ(test::AnalyticsEvents("dc_error").back()["type"], "cup");

  answers.clear();
  Module().CupsProvider()->LoadCupSprite(
      DateTime(2024, 5, 1),
      [&](base::Ref<engine::Sprite> picture, DateTime) {
        answers.push_back("picture");
        Module().CupsProvider()->UnloadSprite(picture);
      },
      [&](bool retry) { answers.push_back(retry ? "failed, retry" : "failed"); }, awards::AwardResourceType::Thumbnail);
  // This month has a cup picture, so frames are run before the answer is checked.
  RunFrames(20);
  EXPECT_EQ(answers, std::vector<std::string>{"picture"});
}

}  // namespace
}  // namespace tessaly::daily_challenge
