/*
 * Tests of a window with a list of buttons and a pane: on a phone the pane waits beside the screen
 * and slides in for the chosen element, on a tablet it stands next to the list. The fixture opens
 * the window from the sample home and keeps its controller, which has to be fetched again after
 * each opening. Checks read the node tree, with positions turned into fractions and the list
 * spelled as a string. The sample host and settings change what the next opening shows.
 */
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/themes/theme_manager.h"
#include "showcase/sample_me_host.h"
#include "support/presentation/themes.h"
#include "support/ui/showcase_test.h"
#include "ui/me_window/me_window_controller.h"

namespace tessaly::test {
namespace {

using presentation::ThemeManager;

class MeWindow : public ShowcaseTest {
 protected:
  void Open() {
    OpenFromHome("me");
    window = Windows().GetTop().As<ui::MeWindowController>();
  }
  // Windows().Back() leaves the window itself, whereas PressBack on a phone would first slide an
  // open pane out.
  void Reopen() {
    Windows().Back();
    Settle();
    Open();
  }
  // The wait outlasts the slide of the pane, so a test that needs the middle of it calls
  // TapMeButton alone.
  void Choose(const std::string& name) {
    TapMeButton(name);
    RunSeconds(0.4);
  }

  std::string Current() { return window->CurrentModel() ? window->CurrentModel()->Settings->LocalizationKeyTitle : ""; }
  /// 0 when the pane is in place, 1 when it waits beside a phone's screen.
  static float PaneShift() { return FindNode("pane").AnchoredPosition().x / FindNode("controls").Size().x; }
  static float Split() { return FindNode("controls").Size().x / FindNode("controls").Parent()->Size().x; }
  static engine::Image& Ground(const std::string& name) {
    return *MeButton(name).Find("back")->GetComponent<engine::Image>();
  }

  /// The list from the top, each control by its shape. Throws when there is a gap between two.
  static std::string Shapes() {
    std::string shapes;
    float y = 0;
    for (const auto& control : FindNode("controls/list").Children()) {
      if (!control->IsActive()) continue;
      // The list hangs down from its top, so y is negative: after controls 100 and 2 high the next
      // must lie at -102.
      if (std::abs(control->AnchoredPosition().y + y) > 0.01f) throw base::Error("A gap after " + shapes);
      y += control->Size().y;
      const auto back = control->Find("back");
      if (!back) {
        shapes += control->Name() == "line" ? "-" : " ";
        continue;
      }
      const std::string& sprite = back->GetComponent<engine::Image>()->GetSprite()->Name();
      // Both ends of a group may share a sprite, so the sign of the vertical scale tells the upper
      // end from the flipped lower one.
      shapes += sprite.ends_with("pixel") ? "#" : sprite.ends_with("rounded") ? "O" : back->Scale().y > 0 ? "(" : ")";
    }
    return shapes;
  }

