/*
 * Opens the map event's screen as a player would and checks the map, its popups and what is left
 * after closing. Most tests launch, settle, set the model up through Current(), and only then open
 * the map, because the screen takes its first look from the progress it finds. Time moves only
 * through calls such as Settle, RunFrames and Skip, so a check made before one sees an animation
 * or a delayed callback still pending. Completed levels whose reward is unvisited bring the reward
 * popup up, and an unfinished tutorial brings its own, so tests that want the bare map clear both
 * first.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/format.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/map/badge_controller.h"
#include "liveops/map/debug_maps_builder.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/map/map_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"
#include "ui/feature_data/closed_screen_assets.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// The map event of the loopback backend, its screen opened from the banner.
class LiveOpsMapScreenTest : public LiveOpsTest {
 protected:
  LiveOpsMapScreenVc& OpenMap() {
    EXPECT_TRUE(Controller().OpenLiveOpsFromBanner());
    // The reward popup comes a frame later, over the screen.
    const auto screen = Top<LiveOpsMapScreenVc>();
    Settle(1);
    if (!screen) throw std::runtime_error("the map screen did not open");
    return *screen;
  }

  template <class T>
  base::Ref<T> Top() {
    // Empty when the top window is of another type, so a test can also use this to ask whether a
    // certain window is on top.
    return Controller().WindowsManager()->GetTop().template As<T>();
  }

  std::vector<MapLevelStateType> States(const LiveOpsMapScreenVc& screen) {
    std::vector<MapLevelStateType> states;
    for (const auto& level : screen.Map().Levels()) states.push_back(level->State());
    return states;
  }

  // Changes the event's progress alone. Called before OpenMap, it makes the screen open on levels
  // already won.
  void Complete(std::initializer_list<const char*> levels) {
    for (const char* level : levels) Current()->SetLevelComplete(level);
  }
};

TEST_F(LiveOpsMapScreenTest, AFreshMapShowsLevelOneCurrentAndLockedBridges) {
  Launch();
  Settle();
  LiveOpsMapScreenVc& screen = OpenMap();
  const MapController& map = screen.Map();
  ASSERT_EQ(map.Levels().size(), 15u);
  EXPECT_EQ(States(screen)[0], MapLevelStateType::Current);
  // Fifteen levels in three stages need two bridges, one between each pair of neighbouring stages.
  for (std::size_t i = 1; i < 15; ++i) EXPECT_EQ(States(screen)[i], MapLevelStateType::Locked) << i;
  ASSERT_EQ(map.Bridges().size(), 2u);
  EXPECT_FALSE(map.Bridges()[0]->IsUnlocked());
  EXPECT_FALSE(map.Bridges()[1]->IsUnlocked());
  EXPECT_EQ(screen.Map().ScrollPosition(), 0) << "level 1 at the bottom is in view";
  EXPECT_FALSE(screen.IsPreview()) << "the map's levels have no bubble";

  // The first visit opens the tutorial over the map; its pages are onboarding steps, once each.
  const auto tutorial = Top<LiveOpsEventTutorialPopUpVc>();
  ASSERT_TRUE(tutorial);
  // The map takes no taps while the tutorial covers it, and takes them again once the last page is
  // passed.
  EXPECT_FALSE(screen.IsSubscribed());
  for (int page = 0; page < tutorial->PageCount(); ++page) {
    tutorial->OnButton();
    Settle(1);
  }
  EXPECT_TRUE(screen.IsSubscribed());
  std::vector<std::string> steps;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_onboarding")) steps.push_back(event["step"]);
  // Step 1 is not here because this test never calls OnBannerClicked; the test over two visits
  // does, and its list starts with 1.
  EXPECT_EQ(steps, (std::vector<std::string>{"2", "3", "3.1", "3.2", "3.3"}));

  // A tap on the current level asks the host to start it; a locked one does nothing.
  map.Levels()[1]->GetNode().GetComponent<engine::Button>()->Clicked.Raise();
  map.Levels()[0]->GetNode().GetComponent<engine::Button>()->Clicked.Raise();
  EXPECT_EQ(sender->requestedLevels, std::vector<std::string>{"m01"});
}

TEST_F(LiveOpsMapScreenTest, EachBridgesLockNamesTheStageItOpensInThePlayersLanguage) {
  Launch();
  Settle();
  // With the tutorial done nothing opens over the map, so the Back below closes the map itself.
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  // Opens and closes the map on each call, so that the texts are read from a screen opened in the
  // language set at that moment. Bridge 0 leads out of the first stage and so names stage 2.
  const auto lockTexts = [this] {
    std::vector<std::string> texts;
    for (const auto& bridge : OpenMap().Map().Bridges())
      texts.push_back(bridge->GetNode().Find("lock/plaque/text")->GetComponent<engine::Label>()->Text());
    Controller().WindowsManager()->Back();
    Settle(1);
    return texts;
  };
  EXPECT_EQ(lockTexts(), (std::vector<std::string>{"Stage 2", "Stage 3"}));

  // Right to left, the lock shows the mask shaped, as a label shows every text: never the letters as stored.
  LiveOpsLocalization::SetCurrentLanguage("ar");
  Settle(1);
  const std::vector<std::string> arabic = lockTexts();
  ASSERT_EQ(arabic.size(), 2u);
  EXPECT_EQ(arabic[0], LiveOpsLocalization::FixArabic("المرحلة 2"));
  EXPECT_NE(arabic[0], "المرحلة 2");
}

TEST_F(LiveOpsMapScreenTest, TheClosedScreenFreesThePacksPicturesAndOpensAgainAsItWas) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  // Counted after the launch, so whatever the event and its banner already hold is part of the
  // baseline and only the map's own textures have to go.
  const int texturesBefore = engine::CountLiveAssets<engine::Texture>();
  const std::vector<std::string> first = ShownPictures(OpenMap().GetNode());
  ASSERT_FALSE(first.empty());
  EXPECT_GT(engine::CountLiveAssets<engine::Texture>(), texturesBefore) << "the map's pictures come from the pack";

  // Back closes one window at a time, and the map may not be the only one open.
  while (Controller().WindowsManager()->GetTop()) {
    Controller().WindowsManager()->Back();
    Settle(1);
  }
  // The release waits for kSettleSeconds after the screen has closed; the extra second takes the
  // clock past that moment.
  Settle(ui::ClosedScreenAssets::kSettleSeconds + 1);
  EXPECT_EQ(engine::CountLiveAssets<engine::Texture>(), texturesBefore);
  EXPECT_TRUE(Current()) << "the event and its banner stay";

  LiveOpsMapScreenVc& again = OpenMap();
  // The textures were freed in between, so equal pictures here mean that the second opening loaded
  // them again.
  EXPECT_EQ(ShownPictures(again.GetNode()), first);
  EXPECT_EQ(again.Map().Levels().size(), 15u);
  EXPECT_EQ(States(again)[0], MapLevelStateType::Current);
}

TEST_F(LiveOpsMapScreenTest, EventDataReadWhileTheMapIsOpenKeepsNoneOfTheMapsPictures) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  const int texturesBefore = engine::CountLiveAssets<engine::Texture>();
  OpenMap();
  ASSERT_GT(engine::CountLiveAssets<engine::Texture>(), texturesBefore);
  // As when an event's texts arrive while the screen is open, as a download's validation reads them.
  Controller().KeepMadeBy([&] { Controller().InitializeEventLocalizationData(*Current()); });

  while (Controller().WindowsManager()->GetTop()) {
    Controller().WindowsManager()->Back();
    Settle(1);
  }
  Settle(ui::ClosedScreenAssets::kSettleSeconds + 1);
  EXPECT_EQ(engine::CountLiveAssets<engine::Texture>(), texturesBefore) << "the map's pictures go";
  EXPECT_TRUE(Current()->LocalizationFiles) << "the event's texts stay";
}

TEST_F(LiveOpsMapScreenTest, TheClosedScreenFreesThePacksOwnAssetsAndNoOtherOfTheSameName) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  OpenMap();
  // Another feature's banner, read while the map is open, named as the pack's banner is.
  const base::Ref<engine::DataAsset> other = engine::CreateAsset<engine::DataAsset>();
  other->SetName("banner");

  while (Controller().WindowsManager()->GetTop()) {
    Controller().WindowsManager()->Back();
    Settle(1);
  }
  Settle(ui::ClosedScreenAssets::kSettleSeconds + 1);
  const auto* windows = dynamic_cast<ui::WindowsManager*>(Controller().WindowsManager().Get());
  ASSERT_TRUE(windows);
  // Without this the test would also pass if nothing at all had been released.
  EXPECT_GT(windows->GetNode().GetComponent<ui::ClosedScreenAssets>()->LastReleased(), 0);
  EXPECT_TRUE(other) << "an asset that no bundle of the pack made is not the pack's";
  // The test made this asset, and the release has just been shown to leave it alone, so the test
  // has to destroy it.
  engine::Destroy(other);
}

TEST_F(LiveOpsMapScreenTest, TheMapFollowsADragUpTheTrailAndBack) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  LiveOpsMapScreenVc& screen = OpenMap();
  const engine::Node& scroll = *screen.GetNode().Find("content/body/scroll");
  // Pulled down, the map shows more of the trail above.
  DragBy(scroll, {0, -400});
  Settle(2);
  const float up = screen.Map().ScrollPosition();
  EXPECT_GT(up, 0.1f);
  DragBy(scroll, {0, 200});
  Settle(2);
  EXPECT_LT(screen.Map().ScrollPosition(), up);
}

TEST_F(LiveOpsMapScreenTest, TheSceneryBesideThePathChangesWithEachStage) {
  Launch();
  Settle();
  const MapController& map = OpenMap().Map();
  ASSERT_EQ(map.Nodes().size(), 6u) << "two nodes a stage";
  const std::vector<std::string> seasons{"meadow", "autumn", "snow"};
  int ponds = 0;
  // With two nodes a stage, i / 2 is the stage: nodes 0 and 1 are meadow, 2 and 3 autumn, 4 and 5
  // snow.
  for (std::size_t i = 0; i < map.Nodes().size(); ++i) {
    const MapNode& node = *map.Nodes()[i];
    for (std::int32_t slot = 0; slot < node.BackgroundCapacity(); ++slot) {
      const MapNodeBackgroundObject& decoration = *node.GetBackgroundObject(slot);
      const auto image = decoration.GetNode().GetComponent<engine::Image>();
      if (decoration.Positioning() == PositionType::Bottom) {
        // Only the first bottom slot of the map gets its picture: the pond by the start.
        if (image && image->IsEnabled()) {
          ++ponds;
          EXPECT_EQ(i, 0u);
        }
        continue;
      }
      ASSERT_TRUE(image && image->IsEnabled() && image->GetSprite()) << i << " " << slot;
      EXPECT_THAT(image->GetSprite()->Name(), testing::HasSubstr(seasons[i / 2])) << i << " " << slot;
    }
  }
  // The check in the loop holds the pond to node 0 but would pass with no pond at all; the count
  // rules that out.
  EXPECT_EQ(ponds, 1);
}

TEST_F(LiveOpsMapScreenTest, OnATabletTheSceneryMovesOutWhenItIsTurnedAndTheViewGoesBackToThePlayersLevel) {
  UseTablet();
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  Complete({"m01", "m02", "m03", "m04", "m05", "m06"});
  // Marks the reward of the finished stage as seen. Otherwise the reward popup would open and the
  // map would still show the state before the claim.
  Current()->VisitReward();
  MapController& map = OpenMap().Map();
  const float atLevel = map.ScrollPosition();
  ASSERT_GT(atLevel, 0.1f);
  const MapNode& node = *map.Nodes().at(0);
  const engine::Node& lowLeft = node.GetBackgroundObject(0)->GetNode();
  EXPECT_FLOAT_EQ(lowLeft.AnchoredPosition().x, -300);

  // The map itself keeps its place through a turn.
  map.GoToLevel(0, 0, false, nullptr);
  int done = 0;
  // Called on the map directly, so only the map's part of a turn runs. The callback is still due
  // after one frame and has come after three, and it comes once.
  map.OnRotate(ui::ZorScreenOrientation::Portrait, [&] { ++done; });
  RunFrames(1);
  EXPECT_EQ(done, 0) << "two frames later";
  RunFrames(2);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(map.ScrollPosition(), 0);

  // The screen then brings the player's level back into view.
  Rotate(engine::ScreenOrientation::Landscape);
  Settle(3);
  // The same node is read before and after the turn: the scenery is moved from -300 to -330, 30
  // further out, and not built anew.
  EXPECT_FLOAT_EQ(lowLeft.AnchoredPosition().x, -330);
  EXPECT_NEAR(map.ScrollPosition(), atLevel, 0.05f);
}

TEST_F(LiveOpsMapScreenTest, EveryElementsSceneryLiesBehindThePathsAtTheElementsHeight) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  const MapController& map = OpenMap().Map();
  const engine::Node& holder = *map.Holder();
  // The shared background is the holder's first child, so the elements that follow are drawn over
  // it. That is also why the loop over the elements below starts at 1.
  const engine::Node& background = holder.Child(0);
  ASSERT_EQ(background.Name(), "background");
  // The bottom piece, six nodes, two bridges and the top piece, stacked.
  EXPECT_FLOAT_EQ(holder.Size().y, 120 + 6 * 300 + 2 * 140 + 220);
  std::vector<float> sceneryHeights;
  for (int i = 0; i < background.ChildCount(); ++i) {
    const engine::Node& child = background.Child(i);
    if (child.Name() == "back") sceneryHeights.push_back(child.AnchoredPosition().y);
  }
  std::vector<float> elementHeights;
  for (int i = 1; i < holder.ChildCount(); ++i) elementHeights.push_back(holder.Child(i).AnchoredPosition().y);
  // Only the elements are sorted. The scenery has to be listed from the bottom up already, one
  // piece for each element at exactly its height.
  std::sort(elementHeights.begin(), elementHeights.end());
  EXPECT_EQ(sceneryHeights, elementHeights);
  for (const auto& node : map.Nodes()) EXPECT_FALSE(node->GetNode().Find("back")) << "moved out of its node";
}

TEST_F(LiveOpsMapScreenTest, WinningTheLastLevelOfAStageShowsTheRewardAndUnlocksTheBridge) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  // These four levels are the whole first stage, so index 3 is its last level and bridge 0 the one
  // it opens.
  Complete({"m01", "m02", "m03", "m04"});
  LiveOpsMapScreenVc& screen = OpenMap();
  EXPECT_TRUE(screen.IsReward());
  const auto popup = Top<EventRewardPopUpVc>();
  ASSERT_TRUE(popup);
  // Before the claim the won level still looks current and the bridge is locked.
  EXPECT_EQ(States(screen)[3], MapLevelStateType::Current);
  EXPECT_FALSE(screen.Map().Bridges()[0]->IsUnlocked());
  // Showing the popup, not claiming, marks the reward as seen in the model. The map's look lags
  // behind until the claim plays the change.
  EXPECT_FALSE(Current()->Progress().NotVisitedRewards) << "seen once shown";

  popup->Claim();
  Settle(4);
  // The address is compared, so this has to be the very screen that was open before the popup, not
  // a new one.
  EXPECT_EQ(Top<LiveOpsMapScreenVc>().Get(), &screen) << "the claim brings the map back";
  EXPECT_EQ(States(screen)[3], MapLevelStateType::Done);
  EXPECT_EQ(States(screen)[4], MapLevelStateType::Current);
  EXPECT_TRUE(screen.Map().Bridges()[0]->IsUnlocked());
  EXPECT_FALSE(screen.Map().IsAnimationPlaying());
  EXPECT_GT(screen.Map().ScrollPosition(), 0) << "scrolled up to the bridge";
  EXPECT_TRUE(screen.IsSubscribed()) << "the map takes taps again";

  // A restart keeps all of it.
  Launch();
  Settle();
  LiveOpsMapScreenVc& again = OpenMap();
  EXPECT_FALSE(again.IsReward());
  EXPECT_EQ(States(again)[3], MapLevelStateType::Done);
  EXPECT_EQ(States(again)[4], MapLevelStateType::Current);
  EXPECT_TRUE(again.Map().Bridges()[0]->IsUnlocked());
  EXPECT_FALSE(again.Map().Bridges()[1]->IsUnlocked());
}

TEST_F(LiveOpsMapScreenTest, EachOnboardingStepIsReportedOnceOverTwoVisits) {
  Launch();
  Settle();
  // Drops what the launch may have reported, so the list begins with the banner click.
  ClearAnalyticsEvents();
  for (int visit = 0; visit < 2; ++visit) {
    Controller().OnBannerClicked();
    OpenMap();
    // Ends as soon as something other than the tutorial is on top. On the second visit the
    // tutorial does not come and the body is skipped.
    while (const auto tutorial = Top<LiveOpsEventTutorialPopUpVc>()) {
      tutorial->OnButton();
      Settle(1);
    }
    // Plays the host's part: the level is started and then completed while the map is open. These
    // events and the map's next opening account for steps 4 to 6.
    sender->LiveOpsLevelStarted.Raise("m01", -1);
    sender->LiveOpsLevelComplete.Raise("m01", 1.0f, 30, std::nullopt, -1);
    dynamic_cast<ui::WindowsManager&>(*Controller().WindowsManager()).CloseTopmost(false);
    Settle(1);
    OpenMap();
    dynamic_cast<ui::WindowsManager&>(*Controller().WindowsManager()).CloseTopmost(false);
    Settle(1);
  }
  std::vector<std::string> steps;
  for (const AnalyticsEvent& event : AnalyticsEvents("liveops_onboarding")) steps.push_back(event["step"]);
  // Both visits go through the same calls, so a step reported without a check for earlier reports
  // would be in this list twice.
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "3", "3.1", "3.2", "3.3", "4", "5", "6"}));
}

TEST_F(LiveOpsMapScreenTest, AnUnlockOfAnOpenBridgeStillEnds) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  LiveOpsMapScreenVc& screen = OpenMap();
  MapController& map = screen.Map();
  // Opens the bridge at once, without animation, so the unlock that follows finds nothing left to
  // change. It must still run to its end and call back, or whoever waits for it would hang.
  map.Bridges()[0]->SetState(true, false, nullptr);
  int done = 0;
  ASSERT_TRUE(map.RunUnlockAnimation(0, [&] { ++done; }));
  // A refused run returns false and leaves the one in progress alone, whose callback still comes
  // exactly once.
  EXPECT_FALSE(map.RunUnlockAnimation(1, nullptr)) << "one at a time";
  Settle(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(map.IsAnimationPlaying());

  // Clearing in the middle of an unlock gives the scroll view back.
  ASSERT_TRUE(map.RunUnlockAnimation(1, [&] { ++done; }));
  // Clearing drops the pending callback together with the animation. The settling after it gives a
  // late call the time to show up, and the count must stay at 1.
  map.Clear();
  EXPECT_FALSE(map.IsAnimationPlaying());
  Settle(3);
  EXPECT_EQ(done, 1);
}

TEST_F(LiveOpsMapScreenTest, TheTimeRunningOutWhileTheMapIsOpenHidesTheCountdownAndMarksTheLastLevel) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  LiveOpsMapScreenVc& screen = OpenMap();
  const engine::Node& plate = *screen.GetNode().Find("content/body/plate");
  EXPECT_TRUE(plate.IsActiveInHierarchy());
  EXPECT_FALSE(Current()->IsCustomValue(progress_keys::LastLevel));
  // Seven days of 86,400 seconds take the clock past the event's end while its screen stays open.
  Skip(7 * 86400);
  Settle(2);
  EXPECT_FALSE(plate.IsActiveInHierarchy());
  // The event has to remain current after its time is over, because the mark for the last level is
  // read from it.
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->IsCustomValue(progress_keys::LastLevel));
}

TEST_F(LiveOpsMapScreenTest, AWonMapSaysItIsCompleteWhereItsCountdownWas) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  // The format pads to two digits, giving m01 to m15, which are the level ids of the pack.
  for (int i = 1; i <= 15; ++i) Current()->SetLevelComplete(base::Format("m{0:00}", i));
  // Without this the last reward would still be waiting and its popup would open over the note.
  Current()->VisitReward();
  ASSERT_EQ(Current()->State(), LiveOpsEventState::Won);
  LiveOpsMapScreenVc& screen = OpenMap();
  EXPECT_FALSE(screen.GetNode().Find("content/body/plate")->IsActiveInHierarchy());
  const engine::Node& note = *screen.GetNode().Find("content/body/completed");
  EXPECT_TRUE(note.IsActiveInHierarchy());
  EXPECT_EQ(note.Find("text")->GetComponent<engine::Label>()->Text(), "Event complete!");
}

TEST_F(LiveOpsMapScreenTest, TheDesignersBenchBuildsAnyStagesAndPlaysThemByTaps) {
  Launch();
  Settle();
  Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
  LiveOpsMapScreenVc& screen = OpenMap();
  auto& bench = *InstantiateJson(R"({"name": "bench", "components": [{"DebugMapsBuilder": {
      "levelsByStage": [5, 6, 7], "medalsByIncreasing": [5, 11, 18], "goToLevel": 12, "goToStage": 2}}]})",
                                 screen.GetNode())
                     .GetComponent<DebugMapsBuilder>();
  // Replaces the event's 15 levels on the same map controller with 5 + 6 + 7 = 18.
  bench.Build();
  MapController& map = screen.Map();
  ASSERT_EQ(map.LevelsCount(), 18);
  ASSERT_EQ(map.Bridges().size(), 2u);
  // Indexes from zero of each stage's last level: 5 - 1 = 4, 5 + 6 - 1 = 10 and 5 + 6 + 7 - 1 =
  // 17.
  EXPECT_EQ(bench.LastLevelOfStages(), (std::vector<std::int32_t>{4, 10, 17}));
  EXPECT_TRUE(map.Levels()[4]->Badge()->IsShow());
  bench.GoToChosenLevel();
  EXPECT_GT(map.ScrollPosition(), 0.5f);

  // A tap on the last level of stage 1 wins it, makes the next current and opens the first bridge.
  for (std::int32_t level = 0; level < 4; ++level) map.SetLevelState(level, MapLevelStateType::Done, false, nullptr);
  map.SetLevelState(4, MapLevelStateType::Current, false, nullptr);
  map.Levels()[4]->GetNode().GetComponent<engine::Button>()->Clicked.Raise();
  Settle(4);
  EXPECT_EQ(map.Levels()[4]->State(), MapLevelStateType::Done);
  EXPECT_EQ(map.Levels()[5]->State(), MapLevelStateType::Current);
  EXPECT_TRUE(map.Bridges()[0]->IsUnlocked());
  EXPECT_FALSE(map.IsAnimationPlaying());
}

}  // namespace
}  // namespace tessaly::test
