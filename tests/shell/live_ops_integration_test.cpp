/*
 * Checks the live-ops side of the shell: progress stored by type and id, events forwarded to the
 * module, hint rewards and the two facades. Progress passes from a collection through a data
 * provider into the player settings, and the copies test goes on to the files on disk. There the
 * order matters: save twice, damage the newest file, restart, then read through a new collection.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/device/device.h"
#include "liveops/model/live_ops_level_progress.h"
#include "shell/features/dummy_facades.h"
#include "shell/features/live_ops/live_ops_app_state_sender.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "shell/features/live_ops/live_ops_progress_collection.h"
#include "shell/modes/game_data.h"
#include "storage/local_storage/player_settings_copies.h"
#include "support/engine/engine_test.h"
#include "support/platform/analytics_events.h"
#include "support/storage/storage_test.h"

namespace tessaly::shell {
namespace {

using liveops::LiveOpsRewardType;
using testing::ElementsAre;

using LiveOpsIntegration = test::EngineTest;

TEST_F(LiveOpsIntegration, TheProgressCollectionKeysEachTypeApartAndListsEachKeyOnce) {
  const auto store = std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  LiveOpsProgressCollection collection(store);
  // With nothing stored both deletes report false and do not fail.
  EXPECT_FALSE(collection.DeleteAll());
  EXPECT_FALSE(collection.DeleteProgress<liveops::MapProgress>(5));

  liveops::MapProgress map;
  map.Version = "v1";
  collection.SetProgress(5, map);
  // Storing the same type and id again keeps one key. A key is the type's name, "LiveOpsProgress_"
  // and the id, so the postcard progress with id 5 gets its own entry.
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
  // The postcard entry is still there, so this has something to delete and returns true.
  EXPECT_TRUE(again.DeleteAll());
  EXPECT_TRUE(again.Keys().empty());
}

using LiveOpsProgressCopies = test::StorageTest;

// A record is read as its type, so that one whose JSON reads but fails its check takes the older copy's entry, as the
// other records of the settings do, rather than reading as none and starting the week's map afresh.
TEST_F(LiveOpsProgressCopies, ADamagedProgressGivesWayToItsOlderCopy) {
  namespace Settings = engine::PlayerSettings;
  const auto launch = [] {
    // A new keeper comes first, so the collection built next reads the settings through it.
    Settings::UseKeeper(std::make_unique<storage::PlayerSettingsCopies>());
    return LiveOpsProgressCollection(
        std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>()));
  };
  const auto save = [](LiveOpsProgressCollection& collection, const char* version, float progress) {
    liveops::MapProgress map;
    map.Version = version;
    map.Levels.push_back({.LevelNum = 1, .State = liveops::LiveOpsLevelState::Played, .Progress = progress});
    collection.SetProgress(5, map);
    // Each save writes one more copy, so "v1" ends in the older file and "v2" in the one ending in
    // 01.
    Settings::Save();
  };
  LiveOpsProgressCollection first = launch();
  save(first, "v1", 0.5f);
  save(first, "v2", 1);

  // The latest copy's level reads as a number, but not as a level's progress.
  const base::Path latest = engine::Device::DataFolder() / "settings.json_back01";
  Settings::Entries entries = Settings::FromText(base::ReadTextFile(latest));
  // The entry is itself JSON text inside the settings. The reference lets the changed record go
  // back into entries before the file is rewritten.
  std::string& text = entries.at("MapProgressLiveOpsProgress_5");
  base::Value record = base::ParseJson(text);
  record.Find("Levels")->AsList().at(0).Set("Progress", 7);
  text = base::ToJson(record);
  base::WriteFile(latest, Settings::ToText(entries));
  Restart();
  // Leaves Reports with only what the next launch sends.
  test::ClearAnalyticsEvents();

  LiveOpsProgressCollection next = launch();
  const std::optional<liveops::MapProgress> read = next.GetProgress<liveops::MapProgress>(5);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Version, "v1");
  EXPECT_EQ(read->Levels.at(0).Progress, 0.5f);
  std::vector<std::string> setAside;
  for (const base::Value& report : Reports()) {
    if (report.At("reason").AsText() == "entry_set_aside") setAside.push_back(report.At("message").AsText());
  }
  EXPECT_THAT(setAside, ElementsAre(testing::StartsWith("key: MapProgressLiveOpsProgress_5 | an older copy read | ")));
}

TEST_F(LiveOpsIntegration, OtherLevelsAndTheTutorialsEndReachTheModule) {
  // No call below needs the four services, so null is enough.
  LiveOpsAppStateSender sender(nullptr, nullptr, nullptr, nullptr);
  std::vector<std::string> heard;
  sender.NotLiveOpsLevelComplete.Subscribe([&] { heard.push_back("level"); });
  sender.TutorialComplete.Subscribe([&] { heard.push_back("tutorial"); });
  sender.LiveOpsLevelComplete.Subscribe([&](const std::string& id, float, int time, const auto&, int stage) {
    heard.push_back(id + " " + std::to_string(time) + " " + std::to_string(stage));
  });
  sender.OnNonLiveOpsLevelCompleted();
  sender.OnMainTutorialCompleted();
  // The 41.9 reaches the subscriber as the whole number 41, cut and not rounded.
  sender.OnLevelCompleted(LiveOpsGameData("m03", game::GameMode::LiveOps), 1, 41.9f);
  EXPECT_THAT(heard, ElementsAre("level", "tutorial", "m03 41 -1"));
  EXPECT_TRUE(sender.CanShowReward(LiveOpsRewardType::Medal));
  EXPECT_FALSE(sender.CanShowReward(LiveOpsRewardType::Postcard));
}

TEST_F(LiveOpsIntegration, HintRewardsAddUpWithoutWrappingAndIgnoreOtherKinds) {
  const auto hint = [](std::int32_t amount) {
    return liveops::LiveOpsRewardItem_v3{0, LiveOpsRewardType::Hint, amount};
  };
  // The medal is left out: 2 + 3 = 5.
  EXPECT_EQ(AddLiveOpsHints(2, {hint(3), {2001, LiveOpsRewardType::Medal, 1}}), 5);
  // Zero and negative amounts are skipped; adding -5 would have given -3.
  EXPECT_EQ(AddLiveOpsHints(2, {hint(0), hint(-5)}), 2);
  // 10 plus the largest 32-bit value does not fit an int, so the sum stops at the maximum.
  EXPECT_EQ(AddLiveOpsHints(10, {hint(std::numeric_limits<std::int32_t>::max())}), std::numeric_limits<int>::max());
  EXPECT_EQ(AddLiveOpsHints(4, {}), 4);
}

TEST_F(LiveOpsIntegration, OnlyTheRealDoorIsEnabledAndTheOtherHandsOutNothing) {
  const LiveOpsFacade real(nullptr);
  EXPECT_TRUE(real.IsEnabled());
  const DummyLiveopsFacade none;
  EXPECT_FALSE(none.IsEnabled());
  // Neither getter has anything to give here, so a caller has to check the result before using it.
  EXPECT_FALSE(none.BannerTemplate());
  EXPECT_FALSE(none.AppStateSender());
}

}  // namespace
}  // namespace tessaly::shell
