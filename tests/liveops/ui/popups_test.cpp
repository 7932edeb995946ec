/*
 * Opens the reward and finish popups through the windows manager and checks their pages, texts,
 * sizes and ways of closing. The reward popup shows one page for each reward: its button pages
 * forward until the last page, where it claims, closes the popup and runs the close callback. The
 * finish popup picks its layout from the event's type and from how the event ended. Sizes are
 * compared with sums of fixed parts and measured texts, so they hold for whatever length a
 * translation has.
 */
#include <gmock/gmock.h>

#include "awards/view/award_picture_view.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/finish/live_ops_finish_layout.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_reward_pages.h"
#include "support/engine/pointer.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// The reward popup of the loopback map event, opened over nothing.
class RewardPopupTest : public LiveOpsTest {
 protected:
  // Launches by itself, since the settings need the current event's id and name. A target that
  // lies beyond the last page is allowed and opens the last one.
  EventRewardPopUpVc& OpenPopup(std::vector<LiveOpsRewardItem_v3> rewards, std::int32_t target = 0) {
    Launch();
    Settle();
    EventRewardPopupSettings settings{.Rewards = std::move(rewards),
                                      .EventId = Current()->Id(),
                                      .EventName = Current()->AnalyticsId(),
                                      .OnCloseCallback = [this] { ++closed; },
                                      .TargetRewardPage = target};
    const auto popup = Controller().WindowsManager()->Open<EventRewardPopUpVc>(std::move(settings), true);
    if (!popup) throw std::runtime_error("the reward popup did not open");
    Settle(1);
    return *popup;
  }

  // The path must lead to a node that has a label; the result is the text as displayed, after any
  // shaping for the language.
  static std::string Text(const EventRewardPopUpVc& popup, const char* path) {
    return popup.GetNode().Find(path)->GetComponent<engine::Label>()->Text();
  }
  static float PanelHeight(const EventRewardPopUpVc& popup) { return popup.GetNode().Find("panel")->Size().y; }
  static bool DotsShown(const EventRewardPopUpVc& popup) {
    return popup.GetNode().Find("panel/pager/dots/current")->IsActiveInHierarchy();
  }

  // Raised by the popup's close callback, which runs on a claim but not when the window is closed
  // from outside.
  int closed = 0;
};

TEST_F(RewardPopupTest, OneRewardIsOnePageWithoutDotsWhoseButtonClaims) {
  EventRewardPopUpVc& popup = OpenPopup({{0, LiveOpsRewardType::Hint, 3}});
  ASSERT_EQ(popup.PageCount(), 1);
  EXPECT_FALSE(DotsShown(popup));
  EXPECT_EQ(Text(popup, "panel/claim/text"), LiveOpsLocalization::GetTranslationWithFix("liveops_reward_claim"));

  // The badge is as wide as its text and margins, and never narrower than its least width.
  engine::Node& page = *popup.PagesViewer()->Pages()[0];
  const auto badgeText = page.Find("icon/badge/text")->GetComponent<engine::Label>();
  EXPECT_EQ(badgeText->Text(), LiveOpsLocalization::FormatCounterWithFix(true, 3));
  // A text 30 wide gives 30 + 16 = 46, while one 20 wide would give 36 and is held at 38.
  EXPECT_FLOAT_EQ(page.Find("icon/badge")->Size().x, std::max(38.0f, badgeText->PreferredWidth() + 16));
  // Sized to the title and the page, without room for dots.
  const float title = popup.GetNode().Find("panel/title")->Size().y;
  EXPECT_FLOAT_EQ(PanelHeight(popup), 108 + title + popup.PagesViewer()->Height());

  popup.OnMainButton();
  Settle(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Controller().WindowsManager()->GetTop().As<EventRewardPopUpVc>());
  ASSERT_EQ(AnalyticsEvents("liveops_popup_close").size(), 1u);
  EXPECT_EQ(AnalyticsEvents("liveops_popup_close")[0]["action"], "claim");
}

