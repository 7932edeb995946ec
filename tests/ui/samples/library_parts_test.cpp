/*
 * Exercises library parts on the showcase pages: swipe transitions, orientation-dependent layout,
 * theme colours, delayed actions and canvas fitting. The tests share no state of their own; what
 * they have in common is the fixture, which supplies the home window, the stack and the lookups by
 * node path. Several expect a result with no frame in between, which fixes that the part reacts
 * within the call.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/scenes.h"
#include "presentation/themes/theme_manager.h"
#include "showcase/sample_week.h"
#include "support/presentation/themes.h"
#include "support/ui/showcase_test.h"
#include "ui/routine_utils.h"
#include "ui/screen/canvas_helpers.h"
#include "ui/transitions/swipe_transitions.h"

namespace tessaly::test {
namespace {

using engine::Vec2;
using presentation::ThemeManager;
using LibraryParts = ShowcaseTest;

TEST_F(LibraryParts, SwipesMoveAWindowInAndOutAndLeaveItInPlace) {
  using enum ui::ZSwipeAnimationType;
  // The vector is the direction of travel in window sizes. For {1, 0} the window starts at -width,
  // comes to rest at 0, and on the way back leaves towards +width.
  const std::pair<ui::ZSwipeAnimationType, Vec2> cases[] = {
      {FromLeftToRight, {1, 0}}, {FromRightToLeft, {-1, 0}}, {Down, {0, 1}}, {DownUp, {0, -1}}};
  const Vec2 size = Home().GetNode().Size();
  for (const auto& [type, way] : cases) {
    const engine::Node& week =
        Windows()
            .Open<showcase::SampleWeek>(std::make_shared<ui::WindowSwipeTransitionForward>(type, 1), false)
            ->GetNode();
    EXPECT_EQ(week.AnchoredPosition(), -way * size);
    Settle();
    EXPECT_EQ(week.AnchoredPosition(), Vec2());

    Windows().Back(std::make_shared<ui::WindowSwipeTransitionBack>(type, 1));
    RunSeconds(0.9);
    // The leaving window must stay above the home window, or its way out would be covered.
    EXPECT_GT(week.SiblingIndex(), Home().GetNode().SiblingIndex());
    EXPECT_NEAR(week.AnchoredPosition().x, way.x * size.x, 1);
    EXPECT_NEAR(week.AnchoredPosition().y, way.y * size.y, 1);
    Settle();
    EXPECT_FALSE(week.IsActive());
    // The offset is undone once the window is hidden, so a later opening does not begin off its
    // place.
    EXPECT_EQ(week.AnchoredPosition(), Vec2());
  }
}

TEST_F(LibraryParts, GridElementAndGroupTakeTheirValuesAgainAfterARotation) {
  UseTablet();
  OpenFromHome("week");
  const engine::Node &column = FindNode("week/column"), &widget = FindNode("widget"), &days = FindNode("days");
  EXPECT_EQ(widget.Size(), Vec2(column.Size().x - 2 * 96, 240));
  // Upright, the first and seventh day lie in different rows; in landscape they share one.
  EXPECT_NE(days.Child(0).LocalPosition().y, days.Child(6).LocalPosition().y);
  Rotate(engine::ScreenOrientation::Landscape);
  // The column is measured again after the turn, since its own width changes as well as the
  // margin, from 96 to 160 a side.
  EXPECT_EQ(widget.Size(), Vec2(column.Size().x - 2 * 160, 180));
  EXPECT_EQ(days.Child(0).LocalPosition().y, days.Child(6).LocalPosition().y);
}

TEST_F(LibraryParts, AWidgetFadesInWithColoursFromItsProviderAndTheTheme) {
  OpenFromHome("week");
  RunSeconds(0.5);
  EXPECT_EQ(FindComponent<engine::CanvasGroup>("widget").Alpha(), 1);
  EXPECT_EQ(FindComponent<engine::Graphic>("card/title").GetColor(), ThemeManager::ColorOf("accent_text"));
  // The card follows the change without being reopened; the expected colour is looked up after it,
  // so it is the night theme's.
  ThemeManager::SetThemeStatic(kNightTheme);
  EXPECT_EQ(FindComponent<engine::Graphic>("widget/card").GetColor(), ThemeManager::ColorOf("accent_soft"));
}

TEST_F(LibraryParts, DelayedActionsNeedALiveActiveHostAndContainTheirFailures) {
  const base::Ref<engine::Component> host = &Home();
  std::string calls;
  // Without a host the action is dropped, even with a delay of 0 frames.
  ui::RoutineUtils::DoAfterFrames(nullptr, 0, [&] { calls += "orphan "; });
  ui::RoutineUtils::SafeStopRoutine(host, ui::RoutineUtils::DoAfterFrames(host, 1, [&] { calls += "stopped "; }));
  // The error must end inside the routine, leaving the actions queued after it to run.
  ui::RoutineUtils::DoAfterFrame(host, [] { throw base::Error("no logged error may come of this"); });
  ui::RoutineUtils::DoAfterFrames(host, 2, [&] { calls += "two "; });
  ui::RoutineUtils::DoAfterFrames(host, 3, [&] { calls += "three "; });
  // Two frames bring "two "; "three " would be due on the next, but its host is switched off
  // before then.
  RunFrames(2);
  host->GetNode().SetActive(false);
  RunFrames(2);
  EXPECT_EQ(calls, "two ");
}

TEST_F(LibraryParts, ACanvasIsFittedAgainAsSoonAsASceneHasLoaded) {
  engine::Node& canvas = engine::Node::Create("canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<ui::SetupMainCameraToCanvas>();
  // A size no screen has, so the fit caused by the event shows.
  canvas.SetSize({1, 1});
  engine::System<engine::Scenes>().Loaded.Raise("Menu");
  EXPECT_EQ(canvas.Size(), engine::Device::ScreenSize());
}

}  // namespace
}  // namespace tessaly::test
