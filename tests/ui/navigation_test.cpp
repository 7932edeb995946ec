/*
 * Checks the window stack by the calls its windows receive and by the state they end in. Moves run
 * over several frames, so most tests either settle first or start another call on purpose while
 * one is running. The fixture begins with WindowA open, and the sample windows write their calls
 * to one shared log that SettledCalls empties as it reads. The last test mixes moves at random and
 * checks one rule: input goes to the top window alone.
 */
#include <random>

#include "engine/canvas/raycaster.h"
#include "support/engine/pointer.h"
#include "support/ui/sample_windows.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/transitions/zor_transition.h"

namespace tessaly::test {
namespace {

using namespace ui;
using Calls = std::vector<std::string>;

TransitionPtr Slide(ZorTransitionType type = ZorTransitionType::Forward) {
  return std::make_shared<ZorTransition>(type, ZorTransitionDirection::DownToUp);
}

class Navigation : public SampleWindowsTest {
 protected:
  void SetUp() override {
    SampleWindowsTest::SetUp();
    a = &Start();
  }

  // Lets the running moves finish, then takes the log and leaves it empty, so the next expectation
  // sees just the calls made after this one.
  Calls SettledCalls() {
    Settle();
    return std::exchange(SampleWindowBase::Calls(), {});
  }

  template <class T>
  base::Ref<T> OpenSettled(bool isPopup = false) {
    // The calls of this opening are thrown away, which keeps a test's preparation out of the list
    // it compares later.
    const auto window = Windows().Open<T>(isPopup);
    SettledCalls();
    return window;
  }