// A page of hints says as many as its badge, in each language's own forms: Arabic has one for two.
TEST_F(RewardPopupTest, AHintPageSaysAsManyHintsAsItsBadgeInEachLanguage) {
  const struct {
    const char* language;
    int count;
    const char* key;
  } cases[] = {
      {"en", 1, "liveops_reward_hint_text_one"}, {"en", 2, "liveops_reward_hint_text"},
      {"en", 3, "liveops_reward_hint_text"},     {"de", 1, "liveops_reward_hint_text_one"},
      {"de", 3, "liveops_reward_hint_text"},     {"ar", 1, "liveops_reward_hint_text_one"},
      {"ar", 2, "liveops_reward_hint_text_two"}, {"ar", 3, "liveops_reward_hint_text"},
      {"ar", 11, "liveops_reward_hint_text"},
  };
  Launch();
  Settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " " << c.count);
    LiveOpsLocalization::SetCurrentLanguage(c.language);
    Settle(0.1);
    // If both forms had the same text, the comparison below could not tell which of them the page
    // had chosen.
    ASSERT_NE(LiveOpsLocalization::GetTranslation("liveops_reward_hint_text_one"),
              LiveOpsLocalization::GetTranslation("liveops_reward_hint_text"));
    EventRewardPopupSettings settings{.Rewards = {{0, LiveOpsRewardType::Hint, c.count}}, .EventId = Current()->Id()};
    const auto popup = Controller().WindowsManager()->Open<EventRewardPopUpVc>(std::move(settings), true);
    ASSERT_TRUE(popup);
    Settle(1);
    const engine::Node& page = *popup->PagesViewer()->Pages()[0];
    // The pack's text, joined and in reading order: a wrapped Arabic text reads from the right.
    const auto& label = *page.Find("text")->GetComponent<engine::Label>();
    // The letters are shaped but not reversed, so the label holds them in the order they are read
    // and leaves their placing to the layout.
    EXPECT_EQ(label.Text(), engine::ShapeArabic(LiveOpsLocalization::GetTranslation(c.key), {.reverse = false}));
    const engine::TextLayout& layout = label.Layout();
    ASSERT_FALSE(layout.lines.empty());
    const engine::TextLine& line = layout.lines.front();
    // With a single character the first and the last glyph are the same, and their positions would
    // say nothing about direction.
    ASSERT_GT(line.characterCount, 1);
    const float first = layout.glyphs[line.firstCharacter].x;
    const float last = layout.glyphs[line.firstCharacter + line.characterCount - 1].x;
    // In a line read from the right the first character has the larger x. The std::string makes
    // this a comparison of text; two plain char pointers would be compared by address.
    EXPECT_EQ(first > last, c.language == std::string("ar"));
    Controller().WindowsManager()->Back();
    Settle(1);
  }
}

TEST_F(RewardPopupTest, APageBeyondTheLastOpensOnTheLastAndTheBackKeyPagesBackToTheFirst) {
  EventRewardPopUpVc& popup = OpenPopup(
      {{0, LiveOpsRewardType::Hint, 1}, {0, LiveOpsRewardType::Hint, 1500}, {2001, LiveOpsRewardType::Medal, 1}}, 5);
  ASSERT_EQ(popup.PageCount(), 3);
  EXPECT_TRUE(DotsShown(popup));
  EXPECT_EQ(popup.CurrentSlideIndex(), 2);
  EXPECT_EQ(Text(popup, "panel/claim/text"), LiveOpsLocalization::GetTranslationWithFix("liveops_reward_claim"));
  const float title = popup.GetNode().Find("panel/title")->Size().y;
  // 152 is 44 more than the 108 of a popup with a single page; the difference is the room for the
  // dots.
  EXPECT_FLOAT_EQ(PanelHeight(popup), 152 + title + popup.PagesViewer()->Height());
  EXPECT_EQ(popup.PagesViewer()->Pages()[1]->Find("icon/badge/text")->GetComponent<engine::Label>()->Text(),
            LiveOpsLocalization::FormatCounterWithFix(true, 1500));

  // What the module's windows manager runs for the back key.
  const base::Action back = Controller().WindowsManager()->OnEscape();
  ASSERT_TRUE(back);
  // Starting from index 2, the first two presses go to 1 and 0. The third finds no earlier page
  // and changes nothing.
  for (const int expected : {1, 0, 0}) {
    back();
    Settle(0.5);
    EXPECT_EQ(popup.CurrentSlideIndex(), expected);
  }
  EXPECT_TRUE(Controller().WindowsManager()->GetTop().As<EventRewardPopUpVc>()) << "the back key never closes it";
  // The button's label follows the page: away from the last page it offers the next one, and
  // pressing it moves on without claiming.
  EXPECT_EQ(Text(popup, "panel/claim/text"), LiveOpsLocalization::GetTranslationWithFix("liveops_tutorial_next"));
  popup.OnMainButton();
  Settle(0.5);
  EXPECT_EQ(popup.CurrentSlideIndex(), 1);
  EXPECT_EQ(closed, 0);
}

