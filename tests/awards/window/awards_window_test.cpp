/*
 * Runs the awards window and its island form on a simulated screen, with taps, drags, rotation and
 * lost connections. Most tests call StartAwards, grant cups or medals, open the window and then
 * look at nodes by path. Effects outside the window are read from the test host, which records
 * clicks and calendar requests, from the backend's call counts and from the analytics events. Tab
 * 0 holds the challenges and tab 1 the events, and the helpers below turn their state into short
 * comparable values.
 */
#include "support/awards/awards_window_test.h"

#include <set>

#include "awards/data/active_options.h"
#include "awards/net/awards_meta_manager.h"
#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/rows/challenge_cell_view.h"
#include "awards/window/tabs/awards_tab_abstract.h"
#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "support/platform/analytics_events.h"
#include "ui/segmented/segmented_controls_v2.h"

namespace tessaly::test {
namespace {

using namespace awards;

// Part of the catalog's path, by which the backend's calls are counted.
constexpr const char* kCatalogCalls = "/awards-catalog/api";

AwardsTabAbstract& Tab(std::string_view name) {
  return FindComponent<AwardsTabAbstract>(name);
}

/// Gaps as their heights, years in quotes, and rows as their ids in brackets.
std::string RowsOf(std::string_view tab) {
  // An item holds one of three kinds, so one of the checks below applies to it. A gap of 16, a
  // year and a row of two awards read "16 '2025' [2003][1001] ", with a space after every item.
  std::string text;
  for (const RowDescription& item : Tab(tab).Items()) {
    if (const auto* gap = std::get_if<int>(&item)) text += std::to_string(*gap);
    if (const auto* year = std::get_if<std::string>(&item)) text += "'" + *year + "'";
    if (const auto* row = std::get_if<AwardsRowData>(&item)) {
      for (const auto& award : row->Awards) text += "[" + std::to_string(award->AwardId) + "]";
    }
    text += " ";
  }
  return text;
}

/// Whether that page fills the viewer, with its segment selected.
bool IsOnTab(int index) {
  // Comparing centres within one pixel also catches a page that stopped halfway, which the
  // selected segment alone would not show.
  const float offset =
      ScreenCenter(FindNode(index == 0 ? "challenges" : "events")).x - ScreenCenter(FindNode("viewer")).x;
  return std::abs(offset) < 1 && FindComponent<ui::SegmentedControlsV2>("switch").SelectedIndex() == index;
}

bool IsDrawn(const engine::Node& node, std::string_view path) {
  // The graphic must be enabled and all its parents active, so a picture inside a hidden group
  // does not count as drawn.
  return node.Find(path)->GetComponent<engine::Graphic>()->IsActiveAndEnabled();
}

// Negative pixels drag to the left, which leads to the next page in a left-to-right language. The
// extra second lets the page come to rest.
void Swipe(float pixels) {
  DragBy(FindNode("viewer"), {pixels, 0});
  EngineTest::Current().RunSeconds(1);
}

void GoOffline() {
  // Only the reachability reported by the device changes; the test backend itself stays up.
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
}

TEST_F(AwardsWindowTest, WithoutAwardsItShowsItsNoticesAndAsksForTheCatalogOnce) {
  StartAwards();
  // Starting the awards may already have fetched the catalog, so later counts are taken relative
  // to this one.
  const int before = Awards.backend.CountCalls(kCatalogCalls);
  OpenAwards();
  RunSeconds(3);
  EXPECT_TRUE(IsShown("challenges/retry/try_again"));
  EXPECT_EQ(Awards.backend.CountCalls(kCatalogCalls), before + 1);

  Swipe(-200);
  EXPECT_TRUE(IsOnTab(1));
  EXPECT_TRUE(IsShown("events/empty"));

  CloseAwards();
  Awards.Manager().AwardsMetaManager().UpdateAwardsCatalog();
  RunSeconds(3);
  // One of the two calls is the update requested just above, so closing the window and waiting
  // added none.
  EXPECT_EQ(Awards.backend.CountCalls(kCatalogCalls), before + 2);
  EXPECT_FALSE(FindNode("challenges/retry").IsActive());
}

TEST_F(AwardsWindowTest, TryingAgainShowsALoaderAndThenTheCups) {
  GoOffline();
  StartAwards();
  Awards.GrantCup(2025, 3, 1, 31);
  OpenAwards();
  EXPECT_EQ(FindComponent<engine::Label>("retry/title").Text(), "No connection");

  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  FindComponent<engine::Button>("try_again").Clicked.Raise();
  EXPECT_TRUE(IsShown("retry/loader"));
  // The second click comes while the loader is showing and must be ignored, hence a single click
  // at the host.
  FindComponent<engine::Button>("try_again").Clicked.Raise();
  EXPECT_EQ(Awards.host->clicks, 1);
  RunSeconds(1);
  EXPECT_FALSE(IsShown("retry"));
  // GrantCup takes year, month, days done and days needed, so this cup has 1 of 31.
  EXPECT_EQ(FindComponent<engine::Label>("cup/progress").Text(), "1 of 31");
  EXPECT_EQ(AnalyticsEvents("g_awards_action").size(), 1u);
}

TEST_F(AwardsWindowTest, AwardsStandUnderTheirYearsNewestFirst) {
  UseTablet();
  StartAwards();
  // The months are granted out of order so that the expected rows can only come from sorting.
  for (const int month : {10, 12, 9, 11}) Awards.GrantCup(2024, month, 1, 30);
  for (const int month : {1, 3}) Awards.GrantCup(2025, month, 31, 31);
  Awards.GrantMedal(1001, base::DateTime(2025, 2, 1));
  // This medal is dated 2026, yet neither it nor a 2026 heading may appear among the events.
  Awards.GrantMedal(2001, base::DateTime(2026, 1, 1));
  Awards.GrantMedal(2003, base::DateTime(2025, 5, 1));
  OpenAwards();
  EXPECT_EQ(RowsOf("challenges"),
            "16 '2025' 16 [202503][202501] 16 '2024' 16 [202412][202411][202410] 30 [202409] 24 ");
  TapTab(1);
  EXPECT_EQ(RowsOf("events"), "16 '2025' 16 [2003][1001] 24 ");
}

TEST_F(AwardsWindowTest, FastScrollingKeepsFewRowsNeverShowsAWrongBadgeAndClosingFreesEveryPicture) {
  StartAwards();
  GrantCups(12);
  OpenAwards();
  ZorScrollV2& list = Tab("challenges").Scroller();
  std::set<std::uint32_t> seen;
  for (int frame = 0; frame < 90; ++frame) {
    // Seventy-five frames scroll down by 10 and fifteen scroll back up by 30, so cells are
    // refilled from both ends while pictures are still loading.
    list.OnScroll({.scrollDelta = {0, frame < 75 ? -10.0f : 30.0f}});
    RunFrames();
    for (const auto& cell : list.GetNode().GetComponentsInChildren<ChallengeCellView>()) {
      if (!cell->IsActiveAndEnabled()) continue;
      // The cast is unchecked and relies on challenge cells holding challenge awards only.
      const bool isWon = static_cast<const AwardChallengeModel&>(*cell->Award()).IsWon();
      const bool hasPicture = IsDrawn(cell->GetNode(), "picture/icon");
      // A reused cell without its new picture may show neither badge nor bar, or the previous
      // cup's result would appear on the wrong one. With the picture, exactly one of the two is
      // drawn.
      ASSERT_EQ(IsDrawn(cell->GetNode(), "badge"), hasPicture && isWon);
      ASSERT_EQ(IsDrawn(cell->GetNode(), "texts/bar"), hasPicture && !isWon);
      if (hasPicture) seen.insert(cell->Award()->AwardId);
    }
  }
  EXPECT_GT(seen.size(), 100u);
  // More than 100 different cups were seen, yet at most 21 cells may exist, which is possible only
  // if cells are reused.
  EXPECT_LE(list.GetNode().GetComponentsInChildren<ChallengeCellView>().size(), 7u * 3);
  CloseAwards();
  EXPECT_EQ(Awards.Manager().Pictures().LoadedCount(), 0u);
}

TEST_F(AwardsWindowTest, APictureThatComesAfterItsCellWasPutAwayIsGivenBack) {
  StartAwards();
  GrantCups(1);
  BeginToOpenAwards();
  EXPECT_TRUE(IsShown("cup/text_placeholder"));
  // The cells are put away while the placeholder is still up, before any thumbnail could be
  // applied.
  Tab("challenges").OnHide();
  Settle();
  // Without this check the zero below could also mean that no picture had ever been requested.
  EXPECT_GT(Awards.backend.CountCalls("thumbnail"), 0);
  EXPECT_EQ(Awards.Manager().Pictures().LoadedCount(), 0u);
}

TEST_F(AwardsWindowTest, ACupOpensItsMonthsCalendar) {
  StartAwards();
  Awards.GrantCup(2025, 3, 5, 10);
  OpenAwards();
  EXPECT_EQ(FindComponent<engine::Label>("cup/month").Text(), "March");
  // Five of ten days fill half of the bar.
  EXPECT_EQ(FindNode("bar/line").Size().x, FindNode("cup/bar").Size().x / 2);
  Tap(FindNode("cup"));
  // From here the host has no calendar to open. The second tap still reaches it, so two requests
  // are recorded, but only the first counts as a click.
  Awards.host->hasCalendar = false;
  Tap(FindNode("cup"));
  EXPECT_EQ(Awards.host->calendars, std::vector(2, std::pair(2025, 3)));
  EXPECT_EQ(Awards.host->clicks, 1);
}

TEST_F(AwardsWindowTest, OfflineCellsShowTheirIconAndOneToastStaysFiveSeconds) {
  StartAwards();
  GrantCups(1);
  Awards.GrantMedal(1001);
  GoOffline();
  OpenAwards();
  EXPECT_TRUE(IsDrawn(FindNode("cup"), "picture/no_network"));
  EXPECT_EQ(FindComponent<engine::Label>("toast/title").Text(), "No connection");
  Tap(FindNode("cup"));
  EXPECT_TRUE(Awards.host->calendars.empty());
  // Checks at 4.5 and 5.5 seconds enclose the five seconds the toast may stay.
  RunSeconds(4.5);
  EXPECT_TRUE(IsShown("toast"));
  RunSeconds(1);
  EXPECT_FALSE(IsShown("toast"));
  TapTab(1);
  // The medal on the events tab has no picture either, but one opening of the window raises one
  // toast, so the count stays 1.
  EXPECT_EQ(AnalyticsEvents("awards_toast_show").size(), 1u);

  CloseAwards();
  OpenAwards();
  RunSeconds(0.5);
  Tap(FindNode("toast/close"));
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown("toast"));
  // Opening the window again allows a new toast, so the total is now 2.
  EXPECT_EQ(AnalyticsEvents("awards_toast_show").size(), 2u);
}

TEST_F(AwardsWindowTest, OnlyFailuresOfTheKindInViewRaiseTheToast) {
  StartAwards();
  Awards.GrantMedal(1001);
  OpenAwards();
  // The challenges are in view, so a failed event picture must stay silent; the toast comes after
  // the swipe to the events.
  Awards.Manager().AwardLoadFail.Raise(AwardType::Event, 1001);
  EXPECT_FALSE(IsShown("toast"));
  GoOffline();
  Swipe(-200);
  EXPECT_TRUE(IsShown("toast"));
}

TEST_F(AwardsWindowTest, ABadgeCountsTheUnwatchedAndTheWindowReopensOnItsLastTab) {
  StartAwards();
  for (const std::uint32_t id : {1001, 1002, 1003}) Awards.GrantMedal(id);
  BeginToOpenAwards();
  // A quarter of a second in, the window is still opening, and the tap on the other tab must have
  // no effect.
  RunSeconds(0.25);
  TapTab(1);
  EXPECT_TRUE(IsOnTab(0));
  EXPECT_EQ(FindComponent<engine::Label>("switch/badge/text").Text(), "3");
  // Visiting the events tab marks its three medals as watched, which removes the badge.
  TapTab(1);
  EXPECT_FALSE(IsShown("switch/badge"));

  CloseAwards();
  // Opened with true, the window has no done button and is left through the back button. It also
  // remembers the events tab from the previous opening.
  OpenAwards(AwardsScreenData(true));
  EXPECT_TRUE(IsOnTab(1));
  EXPECT_FALSE(IsShown("done"));
  Tap(FindNode("bar/back"));
  Settle();

  Awards.Manager().SetOptions(static_cast<int>(ActiveOptions::Challenges));
  OpenAwards();
  EXPECT_FALSE(IsShown("switch"));
  EXPECT_TRUE(IsShown("challenges/retry"));
  // With a single kind of award there is no switch, and the viewer reaches up to the top edge in
  // its place.
  EXPECT_EQ(FindNode("viewer").OffsetMax().y, 0);
  Tap(FindNode("done"));
  Settle();
  EXPECT_FALSE(Windows().IsOpened<AwardsScreenVc>());
}

TEST_F(AwardsWindowTest, WithoutSwipesOnlyATapTurnsThePage) {
  AwardsServices::Settings().EnabledSwipes = false;
  StartAwards();
  GrantCups(1);
  OpenAwards();
  Swipe(-200);
  EXPECT_TRUE(IsOnTab(0));
  TapTab(1);
  EXPECT_TRUE(IsOnTab(1));
}

TEST_F(AwardsWindowTest, TheIslandFollowsTheHeightOfItsTabAndWidensInLandscape) {
  UseTablet();
  StartAwards();
  for (const int month : {1, 2, 3, 4}) Awards.GrantCup(2025, month, 1, 30);
  auto& island = ShowIsland();
  // The ground's height less the tab's content must come to the same 76 on both tabs, although
  // their contents differ in height.
  const auto groundBeyond = [](const char* tab) { return FindNode("ground").Size().y - Tab(tab).GetContentHeight(); };
  EXPECT_NEAR(groundBeyond("challenges"), 76, 0.01);
  TapTab(1);
  EXPECT_NEAR(groundBeyond("events"), 76, 0.01);
  EXPECT_EQ(Tab("challenges").Group().Alpha(), 0);
  EXPECT_EQ(Tab("events").Group().Alpha(), 1);

  Rotate(engine::ScreenOrientation::Landscape);
  island.OnOrientationChanged();
  RunFrames(3);
  EXPECT_EQ(FindNode("ground").SizeDelta().x, -112);
  // In landscape four cups fit in one row, where the upright tablet breaks after three.
  EXPECT_EQ(RowsOf("challenges"), "16 '2025' 16 [202504][202503][202502][202501] 8 ");
}

using IsTabletAndIsArabic = std::tuple<bool, bool>;
// Adds two switches to the window fixture, tablet and Arabic, read from the parameter in that
// order.
class AwardsTabsTest : public AwardsWindowTest, public testing::WithParamInterface<IsTabletAndIsArabic> {};

TEST_P(AwardsTabsTest, ChangeByTapAndBySwipeAndEscapeCloses) {
  const auto [isTablet, isArabic] = GetParam();
  if (isTablet) UseTablet();
  if (isArabic) Localization().SetLanguage("ar");
  // Arabic runs from right to left, so the drag that leads to the next page changes its sign.
  const float forward = isArabic ? 200 : -200;
  StartAwards();
  GrantCups(1);
  OpenAwards();

  // There is no page before the first, so this swipe must spring back.
  Swipe(-forward);
  EXPECT_TRUE(IsOnTab(0));
  Swipe(forward);
  EXPECT_TRUE(IsOnTab(1));
  // With forward at -200 this drag goes 50 sideways and 300 vertically. It is mainly vertical, so
  // the page must not turn although its sideways part points back.
  DragBy(FindNode("viewer"), {-forward / 4, 300});
  RunSeconds(1);
  EXPECT_TRUE(IsOnTab(1));
  Swipe(-forward);
  EXPECT_TRUE(IsOnTab(0));
  TapTab(1);
  TapTab(1);
  if (isTablet) Rotate(engine::ScreenOrientation::Landscape);
  EXPECT_TRUE(IsOnTab(1));
  EXPECT_EQ(Awards.host->clicks, 4);

  CloseAwards();
  EXPECT_FALSE(Windows().IsOpened<AwardsScreenVc>());
  EXPECT_EQ(AnalyticsEvents("g_awards_action").size(), 1u);
}

// Runs the test for all four combinations of tablet and Arabic.
INSTANTIATE_TEST_SUITE_P(, AwardsTabsTest, testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
}  // namespace tessaly::test
