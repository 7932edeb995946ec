/*
 * Drives the events' finish, reward and tutorial popups with taps and back presses, then checks
 * their callbacks, analytics and layout. The settings write each callback into a shared list, so
 * tests compare the order of opening, page moves, clicks and closing. Window objects are reused,
 * which is why several tests open the same popup twice and make sure nothing of the first showing
 * remains. Time has to run between an action and its check, since popups hide with an animation.
 * The scaler tests at the end work without popups opened as windows, on small node trees built
 * from JSON.
 */
#include <gtest/gtest.h>

#include "awards/view/award_picture_view.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/framework/events_controller.h"
#include "events/ui/common_event_core_popup_vc_animation.h"
#include "events/ui/common_finish_popup_scaler.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_scalers.h"
#include "events/ui/common_paged_popup_vc.h"
#include "events/ui/common_pages_slider.h"
#include "events/ui/common_slider_pages.h"
#include "events/ui/sub_controller_ui.h"
#include "support/engine/json_template.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/events/events_framework_test.h"
#include "support/events/events_ui_test.h"
#include "support/platform/analytics_events.h"
#include "ui/popups/alert_popups.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/slides/paginator.h"

namespace tessaly::events {
namespace {

using test::AnalyticsEvents;
using test::FindNode;

class CommonPopups : public test::EventsUiTest {
 protected:
  void SetUp() override {
    EventsUiTest::SetUp();
    for (const char* window : {"events/popups/finish", "events/popups/reward", "events/popups/tutorial"}) {
      AddWindow(window);
    }
  }

  // Gives back a plain reference instead of the Ref. The window object is kept for reuse, so a
  // test may still read it after the popup has closed.
  template <class T, class Settings>
  T& Open(Settings settings) {
    const base::Ref<T> window = Windows().Open<T>(std::move(settings), true);
    Settle();
    return *window;
  }

  /// Covers the top window with an alert, as any popup of the game may.
  void CoverWithAlert() {
    Windows().Open<ui::ZorPopupController>(ui::BuildAlertPopup(ui::AlertPopupKind::NoInternet, {.back = &Windows()}),
                                           true);
    Settle();
  }

  /// Long enough for a popup's hide.
  void Back() {
    test::PressBack();
    RunSeconds(0.5);
  }
  // Waits as long as Back does, because a tap on the last page closes the popup and "closed" is
  // told only once it has hidden.
  void TapButton(const std::string& popup) {
    test::Tap(FindNode(popup + "/panel/button"));
    RunSeconds(0.5);
  }

  // Reads the newest action, so at least one must have been reported before this is called.
  std::string LastAction() { return AnalyticsEvents("lo_screen_action").back()["action"]; }
};

TEST_F(CommonPopups, TheFinishPopupReportsItsScreenAndClosesByButtonOrBackWithOk) {
  auto& popup = Open<CommonFinishPopupVc>(FinishSettings());
  EXPECT_EQ(popup.ScreenId(), "events_finish_common");
  EXPECT_TRUE(popup.GetNode().GetComponent<CommonEventCorePopupVcAnimation>());
  const auto screen = AnalyticsEvents("lo_screen").back();
  EXPECT_EQ(screen["type"], "g_event_win");
  EXPECT_EQ(screen["placement"], "g_startscreen");
  EXPECT_EQ(screen["segment_id"], "3");
  EXPECT_EQ(test::FindComponent<engine::TextGraphic>("panel/button/text").Text(), "Got it");

  TapButton("events_finish_popup");
  EXPECT_EQ(LastAction(), "ok");
  EXPECT_FALSE(Windows().IsOpened<CommonFinishPopupVc>());
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "pressed", "closed"}));

  calls.clear();
  auto settings = FinishSettings();
  // The elapsed timer changes the reported type from g_event_win to g_event_time_over and brings
  // up the timer text.
  settings.AddTimerElapsed = true;
  settings.ScreenId = "";
  Open<CommonFinishPopupVc>(std::move(settings));
  EXPECT_EQ(AnalyticsEvents("lo_screen").back()["type"], "g_event_time_over");
  EXPECT_TRUE(test::IsShown("panel/timer/text"));
  Back();
  // Only the callback list was cleared, not the analytics, so the two entries are the earlier tap
  // and this back press. Each way of closing reports exactly once.
  EXPECT_EQ(AnalyticsEvents("lo_screen_action").size(), 2u);
  EXPECT_EQ(LastAction(), "ok");
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "pressed", "closed"}));
}

