/*
 * Runs the shell with sample features plugged in and checks when their popups open, how their
 * cards are laid out on the result screen, and how the tournament widget makes its entrance. Most
 * tests boot to the menu and then cover it or finish a level, which gives the shell its occasion
 * to act. The sample popups are the shared state: flags say what is due, and a list records the
 * order in which popups opened. The entrance test boots nothing and drives an adapter over bare
 * nodes.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "engine/widgets/scroll_view.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"
#include "support/app/feature_samples.h"
#include "support/engine/pointer.h"

namespace tessaly::shell {
namespace {

using namespace test;
using game_screen::WinStatus;
using testing::ElementsAre;

class FeatureHosting : public FeatureSamples {
 public:
  /// The menu loses input and gets it back.
  void CoverMenu(const base::Action& meanwhile = {}) {
    // The settings take the input, so what `meanwhile` asks for has to wait. The frames after the
    // return give the menu time to let a waiting popup out.
    OpenSettings();
    base::Invoke(meanwhile);
    EscapeAndAwait("main_screen");
    RunFrames(2);
  }

  void RequestDailyPopup(const char* name) {
    // The name is noted when the popup opens, not when it is asked for, so the list shows the real
    // order. Only the pointer is captured: the name has to outlive the request, as a literal does.
    popups->daily->AddRequestToShowPopUp([this, name] {
      popups->opened.emplace_back(name);
      return true;
    });
  }
};

TEST_F(FeatureHosting, TheMenuShowsBannersAndItsDailyTabOpensTheCalendarOnce) {
  BootToMenuWithFeatures();
  RunSeconds(1);
  EXPECT_TRUE(IsShown("sample_banner"));
  CoverMenu();
  EXPECT_TRUE(IsShown("sample_banner"));

  TapAndAwait("tab_bar/daily_challenge", "");
  EXPECT_FALSE(IsShown("main_menu"));
  EXPECT_THAT(calendarsOpened, ElementsAre(daily_challenge::ShowCalendarPlacement::start_screen));
}

TEST_F(FeatureHosting, WaitingPopupsTakeTurnsAndOnAFreeMenuOpenAtOnce) {
  BootToMenuWithFeatures();
  CoverMenu([this] {
    popups->isEventDue = popups->isTournamentDue = true;
    popups->ShowPopupRequest.Raise();
    RequestDailyPopup("first daily");
    RequestDailyPopup("second daily");
  });
  EXPECT_THAT(popups->opened, ElementsAre("first daily"));
  EXPECT_FALSE(popups->RequestToShowPopup);
  // Three popups still wait and there are four passes; one that opened twice would lengthen the
  // list.
  for (int pass = 0; pass < 4; ++pass) CoverMenu();
  EXPECT_THAT(std::exchange(popups->opened, {}), ElementsAre("first daily", "second daily", "tournament", "event"));

  popups->isEventDue = popups->isTournamentDue = true;
  popups->ShowPopupRequest.Raise();
  base::Invoke(popups->RequestToShowPopup);
  RequestDailyPopup("daily");
  EXPECT_THAT(popups->opened, ElementsAre("event", "tournament", "daily"));
}

TEST_F(FeatureHosting, TheLiveOpsPopupTakesTheMenusInputUntilItCloses) {
  BootToMenuWithFeatures();
  AwaitScreen("main_screen");
  base::Invoke(popups->liveOps->RequestToShowPopup);
  EXPECT_EQ(ActiveScreen(), "");

  popups->isTournamentDue = true;
  base::Invoke(popups->liveOps->close);
  RunFrames(2);
  EXPECT_EQ(ActiveScreen(), "main_screen");
  EXPECT_THAT(popups->opened, ElementsAre("tournament"));
}

TEST_F(FeatureHosting, TheResultScreenStacksWidgetsByPriorityAndScrollsOnlyWhenTheyOverflow) {
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  BootToMenuWithFeatures();
  StageLastMove(WinStatus::Lose);
  StartLevel();
  // Set once the level runs, so that the popup falls to the result screen and not to the menu.
  popups->isEventDue = true;
  PlayWord(kLastWord);
  AwaitScreen("lose_screen");
  RunFrames(3);
  EXPECT_THAT(popups->opened, ElementsAre("event result"));

  engine::Node& event = FindNode("widgets/event_widget");
  engine::Node& tournament = FindNode("widgets/tournament_widget");
  EXPECT_GT(ScreenCenter(event).y, ScreenCenter(tournament).y);
  // Each widget has a parent of its own, whose second child is on for the upper card and off for
  // the lower one.
  EXPECT_TRUE(event.Parent()->Child(1).IsActive());
  EXPECT_FALSE(tournament.Parent()->Child(1).IsActive());
  EXPECT_TRUE(tournament.GetComponent<SampleWidget>()->isSubscribed);
  EXPECT_EQ(event.Size().x, FindNode("buttons/main").Size().x) << "the cards are as wide as the buttons";

  const auto& scroll = FindComponent<engine::ScrollView>("page/scroll");
  EXPECT_FALSE(scroll.IsEnabled());
  // Taller than the page can hold; the frames let the layout notice before the scroll is checked
  // again.
  event.SetSize({311, 900});
  RunFrames(3);
  EXPECT_TRUE(scroll.IsEnabled() && scroll.Scrolls(engine::Axis::Vertical));
}

TEST_F(FeatureHosting, APillOverTheResultScreensButtonsTellsOfCardsBelowTheEdgeAndScrollsToThem) {
  BootToMenuWithFeatures();
  FinishLevel(WinStatus::Lose);
  RunSeconds(2);
  const engine::Node& more = FindNode("body/more");
  const auto& scroll = FindComponent<engine::ScrollView>("page/scroll");
  FindNode("widgets/tournament_widget").SetSize({0, 300});
  RunFrames(3);
  ASSERT_TRUE(scroll.IsEnabled());
  EXPECT_EQ(scroll.NormalizedPosition(engine::Axis::Vertical), 1) << "the centred column, outgrown, starts at its top";
  EXPECT_TRUE(more.IsActiveInHierarchy()) << "the short phone hides the last card";

  Tap(more);
  RunSeconds(1);
  EXPECT_NEAR(scroll.NormalizedPosition(engine::Axis::Vertical), 0, 0.001) << "at the column's end";
  EXPECT_FALSE(more.IsActiveInHierarchy());
  // The position runs from 1 at the top to 0 at the end, so this downward drag undoes the pill's
  // scroll.
  DragBy(FindNode("page/scroll"), {0, -400});
  RunSeconds(1);
  EXPECT_TRUE(more.IsActiveInHierarchy()) << "back at the top, the cards are below again";
}

TEST_F(FeatureHosting, TheTournamentsWidgetIsShownTwiceWhileClearAndThenSinksIntoPlace) {
  engine::Node& plain = engine::Node::Create("plain");
  engine::Node& original = engine::Node::Create("widget");
  original.AddComponent<engine::CanvasGroup>();
  TournamentsWidgetAdapter adapter(&original.AddComponent<SampleWidget>(), {}, {});
  // The checks below follow the widget that the adapter returns, not `original`.
  const auto widget = adapter.Initialize({&engine::Node::Create("root"), &plain, &plain}).As<SampleWidget>();

  float nextDelay = 0;
  bool isDone = false;
  adapter.PrepareForShowAnimation();
  adapter.GetAppearAnimation(0, nextDelay, [&isDone] { isDone = true; });
  // The adapter moves the delay on from 0, which staggers the widget after this one.
  EXPECT_EQ(nextDelay, 0.125f);
  RunSeconds(0.28);
  EXPECT_EQ(widget->shows, 2);
  EXPECT_EQ(widget->Group()->Alpha(), 0);
  // At 0.33 s in all the widget is still over 20 units above its place; by 0.83 s it rests at 0,
  // opaque.
  RunSeconds(0.05);
  EXPECT_GT(widget->GetNode().AnchoredPosition().y, 20);
  RunSeconds(0.5);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(widget->GetNode().AnchoredPosition().y, 0);
  EXPECT_EQ(widget->Group()->Alpha(), 1);
}

}  // namespace
}  // namespace tessaly::shell
