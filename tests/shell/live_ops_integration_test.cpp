#include <gmock/gmock.h>

#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "liveops/model/live_ops_level_progress.h"
#include "shell/features/dummy_facades.h"
#include "shell/features/live_ops/live_ops_app_state_sender.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "shell/features/live_ops/live_ops_progress_collection.h"
#include "shell/modes/game_data.h"
#include "support/engine/engine_test.h"

namespace tessaly::shell {
namespace {

using liveops::LiveOpsRewardType;
using testing::ElementsAre;

using LiveOpsIntegration = test::EngineTest;

TEST_F(LiveOpsIntegration, TheProgressCollectionKeysEachTypeApartAndListsEachKeyOnce) {
  const auto store = std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  LiveOpsProgressCollection collection(store);
  EXPECT_FALSE(collection.DeleteAll());
  EXPECT_FALSE(collection.DeleteProgress<liveops::MapProgress>(5));

  liveops::MapProgress map;
  map.Version = "v1";
  collection.SetProgress(5, map);
  collection.SetProgress(5, map);
  collection.SetProgress(5, liveops::LiveOpsPostcardLevelsProgress{});
  EXPECT_THAT(collection.Keys(),
              ElementsAre("MapProgressLiveOpsProgress_5", "LiveOpsPostcardLevelsProgressLiveOpsProgress_5"));
  EXPECT_EQ(collection.GetAll().size(), 2u);

  // A new collection reads the same list, as the next launch does.
  LiveOpsProgressCollection again(store);
  EXPECT_EQ(again.GetProgress<liveops::MapProgress>(5)->Version, "v1");
  EXPECT_TRUE(again.DeleteProgress<liveops::MapProgress>(5));
  EXPECT_FALSE(again.GetProgress<liveops::MapProgress>(5));
  EXPECT_TRUE(again.DeleteAll());
  EXPECT_TRUE(again.Keys().empty());
}

TEST_F(LiveOpsIntegration, OtherLevelsAndTheTutorialsEndReachTheModule) {
  LiveOpsAppStateSender sender(nullptr, nullptr, nullptr, nullptr);
  std::vector<std::string> heard;
  sender.NotLiveOpsLevelComplete.Subscribe([&] { heard.push_back("level"); });
  sender.TutorialComplete.Subscribe([&] { heard.push_back("tutorial"); });
  sender.LiveOpsLevelComplete.Subscribe([&](const std::string& id, float, int time, const auto&, int stage) {
    heard.push_back(id + " " + std::to_string(time) + " " + std::to_string(stage));
  });
  sender.OnNonLiveOpsLevelCompleted();
  sender.OnMainTutorialCompleted();
  sender.OnLevelCompleted(LiveOpsGameData("m03", game::GameMode::LiveOps), 1, 41.9f);
  EXPECT_THAT(heard, ElementsAre("level", "tutorial", "m03 41 -1"));
  EXPECT_TRUE(sender.CanShowReward(LiveOpsRewardType::Medal));
  EXPECT_FALSE(sender.CanShowReward(LiveOpsRewardType::Postcard));
}

TEST_F(LiveOpsIntegration, HintRewardsAddUpWithoutWrappingAndIgnoreOtherKinds) {
  const auto hint = [](std::int32_t amount) {
    return liveops::LiveOpsRewardItem_v3{0, LiveOpsRewardType::Hint, amount};
  };
  EXPECT_EQ(AddLiveOpsHints(2, {hint(3), {2001, LiveOpsRewardType::Medal, 1}}), 5);
  EXPECT_EQ(AddLiveOpsHints(2, {hint(0), hint(-5)}), 2);
  EXPECT_EQ(AddLiveOpsHints(10, {hint(std::numeric_limits<std::int32_t>::max())}), std::numeric_limits<int>::max());
  EXPECT_EQ(AddLiveOpsHints(4, {}), 4);
}

TEST_F(LiveOpsIntegration, OnlyTheRealDoorIsEnabledAndTheOtherHandsOutNothing) {
  const LiveOpsFacade real(nullptr);
  EXPECT_TRUE(real.IsEnabled());
  const DummyLiveopsFacade none;
  EXPECT_FALSE(none.IsEnabled());
  EXPECT_FALSE(none.BannerTemplate());
  EXPECT_FALSE(none.AppStateSender());
}

}  // namespace
}  // namespace tessaly::shell
