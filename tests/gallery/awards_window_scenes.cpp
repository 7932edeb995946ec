/*
 * Fills the awards services with cups and medals, then opens the window on them and moves to its
 * second tab. Grants come before opening, so the window starts with them in place. Other scenes
 * reach the awards from the app's menu, or set up two kinds of segmented controls on a blank
 * window.
 */
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "gallery/gallery.h"
#include "support/app/app_test.h"
#include "support/awards/awards_window_test.h"
#include "ui/segmented/segmented_controls.h"
#include "ui/segmented/segmented_controls_v2.h"

namespace tessaly::test {
namespace {

// Gives eight medals on successive days of March, from the 1st to the 8th. Even ids below 3000
// fall in 2025 and the others in 2026, so both years appear: 1001 gets 2026-03-01, 1002 gets
// 2025-03-02, and 3002 gets 2026-03-08.
void GrantMedals(AwardsServices& awards) {
  int day = 0;
  for (const std::uint32_t id : {1001, 1002, 1003, 1004, 2001, 2003, 3001, 3002}) {
    awards.GrantMedal(id, base::DateTime(id % 2 == 0 && id < 3000 ? 2025 : 2026, 3, ++day));
  }
}

GALLERY_SCENE(AwardsWindowTest, awards_window) {
  StartAwards();
  // The last number is the month's length and the one before it varies: 12 of 30 in June, all 31
  // in May, none in April.
  Awards.GrantCup(2026, 6, 12, 30);
  Awards.GrantCup(2026, 5, 31, 31);
  Awards.GrantCup(2026, 4, 0, 30);
  Awards.GrantCup(2026, 2, 28, 28);
  GrantCups(2);
  GrantMedals(Awards);
  OpenAwards();
  gallery::Snap("cups");
  TapTab(1);
}

GALLERY_SCENE(AwardsWindowTest, awards_window_notices) {
  StartAwards();
  OpenAwards(awards::AwardsScreenData(true));
  gallery::Snap("retry");
  TapTab(1);
}

GALLERY_SCENE(AwardsWindowTest, awards_window_offline) {
  StartAwards();
  GrantCups(1);
  GrantMedals(Awards);
  // The connection goes after the grants but before the window opens, so the window is offline
  // from its first frame.
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  OpenAwards();
  RunSeconds(1);
  gallery::Snap("cups");
  TapTab(1);
}

GALLERY_SCENE(AwardsWindowTest, awards_window_island) {
  StartAwards();
  Awards.GrantCup(2026, 6, 12, 30);
  Awards.GrantCup(2026, 5, 31, 31);
  ShowIsland();
}

GALLERY_SCENE(AppTest, awards_from_the_menu) {
  BootToMenu();
  auto& manager = Service<awards::AwardsManager>();
  // Claiming waits for the catalog's download. The key 202605 then ties the claimed challenge
  // award to its values.
  RunUntil([&] { return manager.IsCatalogDownloaded(); });
  manager.ClaimAwards({{202605, awards::AwardType::Challenge, false}, {1001, awards::AwardType::Event, true}}, true);
  manager.SetChallengeAwardValues({202605, 31, 31});
  RunFrames();
  gallery::Snap("counter");
  Tap(FindNode("bar/awards"));
  gallery::SnapStrip(*this, 8, 0.05);
  RunSeconds(1);
}

GALLERY_SCENE(UiTest, segmented_controls) {
  auto& counters = *ShowOnBlankWindow("ui/segmented/counters").GetComponent<ui::SegmentedControls>();
  engine::Node& body = *counters.GetNode().Parent();
  auto& badges = engine::Instantiate(engine::Resources::Require<ui::SegmentedControlsV2>("ui/segmented/badges"), &body);
  counters.GetNode().SetAnchoredPosition({0, -24});
  badges.GetNode().SetAnchoredPosition({0, -100});
  RunFrames();

  // The callback hands the chosen index back to SelectControl, and holds `counters` by reference,
  // so the node must outlive it.
  counters.Init({{{Shown("sample_period_today"), 3},
                  {Shown("sample_period_week"), 0},
                  {Shown("sample_period_month"), 7},
                  {Shown("sample_period_year"), 12}},
                 [&counters](int index) { counters.SelectControl(index, true); }});
  counters.SetControlsItemState(2, false);
  // Starting on index 1 makes the tap on the first item below a real change of selection.
  counters.SelectControl(1, false);
  badges.Init(
      {std::vector<std::string>{Shown("sample_count_one"), Shown("sample_count_two"), Shown("sample_count_three")},
       nullptr, 2, false});
  badges.SetControlBadge(1, "4", false);
  RunFrames();
  Tap(counters.GetNode().Find("inside/items")->Child(0));
  RunSeconds(0.5);
}

}  // namespace
}  // namespace tessaly::test