TEST_F(CommonPopups, AReopenedFinishPopupMakesOneContentAndIsNotClosedByACover) {
  Open<CommonFinishPopupVc>(FinishSettings());
  Back();
  calls.clear();
  auto& popup = Open<CommonFinishPopupVc>(FinishSettings());
  // Mended: a covering after the reopening is no close.
  CoverWithAlert();
  EXPECT_EQ(calls, std::vector<std::string>{"open"});
  // Being covered hides the window as well, so the popup has to tell that apart from its own
  // closing.
  EXPECT_FALSE(popup.IsRealHide());
  // The first press closes the alert on top and the second the finish popup. Only the second may
  // add "pressed" and "closed".
  Back();
  Back();
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "pressed", "closed"}));
  // Still one child after two openings: content must not pile up in the reused window.
  EXPECT_EQ(FindNode("events_finish_popup/panel/content").ChildCount(), 1);
}

TEST_F(CommonPopups, AnUnanimatedOpeningSkipsOnlyTheNextPopupsAnimation) {
  const auto root = std::make_shared<EventsController>();
  const auto host = std::make_shared<test::FakeEventsUi>();
  host->windows = &Windows();
  root->Ui()->Initialize(nullptr, nullptr, host, nullptr);
  EXPECT_TRUE(root->Ui()->OpenCommon<CommonFinishPopupVc>(FinishSettings(), false));
  // The request for no animation is used up by that one opening, and the flag reads true again
  // without a reset by the caller.
  EXPECT_TRUE(root->Ui()->IsAnimatedOpen());
  // Without its animation the body is at full opacity from the first frame.
  EXPECT_FLOAT_EQ(test::FindComponent<engine::CanvasGroup>("events_finish_popup/panel").Alpha(), 1);
  Settle();
  EXPECT_TRUE(root->Ui()->OpenCommon<CommonTutorialPopupVc>(TutorialSettings(2), true));
  // One frame is enough to tell the cases apart: an animated body is still below full opacity,
  // whereas after settling both would read 1.
  RunFrames(1);
  EXPECT_LT(test::FindComponent<engine::CanvasGroup>("events_tutorial_popup/panel").Alpha(), 1);
}

TEST_F(CommonPopups, OnePageHidesTheDotsReadsDoneAndClosesAtOnce) {
  auto& popup = Open<CommonRewardPopupVc>(RewardSettings(1));
  EXPECT_EQ(popup.ScreenId(), "events_reward_common");
  EXPECT_EQ(AnalyticsEvents("lo_screen").back()["placement"], "ge_screen");
  EXPECT_FALSE(test::IsShown("events_reward_popup/panel/dots/current"));
  EXPECT_EQ(test::FindComponent<engine::TextGraphic>("events_reward_popup/panel/button/text").Text(), "Done");
  // Without the dots the viewport reaches 36 lower than the 134 it has with two pages.
  EXPECT_FLOAT_EQ(FindNode("events_reward_popup/panel/viewport").OffsetMin().y, 98);
  TapButton("events_reward_popup");
  EXPECT_EQ(LastAction(), "ok");
  EXPECT_FALSE(Windows().IsOpened<CommonRewardPopupVc>());
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "page 0", "click", "closed"}));
}

