/*
 * Plays the game from the menu to a result screen and checks the card found there under the node
 * "widgets": the progress widget after a level of the event, the promo widget after an ordinary
 * one. The tests boot, wait for the banner, in some cases move the event to a chosen level, and
 * then win. Expected counts come from the event's own reward balance, so they follow its level
 * ranges. The waits are part of the checks, since several of them pick a moment within the
 * widget's animation.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/widgets/event_preparation_promo_widget.h"
#include "preparation_event/ui/widgets/event_preparation_widget.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"

namespace tessaly::shell {
namespace {

using namespace test;
using preparation_event::EventPreparationPromoWidget;
using preparation_event::EventPreparationWidget;

class PreparationWidgetsJourney : public PreparationJourney {
 public:
  // Gives null both when there is no node "widgets" and when it holds no T, so a test can assert
  // that a widget is absent without failing on the lookup.
  template <class T>
  static base::Ref<T> Widget() {
    const auto root = TryFindNode("widgets");
    return root ? root->GetComponentInChildren<T>() : nullptr;
  }
  static std::string ProgressText() { return FindComponent<engine::TextGraphic>("widgets/progress/text").Text(); }
  // The fill's width as a share of the bar's: one level won of a reward of five gives about 0.2.
  static float Fill() {
    return FindNode("widgets/progress/bar/fill").Size().x / FindNode("widgets/progress/bar").Size().x;
  }
  /// The first reward's levels.
  static const preparation_event::RewardInfo& FirstReward() { return Event()->SegmentBalance()->RewardsInfo->front(); }
};

TEST_F(PreparationWidgetsJourney, AWonEventLevelFillsTheBarByOneLevel) {
  BootToMenu();
  AwaitBanner();
  WinEventLevel();
  const auto widget = Widget<EventPreparationWidget>();
  ASSERT_TRUE(widget);
  EXPECT_FALSE(Widget<EventPreparationPromoWidget>());
  // Both ends of the range count, hence the one added: levels 0 to 4 are 5 levels.
  const int target = FirstReward().LevelIndexTo - FirstReward().LevelIndexFrom + 1;
  // The widget's progress is the count before this win; the bar and the text show the win itself
  // once the second below has passed.
  EXPECT_EQ(widget->Progress().itemProgress, 0);
  EXPECT_EQ(widget->Progress().itemTarget, target);
  RunSeconds(1);
  EXPECT_NEAR(Fill(), 1.0f / float(target), 0.01f);
  EXPECT_EQ(ProgressText(), base::Format("1 of {0} levels to the next gift", target));
  EXPECT_FALSE(IsShown("widgets/button/badge"));
}

TEST_F(PreparationWidgetsJourney, TheLastLevelOfARewardSendsTheGiftToTheButtonAndStartsTheBarOver) {
  BootToMenu();
  AwaitBanner();
  const preparation_event::RewardInfo first = FirstReward();
  const auto& rewards = *Event()->SegmentBalance()->RewardsInfo;
  // The restarted bar counts towards the second reward, whose length may differ from the first's.
  const int next = rewards[1].LevelIndexTo - rewards[1].LevelIndexFrom + 1;
  // Puts the event on the first reward's last level, so that the single win that follows completes
  // the reward. It must come before the win.
  Event()->SetCurrentLevel(first.LevelIndexTo, 0);
  WinEventLevel();
  const auto widget = Widget<EventPreparationWidget>();
  ASSERT_TRUE(widget);
  EXPECT_TRUE(widget->Progress().isNewAwards);
  // At 0.6 s the bar is full; by 1.8 s in all the badge is on and the bar counts for the next
  // reward.
  RunSeconds(0.6);
  EXPECT_NEAR(Fill(), 1.0f, 0.01f) << "the bar is full before the gift flies";
  RunSeconds(1.2);
  EXPECT_TRUE(IsShown("widgets/button/badge"));
  EXPECT_NEAR(Fill(), 0.0f, 0.01f);
  EXPECT_EQ(ProgressText(), base::Format("0 of {0} levels to the next gift", next));
  EXPECT_TRUE(IsShown("widgets/gift"));
}

TEST_F(PreparationWidgetsJourney, TheWinThatFinishesTheSquareNamesNoNextLevel) {
  BootToMenu();
  AwaitBanner();
  // Leaves one level to win: of 20 levels, 19 are won here and the call below wins the last.
  WinLevels(Event()->SegmentBalance()->LevelsCount() - 1);
  WinEventLevel();
  EXPECT_EQ(TextOf("buttons/next/text"), "Continue");
  EXPECT_FALSE(IsShown("buttons/next/subtitle"));
}

TEST_F(PreparationWidgetsJourney, BackFromTheGiftsPresentationTheWinScreenShowsTheProgressAsItStands) {
  BootToMenu();
  AwaitBanner();
  const auto& rewards = *Event()->SegmentBalance()->RewardsInfo;
  const int next = rewards[1].LevelIndexTo - rewards[1].LevelIndexFrom + 1;
  Event()->SetCurrentLevel(rewards[0].LevelIndexTo, 0);
  WinEventLevel();
  // Long enough for the gift to reach the button, so that the badge is there before the tap.
  RunSeconds(2);
  ASSERT_TRUE(IsShown("widgets/button/badge")) << "the card tells of the gift earned";
  Tap(FindNode("widgets/button"));
  // Either the tutorial or the screen may come up first, so the tutorial is closed only if it is
  // there.
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  if (IsTutorialLive()) CloseTutorial();
  FinishPresentation();
  PressBack();
  AwaitScreen("win_screen");
  RunSeconds(2);
  // No level was played in between: the bar stays where the gift left it.
  EXPECT_EQ(ProgressText(), base::Format("0 of {0} levels to the next gift", next));
  EXPECT_NEAR(Fill(), 0.0f, 0.01f);
  EXPECT_FALSE(IsShown("widgets/button/badge")) << "the gift has been opened on the square";
}

TEST_F(PreparationWidgetsJourney, LeavingTheWinScreenWhileTheGiftFliesEndsTheAnimationAndOpensTheEventScreen) {
  BootToMenu();
  AwaitBanner();
  Event()->SetCurrentLevel(FirstReward().LevelIndexTo, 0);
  WinEventLevel();
  // Falls between the full bar at 0.6 s and the badge at 1.8 s. In flight the gift hangs under the
  // button's target node, which is what the next check looks for.
  RunSeconds(0.7);
  ASSERT_TRUE(TryFindNode("widgets/button/target/gift")) << "the gift is on its way";
  // The flag is set before the gift lands, so the badge does not depend on the animation reaching
  // its end.
  EXPECT_TRUE(Event()->EventData().Flag(preparation_event::PreparationEventFlags::NeedBadgeOnWidget));
  // The widget's button leads to the event's screen; the first opening shows the tutorial over it.
  Tap(FindNode("widgets/button"));
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  EXPECT_TRUE(Windows().IsOpened<preparation_event::EventPreparationScreenController>());
  CloseTutorial();
  EXPECT_EQ(Screen()->Settings().Placement, "widget");
  // Leaving part-way must clear this flag too, or the animation would still be asked for after the
  // player has seen the event's screen.
  EXPECT_FALSE(Event()->EventData().Flag(preparation_event::PreparationEventFlags::NeedWidgetAnimation));
  EXPECT_FALSE(Event()->EventData().Flag(preparation_event::PreparationEventFlags::NeedBadgeOnWidget))
      << "the screen has been seen";
  PressBack();
  AwaitScreen("win_screen");
  TapAndAwait("buttons/main", "main_screen");
}

TEST_F(PreparationWidgetsJourney, TheWidgetOpensTheEventScreenWhoseBackReturnsToTheWinScreen) {
  BootToMenu();
  AwaitBanner();
  WinEventLevel();
  RunSeconds(1);
  // Only the first round has to close the tutorial; both must return to the win screen with the
  // event's screen closed.
  for (int opening = 0; opening < 2; ++opening) {
    Tap(FindNode("widgets/button"));
    RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
    if (opening == 0) {
      ASSERT_TRUE(IsTutorialLive()) << "the first opening shows the tutorial";
      CloseTutorial();
    }
    EXPECT_EQ(Screen()->Settings().Placement, "widget");
    EXPECT_TRUE(Screen()->Settings().ReturnToWinScreen);
    RunSeconds(1);
    PressBack();
    AwaitScreen("win_screen");
    EXPECT_FALSE(Windows().IsOpened<preparation_event::EventPreparationScreenController>()) << opening;
  }
  // The widget reports its showing and each tap, with the level the event stands at.
  const auto shown = AnalyticsEvents("lo_widget");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front()["state"], "Active");
  EXPECT_EQ(shown.front()["progress"], "1");
  const auto taps = AnalyticsEvents("lo_widget_action");
  // One report for each of the two rounds above, and none for the returns.
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0]["action"], "to_event");
  EXPECT_EQ(taps[0]["progress"], "1");
  TapAndAwait("buttons/main", "main_screen");
}

TEST_F(PreparationWidgetsJourney, AnOrdinaryLevelAdvertisesTheEvent) {
  BootToMenu();
  AwaitBanner();
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(1);
  // The two widgets exclude each other: after an ordinary level the progress widget is not even
  // created under the node.
  EXPECT_FALSE(Widget<EventPreparationWidget>());
  const auto promo = Widget<EventPreparationPromoWidget>();
  ASSERT_TRUE(promo);
  EXPECT_TRUE(promo->GetNode().IsActiveInHierarchy());
  EXPECT_GE(promo->GetNode().Size().y, 104);
  // Its button plays the event's level, and says so.
  Tap(*promo->GetNode().Find("card/button"));
  // Gives the tap time to be handled and reported before the events are read.
  RunFrames(2);
  const auto taps = AnalyticsEvents("lo_widget_action");
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0]["action"], "play");
  EXPECT_EQ(taps[0]["type"], "g_event_winscreen");
}

TEST_F(PreparationWidgetsJourney, EachResultScreenShowsTheWidgetWithTheSamePicturesRatherThanReadingThemAgain) {
  // A widget read again from its package would hold pictures of its own, kept for the rest of the run.
  BootToMenu();
  AwaitBanner();
  // Addresses are compared, not contents: pictures read again would look the same but be other
  // objects.
  std::vector<const engine::Sprite*> first;
  for (int match = 0; match < 2; ++match) {
    FinishLevel(game_screen::WinStatus::Win);
    RunSeconds(1);
    const auto promo = Widget<EventPreparationPromoWidget>();
    ASSERT_TRUE(promo);
    std::vector<const engine::Sprite*> sprites;
    for (const auto& image : promo->GetNode().GetComponentsInChildren<engine::Image>()) {
      if (image->GetSprite()) sprites.push_back(image->GetSprite().Get());
    }
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(sprites.empty());
    if (match == 0)
      first = sprites;
    else
      EXPECT_EQ(sprites, first);
  }
}

}  // namespace
}  // namespace tessaly::shell
