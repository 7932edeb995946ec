/*
 * Runs stage-based events, both maps and postcards, over level packs written straight into the
 * cache. TryPutLevelPack builds and stores a pack, and Open creates an event, validates the pack
 * and initializes the levels from the sequence found, in that order, since an event has no levels
 * before that. Progress goes through a store shared by the whole fixture, so a second event with
 * the same id picks up what the first one saved. The tests follow level states, rewards, progress
 * kept across pack versions, positions on screen and the saving of the event's own state.
 */
#include <gmock/gmock.h>

#include <regex>

#include "base/bytes.h"
#include "base/format.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/stage_based_event.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

// Shared by Config and TryPutLevelPack; the cache name is built from it, so the two have to agree
// for an event to find its pack.
constexpr std::int32_t kLevelPack = 7;

LiveOpsEventConfig Config(std::int32_t seasonalType = 0) {
  LiveOpsEventConfig config;
  config.id = 5;
  config.analytics_id = "test";
  config.duration = 86400;
  config.seasonal_type = seasonalType;
  config.level_pack = LiveOpsConfigResource{.id = kLevelPack, .updated_at = "2026-06-01T00:00:00Z"};
  return config;
}

/// An event over level packs put straight into the cache, without the controller.
class StageBasedEvents : public LiveOpsTest {
 protected:
  StageBasedEvents()
      : store(std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>())),
        resources(store, nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, {}) {
    // The collection writes to the fixture's store, which is how progress outlives a single event.
    data.ProgressCollection = std::make_shared<StoreProgressCollection>(store);
    data.ResourceManager = &resources;
  }

  /// Whether the cache keeps a pack of the sequence with a record of each level that it lists.
  bool TryPutLevelPack(std::string_view version, std::string_view sequence) {
    // This local list hides the member of the same name, which is why the cache is reached through
    // this->resources below.
    std::vector<storage::ZvrResource> resources{{"LiveOpsSequence", base::ToBytes(sequence)}};
    // The regex iterators point into this string, so it has to be a named variable that lives
    // through the loop.
    const std::string text(sequence);
    // Rewards have no Id member, so only levels match, and each gets a minimal record such as
    // {"Id":"a"}.
    const std::regex id(R"re("Id":"([^"]+)")re");
    for (auto found = std::sregex_iterator(text.begin(), text.end(), id); found != std::sregex_iterator(); ++found) {
      resources.push_back({(*found)[1], base::ToBytes(R"({"Id":")" + (*found)[1].str() + R"("})")});
    }
    return this->resources.Cache().SaveToCache(
        LiveOpsResourceManager::GetResourceName(LiveOpsResourceType::LevelsPack, kLevelPack),
        storage::WriteZvrPackage(resources, true), version);
  }
  void PutLevelPack(std::string_view version, std::string_view sequence) {
    ASSERT_TRUE(TryPutLevelPack(version, sequence));
  }

  /// A map event whose levels are read and built, as after its packs were checked.
  std::unique_ptr<LiveOpsEvent> Open(std::int32_t seasonalType = 0) {
    // The starting progress is made for 5, the id that Config gives the event.
    auto event = std::make_unique<LiveOpsEvent>(Config(seasonalType), LiveOpsEventProgress::GetStartProgress(5),
                                                LiveOpsConditionCheckers{}, data);
    LevelPackCheck check = event->Implementation().TryValidateLevelPack(0);
    EXPECT_TRUE(check.ok) << check.error;
    // A failed expectation does not stop the function, so the sequence is tested before it is
    // dereferenced.
    if (check.sequence) event->Implementation().Initialize(*check.sequence);
    return event;
  }

  // Needs an initialized event, because the list is dereferenced without a check.
  std::vector<LiveOpsLevelState> States(const LiveOpsEvent& event) {
    std::vector<LiveOpsLevelState> states;
    for (const LiveOpsLevel& level : *event.GetAllLevels()) states.push_back(level.State);
    return states;
  }

  std::shared_ptr<core::IDataProvider> store;
  LiveOpsResourceManager resources;
  LiveOpsEventInitializationData data;
};

constexpr std::string_view kRewards =
    R"("Rewards":[{"type":"Hint","level":2,"value":3},{"type":"award","level":3,"value":1}])";

// Such a pack is refused where it is kept, and the event finds none.
TEST_F(StageBasedEvents, ASequenceWithAStageOutsideItsLevelsIsRefused) {
  // Three levels with an edge value as the last stage: 3 equals the number of levels, -1 lies
  // below zero, and 2147483647 is the 32-bit maximum, where adding one would overflow.
  for (const std::string_view stage : {"2147483647", "3", "-1"}) {
    EXPECT_FALSE(TryPutLevelPack("v1", std::string(R"({"Levels":[{"S":0,"Id":"a"},{"S":1,"Id":"b"},{"S":)") +
                                           std::string(stage) + R"(,"Id":"c"}],)" + std::string(kRewards) + "}"))
        << stage;
    // Built directly rather than with Open, which expects a valid pack.
    LiveOpsEvent event(Config(), LiveOpsEventProgress::GetStartProgress(5), {}, data);
    EXPECT_FALSE(event.Implementation().TryValidateLevelPack(0).ok) << stage;
  }
  for (const std::string_view text : {R"({"Levels":[],"Rewards":[]})", "not json"}) {
    EXPECT_FALSE(TryPutLevelPack("v1", text)) << text;
    LiveOpsEvent event(Config(), LiveOpsEventProgress::GetStartProgress(5), {}, data);
    // The 2 in the message is the argument of this call.
    EXPECT_EQ(event.Implementation().TryValidateLevelPack(2).error, "no_segment_2_and_0") << text;
  }
}

TEST_F(StageBasedEvents, TheMapOpensOneLevelAtATimeAndGrantsRewardsAtTheirCounts) {
  PutLevelPack("v1", std::string(R"({"Levels":[{"S":0,"Id":"a"},{"S":0,"Id":"b"},{"S":1,"Id":"c"}],)") +
                         std::string(kRewards) + "}");
  const auto event = Open();
  std::vector<std::vector<LiveOpsRewardItem_v3>> granted;
  // Assigned after the event was opened and still called, so the event looks at the fixture's data
  // rather than at a copy of it; data must therefore outlive the event.
  data.ApplyReward = [&](std::int32_t, const auto& rewards) { granted.push_back(rewards); };
  using enum LiveOpsLevelState;
  EXPECT_THAT(States(*event), testing::ElementsAre(Unlocked, Locked, Locked));
  EXPECT_EQ(event->CompletePercent(), 0);

  event->SetLevelProgress("a", 0.5f);
  event->SetLevelComplete("a");
  event->SetLevelComplete("b");
  EXPECT_THAT(States(*event), testing::ElementsAre(Complete, Complete, Unlocked));
  // Completing b unlocks c, the first level of stage 1, and the event's stage moves with it.
  EXPECT_EQ(event->Progress().EventStage, 1);
  // Two of three levels are 66.67 percent, cut down to 66 rather than rounded up.
  EXPECT_EQ(event->CompletePercent(), 66);
  // The first reward asks for 2 completed levels, so completing a grants nothing and completing b
  // grants the hint.
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0], (std::vector<LiveOpsRewardItem_v3>{{0, LiveOpsRewardType::Hint, 3}}));
  // The award's value names no award of the config: nothing is granted.
  event->SetLevelComplete("c");
  // The handler is still called at the third level, but with an empty list.
  EXPECT_TRUE(granted.size() == 2u && granted[1].empty());
}