  base::Ref<ui::MeWindowController> window;
};

TEST_F(MeWindow, OnAPhoneARowSlidesItsPaneInAndBackSlidesItOutAndThenLeaves) {
  Open();
  EXPECT_EQ(window->ScreenId(), "me");
  EXPECT_FALSE(FindComponent<engine::ScrollView>("controls/viewport").Scrolls(engine::Axis::Vertical));
  Choose("rate");
  EXPECT_EQ(Home().MeHost().Ratings, 1);
  EXPECT_EQ(PaneShift(), 1);

  TapMeButton("profile");
  // Back comes while the pane is still sliding in, and the pane goes on to its place regardless.
  PressBack();
  EXPECT_GT(PaneShift(), 0);
  RunSeconds(0.4);
  EXPECT_EQ(PaneShift(), 0);
  Tap(FindNode("profile/sync"));
  EXPECT_TRUE(IsShown("toasts/toast"));

  PressBack();
  RunSeconds(0.4);
  EXPECT_EQ(PaneShift(), 1);
  EXPECT_FALSE(IsShown("inner/profile"));
  PressBack();
  Settle();
  EXPECT_TRUE(Home().IsSubscribed());
  EXPECT_EQ(Home().MeHost().Clicks, 5);
}

TEST_F(MeWindow, APhonesPaneFollowsTheCurrentElementThroughShowsAndRotations) {
  Open();
  Choose("rules");
  Windows().OrientationChanged.Raise(ui::ZorScreenOrientation::Portrait);
  RunFrames(5);
  EXPECT_EQ(PaneShift(), 0);

  Windows().Open<showcase::SampleHome>();
  Settle();
  Windows().Back();
  Settle();
  // Without ShouldReopenContent the window forgets its element when it is covered and shown again.
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(PaneShift(), 1);

  Home().MeSettings.ShouldReopenContent = true;
  Reopen();
  TapMeButton("challenges");
  // Nothing waits between the tap and the reopening, so the element has to count as current before
  // its slide has ended.
  Reopen();
  EXPECT_EQ(PaneShift(), 0);
  EXPECT_TRUE(IsShown("inner/challenges"));
  // The remembered element is now gone from the list, so the pane stays outside instead of showing
  // it.
  Home().MeHost().SetShowsChallenges(false);
  Reopen();
  EXPECT_EQ(PaneShift(), 1);
}

TEST_F(MeWindow, ATabletShowsListAndDefaultSideBySideAndRotationChangesTheSplit) {
  UseTablet();
  Open();
  EXPECT_TRUE(IsShown("inner/profile"));
  EXPECT_FALSE(IsShown("header/back"));
  EXPECT_NEAR(Split(), 0.413f, 1e-4);
  // This button only runs an action, so the selected ground stays with profile. The theme changes
  // afterwards, which proves that both colours follow it.
  Choose("rate");
  ThemeManager::SetThemeStatic(kNightTheme);
  EXPECT_EQ(Ground("profile").GetColor(), ThemeManager::ColorOf("me_window_tablet_selected_color"));
  EXPECT_EQ(Ground("rate").GetColor(), ThemeManager::ColorOf("me_window_button_background"));

  Rotate(engine::ScreenOrientation::Landscape);
  RunFrames(3);
  EXPECT_NEAR(Split(), 0.313f, 1e-4);
  EXPECT_EQ(PaneShift(), 0);
  EXPECT_NEAR(FindNode("pane").Size().x - FindNode("pane/inner").Size().x, 2 * 56, 0.01f);
}

TEST_F(MeWindow, ATabletOpensOnlyTheLastOfQuickPresses) {
  UseTablet();
  Open();
  // In the last round rules is already shown when it starts, so the press on challenges must be
  // fully undone by the one after it.
  for (const std::string last : {"settings", "rules", "rules"}) {
    TapMeButton("challenges");
    Choose(last);
    EXPECT_EQ(Current(), "sample_" + last);
    for (const auto& content : FindNode("pane/inner").Children())
      EXPECT_EQ(content->IsActive(), content->Name() == last);
  }
}

TEST_F(MeWindow, HidingTheMiddleButtonClosesTheGapAndKeepsTheCorners) {
  Open();
  Choose("settings");
  for (const char* language : {"en", "ar"}) {
    Localization().SetLanguage(language);
    RunSeconds(0.4);
    EXPECT_EQ(Shapes(), "O (-#-) O");
    Tap(FindNode("settings/toggle"));
    EXPECT_EQ(Shapes(), "O (-) O");
    RunSeconds(0.4);
    // Brings the middle button back, as the next language starts from the full list.
    Tap(FindNode("settings/toggle"));
  }
}

TEST_F(MeWindow, AChangedListKeepsWhatStayedAndDestroysTheRest) {
  Home().MeSettings.ShouldReopenContent = true;
  Open();
  Choose("rules");
  // A Ref turns false once its node is destroyed, which tells a node that was kept from one that
  // was built anew.
  const base::Ref<engine::Node> kept = &MeButton("settings"), dropped = &FindNode("inner/rules");
  std::erase_if(Home().MeHost().Elements.ElementsList, [](const auto& element) {
    return element->GroupId > 0 && element->LocalizationKeyTitle != "sample_settings";
  });
  Reopen();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(PaneShift(), 1);
  // Each group is down to one control, and a control alone gets the fully rounded sprite.
  EXPECT_EQ(Shapes(), "O O O");
}

}  // namespace
}  // namespace tessaly::test
