/*
 * Pictures the interface kit page by page: controls, pressed buttons, effects and the recycling
 * leaderboard. Each scene shows a page, puts its components into the wanted state and lets time
 * run. The day and night scenes finish by switching the theme, and the leaderboard scene also
 * checks its rows as it scrolls.
 */
#include "engine/assets/resources.h"
#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "gallery/gallery.h"
#include "presentation/themes/theme_manager.h"
#include "showcase/sample_leaderboard.h"
#include "support/ui/kit_test.h"
#include "ui/buttons/extended_zor_button.h"
#include "ui/menu/items_menu_block.h"
#include "ui/progress/progress_bar_animation.h"
#include "ui/progress/rounded_progress_bar.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace tessaly::test {
namespace {

// Yields two pictures: the page as it stands, with the suffix "day", and the closing one in the
// night theme. Call it last, since anything changed afterwards would show only at night.
void SwitchToNight() {
  gallery::Snap("day");
  presentation::ThemeManager::SetThemeStatic(kNightTheme);
}

GALLERY_SCENE(KitTest, kit_controls) {
  using enum ui::TabBarButtonType;
  ShowPage("controls");
  auto& tabs = FindComponent<ui::TabBarController>("tabs");
  tabs.SetButtons({Main, DailyChallenge, Me}, Main);
  tabs.Show();
  FindComponent<ui::ZorToggle>("sound/toggle").SetStartValue(true);
  RunFrames();
  SwitchToNight();
}

GALLERY_SCENE(KitTest, kit_pressed) {
  ShowPage("controls");
  FindComponent<ui::ItemsMenuBlock>("block").SetActive(FindComponent<ui::SettingsMenuItem>("support"), false);
  FindComponent<ui::ExtendedZorButton>("restart").SetTextColor(presentation::ThemeManager::ColorOf("danger_text"));
  // Each button gets enter and then down but no up, so all of them are still held when the picture
  // is taken.
  for (const char* name : {"privacy", "play", "restart", "hint", "later", "bar/back"}) {
    FindComponent<engine::Button>(name).OnPointerEnter({});
    FindComponent<engine::Button>(name).OnPointerDown({});
  }
  RunSeconds(0.2);
}

GALLERY_SCENE(KitTest, kit_effects) {
  ShowPage("effects");
  FindComponent<ui::RoundedProgressBar>("ring").SetProgress(0.72f);
  FindComponent<ui::ProgressBarAnimation>("seconds").Play(10, 3);
  // Goes by the names found under the folder, so an icon added there appears without a change
  // here.
  for (const std::string& name : engine::Resources::Names("ui/icons/")) {
    engine::Instantiate(engine::Resources::Require<engine::Image>("ui/icon"), &FindNode("icons"))
        .SetSprite(&engine::Resources::Require<engine::Sprite>(name));
  }
  RunSeconds(1.1);
  SwitchToNight();
}

/// Flings a board of a thousand places hard, several times, and checks each frame that every row shows its own place.
GALLERY_SCENE(KitTest, kit_recycler) {
  ShowPage("leaderboard");
  const engine::Node& list = FindNode("page/list");
  const auto& board = FindComponent<showcase::SampleLeaderboard>("page/list");
  const auto checkRows = [&] {
    for (const auto& row : list.GetComponentsInChildren<showcase::SampleLeaderboardRow>()) {
      // Inactive rows are not on show, so their index and place need not agree.
      if (!row->GetNode().IsActive()) continue;
      const int shouldShow = row->DataIndex();
      if (row->Place() != shouldShow) ADD_FAILURE() << "row " << shouldShow << " shows place " << row->Place();
      // Rows below the top have a negative y, so the sign is turned: y = -300 is compared with a
      // cell start of 300, exactly and without tolerance.
      const float top = -row->GetNode().AnchoredPosition().y;
      if (top != board.Scroller().CellStart(shouldShow)) ADD_FAILURE() << "row " << shouldShow << " is out of place";
    }
  };
  gallery::Snap("top");
  // Six flings of 20 checks give 120 checks while the list moves, and one more follows after the
  // final 3 s. A failed check does not stop the scene, so the pictures are still taken.
  for (int fling = 0; fling < 6; ++fling) {
    DragBy(list, {0, 1500}, 4);
    for (int frame = 0; frame < 20; ++frame) {
      RunFrames();
      checkRows();
    }
  }
  gallery::Snap("coasting");
  RunSeconds(3);
  checkRows();
}

}  // namespace
}  // namespace tessaly::test