// A stored record of the levels that reads but cannot be used (a level past won) is none: the levels start afresh
// rather than failing the event at each launch.
TEST_F(StageBasedEvents, ADamagedRecordOfTheLevelsStartsThemAfresh) {
  PutLevelPack("v1", std::string(R"({"Levels":[{"S":0,"Id":"a"},{"S":0,"Id":"b"},{"S":1,"Id":"c"}],)") +
                         std::string(kRewards) + "}");
  MapProgress damaged;
  damaged.Levels.push_back({.LevelNum = 1, .State = LiveOpsLevelState::Complete, .Progress = 3, .LevelId = "a"});
  // Stored before Open, because the levels are matched with their saved record while the event is
  // being built.
  data.ProgressCollection->SetProgress(5, damaged);
  const auto event = Open();
  using enum LiveOpsLevelState;
  EXPECT_THAT(States(*event), testing::ElementsAre(Unlocked, Locked, Locked));
  // The single damaged entry has been replaced in the store by a fresh record of all three levels.
  EXPECT_EQ(data.ProgressCollection->GetProgress<MapProgress>(5)->Levels.size(), 3u);
}

TEST_F(StageBasedEvents, CompletingAnInsertedLevelLeavesTheNextLevelsCompletion) {
  PutLevelPack("v1", std::string(R"({"Levels":[{"S":0,"Id":"a"},{"S":0,"Id":"b"},{"S":0,"Id":"c"}],)") +
                         std::string(kRewards) + "}");
  {
    // The scope destroys the first event, so the second can learn of a and b only from the store.
    const auto event = Open();
    event->SetLevelComplete("a");
    event->SetLevelComplete("b");
  }
  PutLevelPack("v2",
               std::string(R"({"Levels":[{"S":0,"Id":"a"},{"S":0,"Id":"x"},{"S":0,"Id":"b"},{"S":0,"Id":"c"}],)") +
                   std::string(kRewards) + "}");
  const auto event = Open();
  using enum LiveOpsLevelState;
  // Progress follows the level's id, not its position: b stays Complete after moving from second
  // to third place, the inserted x is Unlocked, and c keeps the unlock it had earned.
  EXPECT_THAT(States(*event), testing::ElementsAre(Complete, Unlocked, Complete, Unlocked));
  event->SetLevelComplete("x");
  // Completing x would normally unlock the level after it, but b is already Complete and must not
  // fall back to Unlocked.
  EXPECT_THAT(States(*event), testing::ElementsAre(Complete, Complete, Complete, Unlocked));
}

