/*
 * Drives a button with a simulated pointer and checks its clicks, its tint and the states that it
 * passes through. The button sits on a panel, so that a group or a scroll view above it can
 * disable it or take over the press.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/scroll_view.h"
#include "support/engine/canvas_test.h"

namespace tessaly::engine {
namespace {

using namespace test;

class RecordingButton : public Button {
 public:
  std::string states;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override {
    // The base runs first, so the state is noted after its own transition; "!" marks an instant
    // one.
    Button::DoStateTransition(state, instant);
    states += base::EnumName(state) + (instant ? "! " : " ");
  }
};

class Buttons : public CanvasTest {
 protected:
  Buttons() {
    button.Clicked.Subscribe([this] { ++clicks; });
  }

  // The order matters: members are initialized from top to bottom, and the later ones use the
  // earlier.
  Node& panel = AddTarget("panel", root, {400, 400});
  Node& node = AddTarget("button", panel);
  RecordingButton& button = node.AddComponent<RecordingButton>();
  int clicks = 0;
};

TEST_F(Buttons, ShowsItsStatesAndClicksOnlyWhenReleasedInside) {
  Press(node);
  // Gives the tint time to arrive at its color.
  RunSeconds(0.2);
  EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().pressed);
  MovePointer(At({150, 0}));
  Release();
  EXPECT_EQ(clicks, 0);
  button.SetSelected(true);
  button.SetInteractable(false);
  EXPECT_EQ(button.states, "Normal! Highlighted Pressed Normal Selected Disabled ");

  // This tap meets a disabled button, so the count of 1 below comes from the second.
  Tap(node);
  button.SetInteractable(true);
  Tap(node);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, AGroupAboveDisablesIt) {
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap(node);
  group.Destroy();
  RunFrames();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.states, "Normal! Disabled Normal ");
}

TEST_F(Buttons, ScrollingLetsGoOfIt) {
  root.AddComponent<ScrollView>().SetContent(&panel);
  Press(node);
  // The scroll view above takes the pointer over once it drags, and the release is then no click.
  MovePointer(At({0, 30}), 2);
  EXPECT_EQ(button.State(), SelectionState::Normal);
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, HiddenWhilePressedItComesBackNormal) {
  Press(node);
  node.SetActive(false);
  // The release happens while the button is hidden, and it must not come back pressed.
  Release();
  node.SetActive(true);
  RunSeconds(0.2);
  EXPECT_EQ(button.TargetGraphic()->Tint(), Color::White());
}

}  // namespace
}  // namespace tessaly::engine
