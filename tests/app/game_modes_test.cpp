/*
 * Sends game-start requests to the mode controller and checks what they leave in the stored match,
 * the profile and the analytics. The fixture's accessors fetch the services anew on each call, and
 * its request helper runs frames before returning, so checks can follow a request directly.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/assets/resources.h"
#include "game/levels/levels_catalog.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/scenes/scene_helper.h"
#include "support/app/app_test.h"

namespace tessaly::shell {
namespace {

using namespace test;

class GameModes : public AppTest {
 public:
  static GameModeController& Modes() { return Service<GameModeController>(); }
  static game::GameProfileManager& Profile() { return Service<game::GameProfileManager>(); }
  static game::MatchProfileManager& Stored() { return Service<game::MatchProfileManager>(); }

  void Request(GameStartSource source) {
    // clearData stays false even for a restart, so the reset score there comes from the start
    // source alone.
    Modes().RequestGameStart(std::make_shared<DefaultGameData>(source), /*clearData=*/false);
    RunFrames();
  }
};

TEST_F(GameModes, ContinueKeepsTheStoredMatchRestartReplacesItAndEachCountsAnAttempt) {
  BootToMenu(2);
  Request(GameStartSource::MenuNewGame);
  // A score of 7 marks this match: continuing must keep it, while a replaced match is back at 0.
  Stored().UpdateScoreForPlayer(1, 7);

  Request(GameStartSource::MenuContinue);
  EXPECT_EQ(Stored().ScoreForPlayer(1), 7);
  EXPECT_EQ(test::AnalyticsEvents("g_game_continue").size(), 1u);

  Request(GameStartSource::MenuRestart);
  EXPECT_EQ(Stored().ScoreForPlayer(1), 0);
  const auto starts = test::AnalyticsEvents("g_game_start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1]["level_num"], "2");
  // One attempt is on record before the requests; new game, continue and restart add one each,
  // giving 4.
  EXPECT_EQ(Profile().TotalLevelAttempts(), 1 + 3);
}

TEST_F(GameModes, PastItsEndTheLadderLoopsWhileTheShownNumberRises) {
  BootToMenu(400);
  Request(GameStartSource::MenuNewGame);
  EXPECT_EQ(SceneHelper::CurrentScene(), ProjectScenes::Game);
  // Ids are zero-based, so level 400 would be id 399 without the loop; the title still shows 400.
  EXPECT_EQ(Profile().DefaultModeLevelId(), 99);
  EXPECT_EQ(Modes().GetLevelTitle(), "Level 400");
}

TEST_F(GameModes, WithoutLevelsTheRequestIsReportedAndThePlayerKeepsTheirPlace) {
  // The catalog is emptied between launch and menu, before the test requests a level.
  Launch();
  base::ReadContext noAssets;
  base::FromValue(base::ParseJson(R"({"levelsBinaries":[],"levelsBinariesAbTest":[],"levels120Binaries":[]})"),
                  engine::Resources::Require<game::LevelsCatalog>("game/levels_catalog"), noAssets);
  AwaitMenuAt(12);
  ClearAnalyticsEvents();

  Request(GameStartSource::MenuNewGame);
  EXPECT_EQ(ActiveScreen(), "main_screen");
  EXPECT_EQ(Profile().DefaultModeLevelId(), 11);
  EXPECT_FALSE(Stored().IsContinue());
  const AnalyticsEvent report = HandledExceptions().back();
  EXPECT_EQ(report["source"] + ' ' + report["reason"] + ' ' + report["object"], "levels no_data 3_11");
}

TEST_F(GameModes, AModeWhoseFeatureIsOffIsRefusedEveryTime) {
  Options.plugins.remoteConfig.Set("events_core_enabled", 0);
  BootToMenu();
  const auto request = [] {
    Modes().RequestGameStart(std::make_shared<EventsCoreGameData>(GameMode::EventsCoreBase, nullptr), false);
  };
  // The second attempt shows that the first refusal left nothing behind that would let the mode
  // through.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT(request, testing::ThrowsMessage<base::ArgumentError>("GameMode - EventsCoreBase not found"));
  EXPECT_EQ(Modes().ActualGameMode(), GameMode::Default);
}

}  // namespace

}  // namespace tessaly::shell