TEST_F(CommonPopups, TheStartIsHeldInsideThePagesAndEveryMoveIsTold) {
  // With four pages the valid indexes are 0 to 3, so -3 is raised to 0, 10 is lowered to 3 and 2
  // stays.
  for (const auto& [start, expected] : {std::pair{-3, 0}, std::pair{10, 3}, std::pair{2, 2}}) {
    calls.clear();
    auto settings = TutorialSettings(4);
    settings.StartIndex = start;
    auto& popup = Open<CommonTutorialPopupVc>(std::move(settings));
    EXPECT_EQ(popup.CurrentSlideIndex(), expected) << start;
    // Entry 0 is "open", so the starting page is told as the second entry, with the corrected
    // index and not the requested one.
    EXPECT_EQ(calls.at(1), "page " + std::to_string(expected));
    EXPECT_EQ(test::FindComponent<ui::Paginator>("events_tutorial_popup/panel/dots").Count(), 4);
    Windows().CloseTopmost(false);
    RunSeconds(0.5);
  }
}

TEST_F(CommonPopups, TheButtonGoesOnWithContinueAndTheBackKeyOnlyGoesBack) {
  auto& popup = Open<CommonTutorialPopupVc>(TutorialSettings(3));
  // Drops the "open" and "page 0" entries of the opening, so that the list below holds only what
  // the tap caused.
  calls.clear();
  TapButton("events_tutorial_popup");
  EXPECT_EQ(LastAction(), "continue");
  EXPECT_EQ(popup.CurrentSlideIndex(), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"page 1", "click"}));

  // The first press goes from page 1 to page 0. The second finds no earlier page and must leave
  // the popup open instead of closing it.
  Back();
  Back();
  EXPECT_EQ(popup.CurrentSlideIndex(), 0);
  EXPECT_TRUE(Windows().IsOpened<CommonTutorialPopupVc>());

  // Two taps lead from page 0 to page 2, the last of three, where the button changes to Done. The
  // third tap then closes the popup.
  for (int i = 0; i < 2; ++i) {
    TapButton("events_tutorial_popup");
  }
  EXPECT_EQ(test::FindComponent<engine::TextGraphic>("events_tutorial_popup/panel/button/text").Text(), "Done");
  TapButton("events_tutorial_popup");
  EXPECT_EQ(LastAction(), "ok");
  EXPECT_FALSE(Windows().IsOpened<CommonTutorialPopupVc>());
}

// Mended: with no page the popup builds none and jumps nowhere; its button reads Done and closes it.
TEST_F(CommonPopups, APopupWithoutPagesOpensAndClosesByItsButton) {
  auto settings = RewardSettings(0);
  // With no pages there is no valid index to correct this to, so no "page" entry may appear in the
  // list.
  settings.StartIndex = 2;
  auto& popup = Open<CommonRewardPopupVc>(std::move(settings));
  EXPECT_EQ(popup.SlidesCount(), 0);
  EXPECT_EQ(test::FindComponent<engine::TextGraphic>("events_reward_popup/panel/button/text").Text(), "Done");
  TapButton("events_reward_popup");
  EXPECT_FALSE(Windows().IsOpened<CommonRewardPopupVc>());
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "click", "closed"}));
}

// Mended: the reused window forgets its last close when opened again, so a cover leaves its pages alone.
TEST_F(CommonPopups, AReopenedPagedPopupKeepsItsPagesUnderACover) {
  Open<CommonTutorialPopupVc>(TutorialSettings(2));
  Windows().CloseTopmost(false);
  RunSeconds(0.5);
  calls.clear();
  auto& popup = Open<CommonTutorialPopupVc>(TutorialSettings(2));
  CoverWithAlert();
  // The cover must not be taken for a close, which would have emptied the strip.
  EXPECT_EQ(popup.Viewer().Strip().Pages().size(), 2u);
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "page 0"}));
  // Removes the alert first, since the close that follows acts on the topmost window. That real
  // close is what drops the pages.
  Back();
  Windows().CloseTopmost(false);
  RunSeconds(0.5);
  EXPECT_TRUE(popup.Viewer().Strip().Pages().empty());
  EXPECT_EQ(calls.back(), "closed");
}