  base::Ref<WindowA> a;
};

// A plain move closes the old window before the new one shows. A popup leaves the window beneath
// unclosed, merely hidden "before popup", and on the way back that window shows before the popup
// goes. With a transition both windows must be visible together, so the new one shows before the
// old one hides, and neither animates by itself.
TEST_F(Navigation, EachMoveCallsTheWindowsInItsOrder) {
  Windows().Open<WindowB>();
  EXPECT_EQ(SettledCalls(), (Calls{"A Unsubscribe", "A Hide animated", "A closed", "B Show animated", "B Subscribe"}));
  Windows().Back();
  EXPECT_EQ(SettledCalls(), (Calls{"B Unsubscribe", "B Hide animated", "B closed", "A Show animated", "A Subscribe"}));
  Windows().Open<WindowB>(true);
  EXPECT_EQ(SettledCalls(), (Calls{"A Unsubscribe", "A Hide before popup", "B Show animated", "B Subscribe"}));
  Windows().Back();
  EXPECT_EQ(SettledCalls(), (Calls{"A Show", "B Unsubscribe", "B Hide animated", "B closed", "A Subscribe"}));
  Windows().Open<WindowB>(Slide(), false);
  EXPECT_EQ(SettledCalls(), (Calls{"A Unsubscribe", "B Show", "A Hide", "A closed", "B Subscribe"}));
  Windows().Back(Slide(ZorTransitionType::Back));
  EXPECT_EQ(SettledCalls(), (Calls{"B Unsubscribe", "A Show", "B Hide", "B closed", "A Subscribe"}));
}

TEST_F(Navigation, ACoveredOneOffWindowIsDestroyedAndMadeAnewWithoutItsValue) {
  const auto first = Windows().Open<WindowC>(7, false);
  Settle();
  // WindowC is already on top, so the same window comes back and the 8 is not taken: its value is
  // still 7. Once WindowB covers it the window is destroyed, and Back builds another whose value
  // is 0.
  EXPECT_EQ(Windows().Open<WindowC>(8, false)->value, 7);
  OpenSettled<WindowB>();
  EXPECT_FALSE(first);
  EXPECT_FALSE(Windows().IsOpened<WindowC>());
  EXPECT_EQ(Windows().Back().As<WindowC>()->value, 0);
}

TEST_F(Navigation, CloseWaitsForARunningMoveAndBackIsRefused) {
  const auto b = Windows().Open<WindowB>(true);
  // The popup is still opening here. Back is turned down, while Close is accepted and takes effect
  // once the move has ended, which gives WindowA its input back.
  EXPECT_FALSE(Windows().Back());
  EXPECT_TRUE(Windows().Close<WindowB>());
  Settle();
  EXPECT_TRUE(a->IsSubscribed());
  EXPECT_FALSE(b->GetNode().IsActive());
}

// Five calls in a row leave WindowB on top: an unknown type, a reopening of the top, closing a
// window that is not open, closing one that lies covered, and an opening that throws. The handler
// must outlive them all, and goes when a new window takes the top.
TEST_F(Navigation, CallsThatLeaveTheTopInPlaceKeepItsBackHandler) {
  OpenSettled<WindowB>();
  int escapes = 0;
  Windows().SetOnEscape([&] { ++escapes; });
  ExpectError("No prefab of type");
  EXPECT_FALSE(Windows().Open<SampleWindow<'X'>>());
  Windows().Open<WindowB>(1, false);
  EXPECT_FALSE(Windows().Close<WindowC>());
  EXPECT_TRUE(Windows().Close<WindowA>());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((Windows().Open<LoadingScreen, int>(1, true)), base::InvalidOperationError);
  PressBack();
  EXPECT_EQ(escapes, 1);
  Windows().Open<WindowA>();
  EXPECT_FALSE(Windows().OnEscape());
}

TEST_F(Navigation, PoppingSeveralKeepsTheBottomAndRefusesImpossibleCounts) {
  EXPECT_FALSE(Windows().Back(1, nullptr));
  OpenSettled<WindowB>();
  OpenSettled<WindowC>();
  EXPECT_FALSE(Windows().Back(0, nullptr));
  ExpectError("count in list : 3, count : 4");
  EXPECT_FALSE(Windows().Back(4, nullptr));
  // With A, B and C on the stack a count of 3 takes off B and C but stops at A, and the same
  // WindowA returns. B was covered and already unsubscribed, so it just hides and closes, ahead of
  // C, which animates.
  EXPECT_EQ(Windows().Back(3, nullptr).As<WindowA>(), a);
  EXPECT_EQ(SettledCalls(), (Calls{"B Hide", "B closed", "C Unsubscribe", "C Hide animated", "C closed",
                                   "A Show animated", "A Subscribe"}));
}

TEST_F(Navigation, APopWithoutReopeningLeavesNoTopAndAnIdleStack) {
  OpenSettled<WindowB>();
  OpenSettled<WindowC>();
  // The result is empty because nothing is reopened, not because the call was refused. WindowB
  // still lies in the stack without being top, so it can be closed by type below.
  EXPECT_FALSE(Windows().CloseTopmost(false));
  EXPECT_FALSE(Windows().GetTop());
  EXPECT_FALSE(Windows().CloseTopmost(true));
  EXPECT_TRUE(Windows().Close<WindowB>());
  Windows().Unload();
  EXPECT_FALSE(a);
  EXPECT_TRUE(OpenSettled<WindowA>()->IsSubscribed());
}

// Here the window that leaves and the one that arrives are the same, so hiding the old one at the
// end would hide the new one too.
TEST_F(Navigation, ATransitionFromAWindowToItselfLeavesItShown) {
  const auto c = OpenSettled<WindowC>();
  Windows().Open<WindowC>(Slide(), false);
  Settle();
  ExpectError("Attempt to return to the top window");
  Windows().BackToSelectWindow<WindowC>(Slide(ZorTransitionType::Back));
  Settle();
  EXPECT_TRUE(c && c->IsShown() && c->GetNode().IsActive());
}

TEST_F(Navigation, AWindowOvertakenByAPopupIsShownBeneathIt) {
  const auto b = Windows().Open<WindowB>();
  // WindowB is still on its way in when the popup covers it. It must finish showing, yet without
  // subscribing, and stay at a lower sibling index than the popup.
  const auto c = Windows().Open<WindowC>(true);
  RunSeconds(1);
  EXPECT_TRUE(b->IsShown() && !b->IsSubscribed() && c->IsSubscribed());
  EXPECT_LT(b->GetNode().SiblingIndex(), c->GetNode().SiblingIndex());
}

TEST_F(Navigation, AMoveEndsAlthoughTheWindowItLeavesIsUnloadedMeanwhile) {
  OpenSettled<WindowC>();
  const auto b = Windows().Open<WindowB>();
  // WindowC is the one being left, and it goes while the move to WindowB still runs; the move must
  // not wait for it.
  Windows().Close<WindowC>();
  RunSeconds(1);
  EXPECT_TRUE(b->IsShown() && b->IsSubscribed());
}

TEST_F(Navigation, ALateCompletionShowsNothingAfterCloseAll) {
  const auto b = Windows().Open<WindowB>();
  Windows().CloseAll();
  // Long enough for the interrupted move's completion to arrive, which must not show or subscribe
  // a window that CloseAll has put away.
  RunSeconds(1);
  EXPECT_FALSE(b->IsSubscribed() || b->GetNode().IsActive() || a->GetNode().IsActive());
}

TEST_F(Navigation, RemovingACatalogUnloadsItsWindowsOnly) {
  const auto popup = Windows().Open<ZorPopupController>(SamplePopup(nullptr, nullptr), true);
  Settle();
  // WindowA comes from this catalog and is destroyed with it; the popup does not, so it stays open
  // and subscribed.
  Windows().RemoveSceneSettings(SampleCatalog());
  EXPECT_FALSE(a || Windows().IsOpened<WindowA>());
  EXPECT_TRUE(popup->IsSubscribed());
  ExpectError("No prefab of type");
  EXPECT_FALSE(Windows().Open<WindowA>());
}

TEST_F(Navigation, AfterAnyRunOfMovesOnlyTheTopWindowTakesInput) {
  // A fixed seed, and plain remainders in place of library distributions, give the same run of
  // moves on each platform.
  std::mt19937 random(20260615);
  const WindowType types[] = {WindowType::Of<WindowA>(), WindowType::Of<WindowB>(), WindowType::Of<WindowC>(),
                              WindowType::Of<ZorPopupController>(), WindowType::Of<LoadingScreen>()};
  for (int round = 0; round < 300; ++round) {
    for (int step = 0; step < 4; ++step) {
      const WindowType& type = types[random() % std::size(types)];
      const bool slides = random() % 2;
      const unsigned move = random() % 20;
      // Out of 20, 9 open, 5 go back and 3 close by type; 17 and 18 are a counted Back and
      // CloseAll, and 19 unloads or pops without reopening, depending on slides.
      if (move < 9)
        Windows().Open(type, {random() % 2 == 0, slides ? Slide() : nullptr});
      else if (move < 14)
        Windows().Back(slides ? Slide(ZorTransitionType::Back) : nullptr);
      else if (move < 17)
        Windows().Close(type, true);
      else if (move == 17)
        Windows().Back(1, nullptr);
      else if (move == 18)
        Windows().CloseAll();
      else if (slides)
        Windows().Unload();
      else
        Windows().CloseTopmost(false);
      // Between 0 and 9 frames pass, so the next move often meets one that is still running.
      RunFrames(static_cast<int>(random() % 10));
    }
    // The rule holds for a settled stack, so the last move gets time to end first.
    RunSeconds(1.2);

    const WindowRef top = Windows().GetTop();
    // An empty stack is allowed. The stack is not reset between rounds, so the test stops at the
    // first broken one.
    ASSERT_TRUE(!top || (top->IsSubscribed() && top->IsShown() && top->GetView()->IsActive())) << "round " << round;
    for (const auto& window : Windows().GetNode().Children()) {
      ASSERT_EQ(window->GetComponent<engine::Raycaster>()->IsEnabled(), top && top->GetView() == window)
          << window->Name() << " in round " << round;
    }
  }
}

}  // namespace
}  // namespace tessaly::test