TEST_F(StageBasedEvents, LevelsAreLocatedOnTheMapByNumberAndOnPostcardsOnASquareGrid) {
  std::string levels;
  for (int i = 0; i < 15; ++i) {
    // Nine levels go to stage 0 and six to stage 1, so the two stages need grids of different
    // sizes.
    levels += base::Format(R"({0}{{"S":{1},"Id":"l{2}"}})", i ? "," : "", i < 9 ? 0 : 1, i);
  }
  PutLevelPack("v1", R"({"Levels":[)" + levels + "]," + std::string(kRewards) + "}");
  const auto postcard = Open(1);
  const auto& all = *postcard->GetAllLevels();
  // Nine levels make a grid 3 wide. Index 5 gives column 5 % 3 + 1 = 3 and row 5 / 3 + 1 = 2.
  EXPECT_EQ(LiveOpsController::GetLevelLocation(postcard.get(), &all[5]), std::pair(3, 2));
  // Six levels make a grid 2 wide, the square root rounded down. The sixth level of the stage
  // lands in column 5 % 2 + 1 = 2 and row 5 / 2 + 1 = 3; the index restarts with each stage.
  EXPECT_EQ(LiveOpsController::GetLevelLocation(postcard.get(), &all[9 + 5]), std::pair(2, 3));
  EXPECT_EQ(LiveOpsController::GetLevelLocation(postcard.get(), nullptr), std::pair(0, 0));
  const auto map = Open(0);
  // On a map the second value is the level's number, counted across stages from one: index 13
  // gives 14.
  EXPECT_EQ(LiveOpsController::GetLevelLocation(map.get(), &(*map->GetAllLevels())[13]), std::pair(1, 14));
}

TEST_F(StageBasedEvents, AnEventWithoutLevelsIsNoPercentComplete) {
  LiveOpsEvent event(Config(1), LiveOpsEventProgress::GetStartProgress(5), {}, data);
  // Initialize was never called, so there is no level count to divide by, and the result has to be
  // 0.
  EXPECT_EQ(event.CompletePercent(), 0);
  EXPECT_FALSE(event.GetAllLevels());
  // Seasonal types 0 and 1 are used above for maps and postcards; 2 has no implementation to
  // build, so the constructor throws.
  EXPECT_THROW(LiveOpsEvent(Config(2), {}, {}, data), base::ArgumentOutOfRangeError);
}

// As the controller does when an event's state makes another current: the handler drops the last reference.
TEST_F(StageBasedEvents, AStateHandlerThatFreesTheEventLeavesItToSaveItsProgress) {
  std::shared_ptr<LiveOpsEvent> event;
  std::vector<LiveOpsEventState> heard;
  data.StateChanged = [&](LiveOpsEvent&, LiveOpsEventState state) {
    heard.push_back(state);
    // Drops the only outside reference while StartEvent is still running on that object, so the
    // event must stay alive by other means until the call is done.
    event.reset();
  };
  event = std::make_shared<LiveOpsEvent>(Config(), LiveOpsEventProgress::GetStartProgress(5),
                                         LiveOpsConditionCheckers{}, data);
  event->StartEvent();
  EXPECT_EQ(heard, std::vector{LiveOpsEventState::Started});
  // The event's own progress is read by a text key, while the record of its levels is read by the
  // number 5.
  const auto stored = data.ProgressCollection->GetProgress<LiveOpsEventProgress>("5");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->State, LiveOpsEventState::Started) << "saved after the handler";
}

}  // namespace
}  // namespace tessaly::test