TEST_F(CommonPopups, RewardPagesShowTheirCounterAndAskForTheirAward) {
  auto& popup = Open<CommonRewardPopupVc>(RewardSettings(2));
  const auto& pages = popup.Viewer().Strip().Pages();
  ASSERT_EQ(pages.size(), 2u);
  const engine::Node& counter = *pages[0]->Find("picture/counter");
  EXPECT_EQ(counter.Find("text")->GetComponent<engine::TextGraphic>()->Text(), "x3");
  // A lower bound only, as the counter may grow wider with its text.
  EXPECT_GE(counter.Size().x, 38);
  EXPECT_EQ(pages[1]->GetComponentInChildren<awards::AwardPictureView>()->AwardId(), 3001u);
  EXPECT_FLOAT_EQ(FindNode("events_reward_popup/panel/viewport").OffsetMin().y, 134);
}

class PopupScalers : public test::EventsUiTest {};

TEST_F(PopupScalers, ASliderTellsEachPageItsTextAndDataAndKeepsTheTallest) {
  engine::Node& strip = test::InstantiateJson(
      R"({"components": [{"CommonRewardSlider": {"slidesParent": "pages"}}], "children": [{"name": "pages"}]})",
      ShowOnBlankWindow("ui/card"));
  auto& slider = *strip.GetComponent<CommonRewardSlider>();
  const auto settings = RewardSettings(2);
  std::vector<base::Ref<engine::Node>> templates;
  for (const auto& page : settings.PageTemplates) templates.push_back(&page->GetNode());
  std::vector<std::string> keys;
  // Takes the page templates, a look-up from text key to text, the event id, the width of a page
  // and the data of each page. The data list holds one entry for two pages, so the second page
  // goes without.
  const float tallest =
      slider.ShowPages(templates,
                       [&](const std::string& key) {
                         keys.push_back(key);
                         return presentation::OutsideText(
                             key == "reward_award" ? "A long text that wraps onto a second line here" : "Short");
                       },
                       7, 300, {std::string("x5")});
  // One look-up for each page, in page order.
  EXPECT_EQ(keys, (std::vector<std::string>{"reward_hints", "reward_award"}));
  ASSERT_EQ(slider.Pages().size(), 2u);
  EXPECT_EQ(slider.Pages()[0]->GetComponent<CommonSliderPageBase>()->EventId(), 7u);
  EXPECT_EQ(slider.Pages()[0]->Find("picture/counter/text")->GetComponent<engine::TextGraphic>()->Text(), "x5");
  // The second page has no data of its own, and is the taller for its two lines.
  EXPECT_FALSE(slider.Pages()[1]->GetComponentInChildren<awards::AwardPictureView>()->AwardId());
  // Strictly greater than the first page's height, which shows that the result is the maximum and
  // not simply the first page's value.
  EXPECT_GT(tallest, slider.Pages()[0]->GetComponent<CommonSliderPageBase>()->ShowAndGetHeight());
  // Two pages of 300 side by side.
  EXPECT_FLOAT_EQ(strip.Find("pages")->Size().x, 600);
}

