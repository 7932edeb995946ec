/*
 * Tests of whole windows on screen: transitions, modals, safe area, rotation, popups, loading
 * screens and toasts. Start opens the first sample window, A, and others then go on top of it.
 * Being subscribed stands for taking input, so many checks ask whether a window gets it only after
 * its transition and gets it back when what covered it is gone. Settle lets running animations
 * end, while counted frames stop inside one.
 */
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/ui/sample_windows.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/transitions/modal_window_transition.h"

namespace tessaly::test {
namespace {

using namespace ui;
using enum ZorTransitionType;
using WindowScreens = SampleWindowsTest;

TEST_F(WindowScreens, APhoneSlidesAWindowInWhileGameTimeStandsStill) {
  Start();
  engine::Time::SetScale(0);
  const auto b = Windows().Open<WindowB>(
      std::make_shared<ZorTransitionWithFading>(Forward, ZorTransitionDirection::DownToUp), false);
  const engine::Node& content = FindNode("B/content");
  // The slide begins with the content exactly its own height below its place.
  EXPECT_EQ(content.AnchoredPosition().y, -content.Size().y);
  RunFrames(16);
  // After 16 frames the slide is still running, and the window takes no input until it has ended,
  // within 20 frames.
  EXPECT_FALSE(b->IsSubscribed());
  EXPECT_TRUE(IsShown("A/content/blackout"));
  RunFrames(4);
  EXPECT_TRUE(b->IsSubscribed());
  EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(WindowScreens, ATabletOpensAModalOverADimmedDeafWindow) {
  UseTablet();
  const WindowA& a = Start();
  int clicks = 0;
  FindComponent<engine::Button>("A/ok").Clicked.Subscribe([&] { ++clicks; });
  Windows().Open<ModalM>(std::make_shared<ModalWindowTransition>(Forward, ModalOpenType::New), true);
  Settle();
  // A stays visible under the modal, yet the tap below must not reach its button.
  EXPECT_TRUE(a.IsShown() && IsShown("M/background"));
  Tap(FindNode("A/ok"));
  EXPECT_EQ(clicks, 0);

  Windows().Open<ModalN>(std::make_shared<ModalWindowTransition>(Forward, ModalOpenType::New), true);
  Settle();
  // The modal underneath shrinks to 0.95 while another one lies on it.
  EXPECT_FLOAT_EQ(FindNode("M/frame/content").Scale().x, 0.95f);
  for (int modal = 0; modal < 2; ++modal) {
    Windows().Back(std::make_shared<ModalWindowTransition>(Back, ModalOpenType::New));
    Settle();
    // The first round closes N and restores M. The second closes M itself, which must not leave it
    // shrunk for its next opening.
    EXPECT_FLOAT_EQ(FindNode("canvas/M/frame/content").Scale().x, 1);
  }
  Tap(FindNode("A/ok"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowScreens, ContentClearsTheNotch) {
  engine::Device::SetProfile(engine::DeviceProfile::TallPhone());
  const auto area = Start().SafeArea().As<SafeAreaContent>();
  EXPECT_GT(area->TopSafeAreaSize(), 20);
  // The top edge is counted from the bottom: in a window 2000 high with 100 kept free, the area
  // has to end at 1900.
  EXPECT_NEAR(area->GetNode().OffsetMin().y + area->GetNode().Size().y,
              Windows().GetNode().Size().y - area->TopSafeAreaSize(), 0.01);
}

TEST_F(WindowScreens, AWindowHiddenDuringARotationCatchesUp) {
  UseTablet();
  const WindowA& a = Start();
  const engine::Node& body = FindNode("A/content/body");
  const engine::Node& rule =
      engine::Instantiate(engine::Resources::Require<engine::Node>("showcase/windows/rule"), a.GetView());
  const engine::Vec2 upright = Windows().GetNode().Size();
  // The height around the body stays the same in both orientations. With a screen of 1536 by 2048
  // and a body 1848 high it is 200, so the turned body measures 2048 by 1336.
  const float insets = upright.y - body.Size().y;
  EXPECT_EQ(rule.Size().x, 200);

  Windows().Open<WindowB>();
  Settle();
  // The window is covered when the screen turns, so it can take the new layout only as it comes
  // back.
  Rotate(engine::ScreenOrientation::Landscape);
  Windows().Back();
  Settle();
  EXPECT_EQ(a.ActualWindowOrientation(), ZorScreenOrientation::Landscape);
  EXPECT_NEAR(body.Size().x, upright.y, 0.5);
  EXPECT_NEAR(body.Size().y, upright.x - insets, 0.5);
  EXPECT_EQ(rule.Size().x, 300);
}

TEST_F(WindowScreens, ThePopupRunsItsFirstButtonOnEscapeAlsoAfterBeingCovered) {
  Start();
  std::string answers;
  Windows().Open<ZorPopupController>(SamplePopup([&] { answers += 'y'; }, [&] { answers += 'n'; }), true);
  Settle();
  // Escape runs the first button's action and leaves the popup open, so it can be covered and
  // answered again further down.
  PressBack();
  Windows().Open<WindowB>();
  Settle();
  Windows().Back();
  Settle();
  Tap(FindNode("popup/button2"));
  PressBack();
  EXPECT_EQ(answers, "yny");
}

TEST_F(WindowScreens, APopupOpenedWhileTheLastOneHidesShowsItsOwnTexts) {
  Start();
  Windows().Open<ZorPopupController>(SamplePopup(nullptr, nullptr), true);
  Settle();
  Windows().Back();
  // Three frames leave the old popup in the middle of hiding when the new one is opened.
  RunFrames(3);
  Windows().Open<ZorPopupController>(ZorPopupData("common_level", "", "", ZorPopupButtonData{"common_ok", nullptr}),
                                     true);
  RunSeconds(1);
  EXPECT_EQ(FindComponent<engine::Label>("popup/title").Text(), "Level");
  EXPECT_TRUE(IsShown("popup/button1") && !IsShown("popup/button2"));
  // The hiding that was cut short must not leave the dim partly faded.
  EXPECT_FLOAT_EQ(FindComponent<engine::Graphic>("popup/dim").GetColor().a, 0.5f);
}

TEST_F(WindowScreens, LoadingScreensReportTheirEnd) {
  const WindowA& a = Start();
  std::string calls;
  Windows().Open<LoadingScreen>([&] { calls += "closed "; }, true);
  Tap(FindNode("loading_screen/back"));
  // No Settle precedes this check: window A is subscribed again as soon as the tap on back has
  // been handled.
  EXPECT_TRUE(a.IsSubscribed());

  Windows().Open<ZorLoadingScreenController>({.OnBackButtonClick = [&] { calls += "back "; },
                                              .OnClose = [&] { calls += "hidden"; },
                                              .NeedBackInvokeOnBackButtonClick = false},
                                             true);
  PressBack();
  // With NeedBackInvokeOnBackButtonClick off, the key only runs the callback and the screen stays
  // until it is closed below.
  EXPECT_FALSE(a.IsSubscribed());
  Windows().Close<ZorLoadingScreenController>();
  EXPECT_EQ(calls, "closed back hidden");
}

// Whoever waits behind a loading screen closes it when its answer comes, and that may be at any moment after the
// screen was asked for: in the same call, while the screen is still coming in and going back is refused, once it is
// up, or under the popup of an error that came first.
enum class AnswerComes { InTheSameCall, NextFrame, WhileComingIn, OnceUp, UnderAPopup };

class LoadingScreenAnswer : public SampleWindowsTest, public testing::WithParamInterface<AnswerComes> {};

TEST_P(LoadingScreenAnswer, ClosesTheLoadingScreenAndGivesInputBack) {
  using enum AnswerComes;
  const AnswerComes when = GetParam();
  const WindowA& a = Start();
  int closed = 0;
  Windows().Open<LoadingScreen>([&] { ++closed; }, false);
  // For InTheSameCall none of these branches runs, so Close follows Open directly.
  if (when == NextFrame) RunFrames(1);
  if (when == WhileComingIn) RunSeconds(SampleWindowBase::kAnimationSeconds / 2);
  if (when == OnceUp || when == UnderAPopup) Settle();
  if (when == UnderAPopup) {
    Windows().Open<ZorPopupController>(SamplePopup(nullptr, nullptr), true);
    Settle();
  }
  EXPECT_TRUE(LoadingScreen::Close(Windows()));
  Settle();
  // OnClose must run once whatever the moment, neither lost when the opening is cut short nor
  // repeated.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Windows().IsOpened<LoadingScreen>());
  // The loading screen goes from under the popup, which still covers window A and has to be closed
  // before A takes input.
  if (when == UnderAPopup) {
    EXPECT_TRUE(Windows().GetTop().As<ZorPopupController>()) << "the popup stays";
    Windows().Back();
    Settle();
  }
  EXPECT_TRUE(a.IsSubscribed()) << "the window beneath takes input again";
  EXPECT_FALSE(LoadingScreen::Close(Windows())) << "and there is no loading screen left to close";
}

INSTANTIATE_TEST_SUITE_P(Always, LoadingScreenAnswer,
                         testing::Values(AnswerComes::InTheSameCall, AnswerComes::NextFrame, AnswerComes::WhileComingIn,
                                         AnswerComes::OnceUp, AnswerComes::UnderAPopup));

TEST_F(WindowScreens, AToastSlidesInGrowsWithItsTextAndHides) {
  Start();
  int clicks = 0;
  ToastController& toast = AddSampleToast([&] { ++clicks; });
  const float rest = toast.Rect().AnchoredPosition().y;
  toast.PlayShow(nullptr, true);
  // The toast starts 142 units above its resting place and slides down to it.
  EXPECT_FLOAT_EQ(toast.Rect().AnchoredPosition().y, rest + 142);
  RunSeconds(0.4);
  Tap(FindNode("toast/close"));
  EXPECT_EQ(clicks, 1);

  const float height = toast.Rect().Size().y;
  toast.OnLanguageChange("Title", "one\ntwo\nthree\nfour");
  EXPECT_GT(toast.Rect().Size().y, height);
  // The bool adds 1 only if the toast is still active, so a count of 2 shows that the callback
  // runs before the node is switched off.
  toast.PlayHide([&] { clicks += toast.Rect().IsActive(); }, true);
  RunSeconds(0.4);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(toast.Rect().IsActive());
}

}  // namespace
}  // namespace tessaly::test
