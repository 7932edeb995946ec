/*
 * Drives a live tab bar on the "controls" page with taps and layout changes, then reads back what
 * it reports and where its tabs lie. ShowBar puts up three tabs with Main active, and the static
 * helpers look the bar up anew at each call, so they stay right after buttons are rebuilt.
 * Selection, reuse of buttons, phone labels and tablet spacing are covered in turn.
 */
#include "engine/device/device.h"
#include "engine/text/text_graphic.h"
#include "support/ui/kit_test.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace tessaly::ui {
namespace {

using enum TabBarButtonType;

class TabBar : public test::KitTest {
 protected:
  void ShowBar() {
    ShowPage("controls");
    Bar().SetButtons({Main, DailyChallenge, Me}, Main);
    Bar().Show();
    RunFrames();
  }

  static TabBarController& Bar() { return test::FindComponent<TabBarController>("tabs"); }
  // The bar's first child is not a tab, hence the + 1: Tab(0) is Child(1), and a bar with one tab
  // has two children.
  static TabBarButton& Tab(int index) { return *Bar().GetNode().Child(index + 1).GetComponent<TabBarButton>(); }
  static float Left(int index) { return Tab(index).GetNode().AnchoredPosition().x; }
  static float Right(int index) { return Left(index) + Tab(index).GetNode().Size().x; }
};

TEST_F(TabBar, TheActiveTabReportsWithoutASound) {
  ShowBar();
  std::vector<std::string> calls;
  Bar().Subscribe([&](TabBarButtonType type) { calls.push_back(base::EnumName(type)); },
                  [&] { calls.push_back("sound"); });
  // Main is already active, so this tap adds just its type; the tap on Me adds the sound first,
  // then the type.
  test::Tap(Tab(0).GetNode());
  test::Tap(Tab(2).GetNode());
  Bar().Unsubscribe();
  test::Tap(Tab(1).GetNode());

  EXPECT_EQ(calls, (std::vector<std::string>{"Main", "sound", "Me"}));
  EXPECT_TRUE(Tab(2).State() && !Tab(0).State() && !Tab(1).State());
}

TEST_F(TabBar, OnlyAListOfAnotherLengthMakesNewButtons) {
  ShowBar();
  Bar().SetButtons({Me, Main, DailyChallenge}, Me);
  // Three buttons replace three, so the old ones keep their places: Main stays at index 0 and Me
  // is selected at index 2, whatever the new list's order.
  EXPECT_EQ(Tab(0).Type, Main);
  EXPECT_TRUE(Tab(2).State());

  Bar().SetButtons({Me}, Me);
  Bar().Show();
  RunFrames();
  EXPECT_EQ(Bar().GetNode().ChildCount(), 2);
  EXPECT_FLOAT_EQ(Right(0), Bar().GetNode().Size().x);
}

TEST_F(TabBar, OnAPhoneAllLabelsTakeTheSizeOfTheTightest) {
  ShowBar();
  Tab(1).Text->SetText("A title that is much too long");
  Bar().Show();
  EXPECT_FLOAT_EQ(Left(1), Bar().GetNode().Size().x / 3);
  EXPECT_LT(Tab(0).Text->FontSize(), 12);
  EXPECT_EQ(Tab(0).Text->FontSize(), Tab(1).Text->FontSize());
}

TEST_F(TabBar, ATabletSpreadsItsTabsAgainWhenItTurnsAndShrinksThemWhenShort) {
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  ShowBar();
  const float uprightMargin = Left(0);
  engine::Device::Rotate(engine::ScreenOrientation::Landscape);
  RunFrames(2);
  EXPECT_GT(Left(0), uprightMargin);
  // The outer margin is 1.06 times the gap between tabs, so a gap of 100 gives a margin of 106 on
  // both sides.
  EXPECT_NEAR(Left(0), 1.06f * (Left(1) - Right(0)), 0.01f);
  EXPECT_NEAR(Bar().GetNode().Size().x - Right(2), Left(0), 0.01f);

  Bar().GetNode().SetSize(engine::Axis::Horizontal, 240);
  // No frame runs after the resize: the layout must answer at once, dropping its margins to fit
  // 240.
  EXPECT_EQ(Left(0), 0);
  EXPECT_NEAR(Right(2), 240, 0.01f);
}

}  // namespace
}  // namespace tessaly::ui