TEST_F(PopupScalers, TheFinishPopupStacksItsPartsFromTheTop) {
  engine::Node& root = test::InstantiateJson(R"({"rect": {"size": [400, 800]}, "children": [
      {"name": "popup", "rect": {"size": [327, 300]}, "components": [{"CommonFinishPopupScaler": {"popupRt": ".",
        "titleRt": "title", "contentRt": "content", "textRt": "text", "timerRt": "timer"}}],
       "children": [{"name": "title"}, {"name": "content"}, {"name": "text"}, {"name": "timer"}]}]})",
                                             engine::Node::Create("root"));
  engine::Node& popup = *root.Find("popup");
  auto& scaler = *popup.GetComponent<CommonFinishPopupScaler>();
  scaler.ConfigureWidth(&root);
  EXPECT_FLOAT_EQ(scaler.Width(), 327);
  // In a root of 400 the popup keeps its 327. At 300 it no longer fits and shrinks to 268, which
  // is 32 less than the root.
  root.SetSize({300, 800});
  scaler.ConfigureWidth(&root);
  EXPECT_FLOAT_EQ(popup.Size().x, 268);
  // Without a root, Width() answers 327 again, but the node keeps the 268 it was last given.
  scaler.ConfigureWidth(nullptr);
  EXPECT_FLOAT_EQ(scaler.Width(), 327);
  EXPECT_FLOAT_EQ(popup.Size().x, 268);

  // The content starts at 96 and is 200 high, so it ends at 296. The text follows 24 lower at 320
  // and takes 60, and the remaining 106 down to 486 lie below it.
  scaler.ConfigureHeight(40, 200, 60, false, 0);
  EXPECT_FLOAT_EQ(popup.Find("content")->AnchoredPosition().y, -96);
  EXPECT_FLOAT_EQ(popup.Find("text")->AnchoredPosition().y, -320);
  EXPECT_FLOAT_EQ(popup.Size().y, 486);
  // The timer sits 20 below the content's end, at 316, and is 30 high. Another 20 puts the text at
  // 366, so the popup grows by the same 46 as the text moves.
  scaler.ConfigureHeight(40, 200, 60, true, 30);
  EXPECT_FLOAT_EQ(popup.Find("timer")->AnchoredPosition().y, -316);
  EXPECT_FLOAT_EQ(popup.Find("text")->AnchoredPosition().y, -366);
  EXPECT_FLOAT_EQ(popup.Size().y, 532);
}

TEST_F(PopupScalers, PagedPopupsFitTheirTallestPage) {
  // Both popup types share one node tree, and the type name is spliced in as the component's key.
  const auto make = [](const char* type) -> engine::Node& {
    return test::InstantiateJson(std::string(R"({"rect": {"size": [327, 300]}, "components": [{")") + type +
                                     R"(": {"popupRt": ".", "titleRt": "title", "viewerRt": "viewer"}}],
        "children": [{"name": "title"}, {"name": "viewer", "rect": "stretch"}]})",
                                 engine::Node::Create("root"));
  };
  engine::Node& reward = make("CommonRewardPopupScaler");
  // Of the 538, 72 lie above the viewer and 134 below, which leaves it 332. With the flag off, the
  // total and the lower inset both lose 36, so the viewer keeps its 332.
  reward.GetComponent<CommonRewardPopupScaler>()->ConfigureHeight(40, 300, true);
  EXPECT_FLOAT_EQ(reward.Size().y, 538);
  EXPECT_FLOAT_EQ(reward.Find("viewer")->OffsetMax().y, -72);
  EXPECT_FLOAT_EQ(reward.Find("viewer")->OffsetMin().y, 134);
  reward.GetComponent<CommonRewardPopupScaler>()->ConfigureHeight(40, 300, false);
  EXPECT_FLOAT_EQ(reward.Size().y, 502);
  EXPECT_FLOAT_EQ(reward.Find("viewer")->OffsetMin().y, 98);

  engine::Node& tutorial = make("CommonTutorialPopupScaler");
  tutorial.GetComponent<CommonTutorialPopupScaler>()->ConfigureHeight(20, 250, true);
  // The title was given as 20 but takes up 28, and the total below counts that 28, not the 20.
  EXPECT_FLOAT_EQ(tutorial.Find("title")->Size().y, 28);
  EXPECT_FLOAT_EQ(tutorial.Find("viewer")->OffsetMax().y, -60);
  EXPECT_FLOAT_EQ(tutorial.Size().y, 28 + 198 + 250);
}

}  // namespace
}  // namespace tessaly::events