TEST_F(RewardPopupTest, ADragTurnsAPageAndTheDotsAndTheButtonStillAnswerAfterIt) {
  EventRewardPopUpVc& popup = OpenPopup({{0, LiveOpsRewardType::Hint, 1}, {2001, LiveOpsRewardType::Medal, 1}});
  ASSERT_TRUE(popup.IsSubscribed());
  // Real pointer input, unlike the direct calls in the other tests, so this also covers that the
  // drag does not swallow the taps after it.
  DragBy(*popup.GetNode().Find("panel/pager/viewport"), {-120, 0});
  Settle(1);
  EXPECT_EQ(popup.CurrentSlideIndex(), 1);
  Tap(*popup.GetNode().Find("panel/pager/dots"));
  Settle(1);
  EXPECT_EQ(popup.CurrentSlideIndex(), 0) << "the dots walk back from the last page";
  Tap(*popup.GetNode().Find("panel/claim"));
  Settle(1);
  // The first tap on the button only turns the page, as it was made on page 0. The same button
  // claims on the next tap, now from the last page.
  EXPECT_EQ(popup.CurrentSlideIndex(), 1);
  Tap(*popup.GetNode().Find("panel/claim"));
  Settle(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopupTest, HidingThePopupDestroysItsPages) {
  EventRewardPopUpVc& popup = OpenPopup({{2001, LiveOpsRewardType::Medal, 1}});
  ASSERT_EQ(popup.PageCount(), 1);
  // This reference does not keep the page alive: it turns empty when the node is destroyed, which
  // is what the test reads after closing.
  const base::Ref<engine::Node> page = popup.PagesViewer()->Pages()[0];
  const auto award = page->GetComponentInChildren<awards::AwardPictureView>();
  ASSERT_TRUE(award);
  EXPECT_EQ(award->AwardId(), 2001u);
  EXPECT_NE(award->GetState(), awards::AwardPictureView::State::Empty);

  Controller().WindowsManager()->Close<EventRewardPopUpVc>();
  Settle(1);
  EXPECT_FALSE(page);
  // The popup object can still be read after closing; it is its pages that are gone.
  EXPECT_TRUE(popup.PagesViewer()->Pages().empty());
  EXPECT_EQ(closed, 0) << "closed by its owner, not claimed";
}

/// The finish popup of the current event, opened over nothing.
class FinishPopupTest : public LiveOpsTest {
 protected:
  // Does not launch: the caller must have a current event already, which lets a test move on to
  // another event before the popup opens.
  EventFinishedPopUpVc& OpenPopup(EventFinishStatus status, LiveOpsEventType type) {
    const auto popup = Controller().WindowsManager()->Open<EventFinishedPopUpVc>(
        EventFinishedPopUpSettings{status, type, nullptr}, true);
    if (!popup) throw std::runtime_error("the finish popup did not open");
    Settle(1);
    return *popup;
  }
};

// The event's icon for a map at any ending; the time-over element, and its room, only for an event not won. The card
// is the pack's fixed height and the text's (a one-line title adds nothing).
void ExpectMapLayout(EventFinishedPopUpVc& popup, const char* screen, bool timeOver) {
  EXPECT_EQ(popup.ScreenId(), screen);
  EXPECT_TRUE(popup.GetNode().GetComponentInChildren<LiveOpsFinishLayoutEventIcon>());
  const auto element = popup.GetNode().Find("panel/time_over");
  // Stops this helper alone, and in time: the lines after it rely on the element being there
  // exactly when it is expected.
  ASSERT_EQ(static_cast<bool>(element), timeOver);
  const engine::Node& text = *popup.GetNode().Find("panel/text");
  if (element) {
    // Heights fall going down the panel, so the element's lower edge is its y less its height. An
    // element at -100 and 40 high puts the text at -140 or lower.
    EXPECT_LE(text.AnchoredPosition().y, element->AnchoredPosition().y - element->Size().y);
  }
  // The fixed part is 284, or 324 with the time-over element, and the text's height is added to
  // it.
  EXPECT_FLOAT_EQ(popup.GetNode().Find("panel")->Size().y, 284 + (timeOver ? 40 : 0) + text.Size().y);
}

TEST_F(FinishPopupTest, AWonMapShowsItsIconWithoutTheTimeOverElement) {
  Launch();
  Settle();
  ExpectMapLayout(OpenPopup(EventFinishStatus::All, LiveOpsEventType::map), "all_finished_event_popup", false);
}

TEST_F(FinishPopupTest, AMissedMapAddsTheTimeOverElementAboveItsText) {
  Launch();
  Settle();
  ExpectMapLayout(OpenPopup(EventFinishStatus::Nothing, LiveOpsEventType::map), "nothing_finished_event_popup", true);
}

TEST_F(FinishPopupTest, AWonPostcardEventShowsItsMedals) {
  Launch();
  Settle();
  // Finishing the map event and updating the state brings the next event of the backend, a
  // postcard one, which the assertions below confirm.
  Controller().SetEventFinished(Current()->Id());
  Controller().UpdateState(true);
  Settle();
  ASSERT_TRUE(Current());
  ASSERT_EQ(Current()->EventType(), LiveOpsEventType::postcard);
  EventFinishedPopUpVc& popup = OpenPopup(EventFinishStatus::All, LiveOpsEventType::postcard);
  EXPECT_TRUE(popup.GetNode().GetComponentInChildren<LiveOpsFinishLayoutMedals>());
  // The medals take the icon's place for this type of event; the two layouts must not appear
  // together.
  EXPECT_FALSE(popup.GetNode().GetComponentInChildren<LiveOpsFinishLayoutEventIcon>());
}

}  // namespace
}  // namespace tessaly::test
