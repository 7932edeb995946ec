/*
 * Drives the postcard screen through its public methods and simulated taps and drags, then checks
 * labels, states and world positions in the scene. Every test retires the map event first, so that
 * the postcard event becomes Current, and then opens the screen from the banner. Levels are
 * completed between those two steps, because the screen picks its first card from the progress it
 * finds. Nothing moves unless Settle advances time, so the lengths passed to it are part of what
 * is tested. Two parameterised suites repeat the layout checks on phone and tablet, the second one
 * in Arabic too.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/raw_image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/model/packages_validation.h"
#include "liveops/postcard/particle_maker.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_play_button.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "liveops/postcard/postcards_viewer.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/liveops/live_ops_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using State = PostcardStageView::StageState;

/// The loopback postcard event, current once the map event is retired.
class PostcardScreenTest : public LiveOpsTest {
 protected:
  // Current() answers another event after UpdateState than before it, which is why its type is
  // asserted here. The tutorial is completed last: left open, it would come up when the screen is
  // opened, as PostcardTutorialHand relies on. A failed ASSERT leaves this helper only, and the
  // calling test carries on.
  void StartPostcards() {
    Launch();
    Settle();
    Controller().SetEventFinished(Current()->Id());
    Controller().UpdateState(true);
    Settle();
    // Guards the dereferences that follow, should no event take over from the finished one.
    ASSERT_TRUE(Current());
    ASSERT_EQ(Current()->EventType(), LiveOpsEventType::postcard);
    ASSERT_TRUE(Current()->CanShowFullUi()) << testing::PrintToString(AnalyticsNames());
    ASSERT_TRUE(Current()->PackagesValidation().IsPackagesValidAll());
    Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::postcard);
  }

  // Both ends are included, and numbers are padded to two digits: 1 to 9 gives "p01" to "p09",
  // exactly the first card, and 10 gives "p10", the first piece of the second. Nothing is
  // completed when first is greater than last.
  void CompleteLevels(int first, int last) {
    for (int i = first; i <= last; ++i) Current()->SetLevelComplete(base::Format("p{0:00}", i));
  }

  // Throws instead of asserting, because the ASSERT macros need a function that returns void and
  // this one returns a reference. GoogleTest reports the exception as a failure of the test.
  PostcardScreenVc& Open() {
    EXPECT_TRUE(Controller().OpenLiveOpsFromBanner());
    // Kept very short so that a test can still watch what the screen does in its first second,
    // such as the start of a celebration.
    Settle(0.02);
    const auto screen = Controller().WindowsManager()->GetTop().As<PostcardScreenVc>();
    if (!screen) throw std::runtime_error("the postcard screen did not open");
    return *screen;
  }

  static const std::vector<base::Ref<PostcardStageView>>& Cards(const PostcardScreenVc& screen) {
    return screen.CardsViewer()->StageViews();
  }

  // Reads the text on the label, won pieces over all pieces as in "0/9", so a counter that is not
  // refreshed fails even if the model is right.
  static std::string Counter(const PostcardStageView& card) {
    return card.GetNode().Find("counter/pill/text")->GetComponent<engine::Label>()->Text();
  }

  base::Ref<ui::IWindowController> Top() { return Controller().WindowsManager()->GetTop(); }
};

// With no level won, only the first card can be played; the other two stay locked until their
// turn. The piece selected on opening is the first one not yet won.
TEST_F(PostcardScreenTest, TheRowShowsThreeGridsOfNineAndPlaysTheFirstPiece) {
  StartPostcards();
  PostcardScreenVc& screen = Open();
  const auto& cards = Cards(screen);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->State(), State::Playing);
  EXPECT_EQ(cards[0]->LevelViews().size(), 9u);
  EXPECT_EQ(cards[1]->State(), State::Locked);
  EXPECT_EQ(cards[2]->State(), State::Locked);
  EXPECT_EQ(Counter(*cards[0]), "0/9");
  EXPECT_EQ(screen.ShownCard(), 0);
  ASSERT_TRUE(screen.SelectedLevelView());
  EXPECT_EQ(screen.SelectedLevelView()->Level().LevelId, "p01");

  // A tap selects a piece and Play starts it; from another card, Play leads back to the card to play.
  Settle(1);
  // Views count from zero and levels from one, so index 4 is p05.
  screen.SetSelectedLevelView(cards[0]->LevelViews()[4].Get());
  screen.OnPlayButtonClick();
  EXPECT_EQ(sender->requestedLevels, std::vector<std::string>{"p05"});
  // The duration is 0, so the button's state can be read straight away, without a Settle in
  // between.
  screen.CardsViewer()->MoveContentToSlideIndex(2, false, 0, true, true);
  const auto* button = screen.GetNode().Find("content/body/play")->GetComponent<PostcardPlayButton>().Get();
  EXPECT_EQ(button->CurrentState(), PostcardPlayButton::State::GoBack);
  screen.OnPlayButtonClick();
  Settle(0.5);
  EXPECT_EQ(screen.ShownCard(), 0);
  EXPECT_EQ(button->CurrentState(), PostcardPlayButton::State::Current);
}

// Card 1 is already Playing when the screen opens, yet card 0 is shown: the row waits for the
// celebration and for the claim of the reward before it moves on.
TEST_F(PostcardScreenTest, AFinishedCardCelebratesThenShowsItsRewardThenTheRowSlidesOn) {
  StartPostcards();
  CompleteLevels(1, 9);
  PostcardScreenVc& screen = Open();
  const auto& cards = Cards(screen);
  EXPECT_EQ(screen.ShownCard(), 0) << "the finished card first";
  EXPECT_EQ(cards[0]->State(), State::Complete);
  EXPECT_EQ(Counter(*cards[0]), "9/9");
  EXPECT_EQ(cards[1]->State(), State::Playing);

  // Enough to get the celebration going, and far less than its first half second.
  Settle(0.05);
  EXPECT_TRUE(cards[0]->IsWinAnimationPlaying());
  EXPECT_FALSE(screen.IsSubscribed()) << "no taps while it celebrates";
  const auto picture = screen.GetNode().Find("content/body/particles/picture");
  EXPECT_TRUE(picture->IsActiveInHierarchy()) << "the confetti show";
  EXPECT_TRUE(picture->GetComponent<engine::RawImage>()->GetTexture());
  ASSERT_TRUE(screen.ParticleMakerCopy());
  EXPECT_EQ(screen.ParticleMakerCopy()->GetNode().Name(), "LiveOps.ParticlesMaker");

  // A delay of 0.5 s, 0.83 s of animation, then 2 s before the popup.
  Settle(1.4);
  // The screen has now been open for 0.02 + 0.05 + 1.4 = 1.47 s: past the end of the animation at
  // 0.5 + 0.83 = 1.33 s, but short of the popup at 3.33 s. The next two seconds lead to 3.47 s,
  // just past it. Changing any of these waits moves the later checks too.
  EXPECT_FALSE(cards[0]->IsWinAnimationPlaying());
  EXPECT_FALSE(Top().As<EventRewardPopUpVc>());
  Settle(2);
  const auto popup = Top().As<EventRewardPopUpVc>();
  ASSERT_TRUE(popup);
  // The confetti run out while the popup is still unclaimed, so their end does not depend on the
  // claim.
  Settle(1);
  EXPECT_FALSE(picture->IsActiveInHierarchy()) << "the confetti have gone";
  popup->Claim();
  Settle(1);
  EXPECT_EQ(screen.ShownCard(), 1);
  EXPECT_EQ(Counter(*Cards(screen)[1]), "0/9");
  // The first card took p01 to p09, so the second begins at p10.
  EXPECT_EQ(screen.SelectedLevelView()->Level().LevelId, "p10");
  EXPECT_TRUE(screen.IsSubscribed());
}

// All 27 levels are three cards of nine. With none left to play, the button stops leading back to
// a playable card and steps through the row instead.
TEST_F(PostcardScreenTest, OnceEveryStageIsWonPlayLeadsRoundTheRow) {
  StartPostcards();
  CompleteLevels(1, 27);
  Current()->VisitReward();
  PostcardScreenVc& screen = Open();
  // Longer than the 3.33 s of celebration and waiting traced in the test above, so the row is at
  // rest when it is read.
  Settle(5);
  for (const auto& card : Cards(screen)) EXPECT_EQ(card->State(), State::Complete);
  // The cards have indices 0 to 2, so 3 is one past the end and stands for no card left to play.
  // It must not be used as an index into Cards.
  EXPECT_EQ(screen.PlayableCard(), 3);
  EXPECT_EQ(screen.ShownCard(), 2);
  const auto* button = screen.GetNode().Find("content/body/play")->GetComponent<PostcardPlayButton>().Get();
  EXPECT_EQ(button->CurrentState(), PostcardPlayButton::State::GoNext);
  screen.OnPlayButtonClick();
  Settle(0.5);
  EXPECT_EQ(screen.ShownCard(), 0) << "from the last card to the first";
}

TEST_F(PostcardScreenTest, ASwipeOfAnyLengthTurnsOneCardAndOnePastEitherEndSnapsBack) {
  StartPostcards();
  PostcardScreenVc& screen = Open();
  Settle(1);
  const engine::Node& viewport = *screen.GetNode().Find("content/body/row/viewport");
  // Each swipe starts from the card where the one before it ended, so the order of the rows
  // matters. From card 0, -40 leads to 1 and -400 to 2, one card despite ten times the length;
  // -200 finds no card 3 and stays. Then 300 leads to 1, 60 to 0, and 200 stays at 0. Negative
  // pixels drag to the left, towards the later cards.
  const struct {
    float pixels;
    std::int32_t shown;
  } swipes[] = {{-40, 1}, {-400, 2}, {-200, 2}, {300, 1}, {60, 0}, {200, 0}};
  for (const auto& swipe : swipes) {
    DragBy(viewport, {swipe.pixels, 0});
    Settle(0.5);
    EXPECT_EQ(screen.ShownCard(), swipe.shown) << swipe.pixels;
    // Neighbouring cards lie one viewport width plus a gap of 10 apart. For a viewport 1000 wide,
    // card 2 is in place when the pages stand at -2020.
    EXPECT_NEAR(screen.GetNode().Find("content/body/row/viewport/pages")->AnchoredPosition().x,
                -static_cast<float>(swipe.shown) * (viewport.Size().x + 10), 0.5f)
        << "on a card, not between two";
  }

  // A tap on a piece of the card shown selects it.
  Tap(Cards(screen)[0]->LevelViews()[2]->GetNode());
  EXPECT_EQ(screen.SelectedLevelView()->Level().LevelId, "p03");
}

// The bubble has three things to follow: the selected piece, whether that piece was tapped again,
// and whether its card is the one shown. The steps below change one of them at a time, and each
// waits a second so that the fade has ended before alpha is compared with exactly 0 or 1.
TEST_F(PostcardScreenTest, ASelectedPieceShowsItsBoardInABubbleThatPlaysItWhenTapped) {
  StartPostcards();
  EXPECT_TRUE(Current()->IsLevelPreview());
  PostcardScreenVc& screen = Open();
  ASSERT_TRUE(screen.IsPreview());
  LiveOpsLevelPreviewController& bubble = *screen.PreviewController();
  const auto& card = *Cards(screen)[0];
  // Looks the sprite up anew on every call, since the picture changes with the selected level.
  const auto picture = [&bubble] {
    return bubble.GetNode().Find("body/picture")->GetComponent<engine::Image>()->GetSprite();
  };
  const auto alpha = [&bubble] { return bubble.GetNode().GetComponent<engine::CanvasGroup>()->Alpha(); };

  // It comes in over the piece to play, with that level's picture from the pack.
  Settle(1);
  ASSERT_TRUE(bubble.Level());
  EXPECT_EQ(bubble.Level()->LevelId, "p01");
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_FLOAT_EQ(alpha(), 1);
  // As a child of the card, the bubble moves along with it when the row slides.
  EXPECT_EQ(bubble.GetNode().Parent(), &card.GetNode());
  ASSERT_TRUE(picture());
  EXPECT_EQ(picture(), Controller().GetSpriteFromLevelsPack("preview/p01"));

  // A tap on another piece moves it there; on the same piece again it goes, and a third tap brings it back.
  const engine::Node& fifth = card.LevelViews()[4]->GetNode();
  Tap(fifth);
  Settle(1);
  EXPECT_EQ(bubble.Level()->LevelId, "p05");
  EXPECT_EQ(picture(), Controller().GetSpriteFromLevelsPack("preview/p05"));
  EXPECT_FLOAT_EQ(bubble.GetNode().Find("arrow")->WorldPosition().x,
                  card.LevelViews()[4]->LockerRt()->WorldPosition().x);
  EXPECT_GT(bubble.GetNode().WorldPosition().y, fifth.WorldPosition().y) << "above the piece";
  Tap(fifth);
  Settle(1);
  EXPECT_FALSE(bubble.IsShown());
  EXPECT_FLOAT_EQ(alpha(), 0);
  Tap(fifth);
  Settle(1);
  EXPECT_TRUE(bubble.IsShown());

  // It stays with its card: gone while another is shown, back with it.
  screen.CardsViewer()->MoveContentToSlideIndex(1, true, PostcardsViewer::_moveDuration, true, true);
  Settle(1);
  EXPECT_FALSE(bubble.IsShown());
  screen.CardsViewer()->MoveContentToSlideIndex(0, true, PostcardsViewer::_moveDuration, true, true);
  Settle(1);
  EXPECT_TRUE(bubble.IsShown());

  // A tap on the bubble plays its level.
  Tap(*bubble.GetNode().Find("body/picture"));
  // Still p05: hiding the bubble, bringing it back and sliding the row away and back changed
  // whether it is shown, not the level it holds.
  EXPECT_EQ(sender->requestedLevels, std::vector<std::string>{"p05"});
}

// On a tablet the pieces are larger, and the bubble grows with them: about a piece wide on either device.
class PostcardBubbleSize : public PostcardScreenTest, public testing::WithParamInterface<bool> {
 protected:
  /// The screen open on the device of the parameter, its bubble over the first piece.
  PostcardScreenVc& OpenOnDevice() {
    // The device is chosen before the launch, so that everything is laid out for it from the
    // start.
    if (GetParam()) UseTablet();
    StartPostcards();
    PostcardScreenVc& screen = Open();
    Settle(1);
    return screen;
  }
};

// Compares widths in world space, where the scale of every parent is included. For a piece 100
// wide the bubble has to be wider than 80 and narrower than 110.
TEST_P(PostcardBubbleSize, TheBubbleIsAboutAPieceWide) {
  PostcardScreenVc& screen = OpenOnDevice();
  const LiveOpsLevelPreviewController& bubble = *screen.PreviewController();
  ASSERT_TRUE(bubble.IsShown());
  const auto width = [](const engine::Node& node) {
    const auto corners = node.WorldCorners();
    return corners[2].x - corners[1].x;
  };
  const float piece = width(*Cards(screen)[0]->LevelViews()[0]->GetNode().Find("level"));
  EXPECT_THAT(width(bubble.GetNode()) / piece, testing::AllOf(testing::Gt(0.8f), testing::Lt(1.1f)));
}

// Over any piece of the top row the bubble rises above the card, and the event's countdown stays in sight.
TEST_P(PostcardBubbleSize, OverAPieceOfTheTopRowTheBubbleLeavesTheCountdownInSight) {
  PostcardScreenVc& screen = OpenOnDevice();
  const LiveOpsLevelPreviewController& bubble = *screen.PreviewController();
  const auto timer = screen.GetNode().GetComponent<LiveOpsBannerTimer>();
  ASSERT_TRUE(timer && timer->RootRt());
  const engine::Node& plate = *timer->RootRt();
  // Takes two opposite corners and sorts them on each axis, so the order of the corners does not
  // matter. The comparisons are strict: spans of 0 to 10 and 10 to 20 touch without overlapping.
  const auto overlap = [](const engine::Node& a, const engine::Node& b) {
    const auto p = a.WorldCorners();
    const auto q = b.WorldCorners();
    const auto [pMin, pMax] = std::minmax({p[0].x, p[2].x});
    const auto [qMin, qMax] = std::minmax({q[0].x, q[2].x});
    const auto [pLow, pHigh] = std::minmax({p[0].y, p[2].y});
    const auto [qLow, qHigh] = std::minmax({q[0].y, q[2].y});
    return pMin < qMax && qMin < pMax && pLow < qHigh && qLow < pHigh;
  };
  for (int piece = 0; piece < 3; ++piece) {
    SCOPED_TRACE(piece);
    // The first piece is already selected when the screen opens, and a tap on a selected piece
    // hides its bubble, so tapping starts with the second.
    if (piece > 0) Tap(Cards(screen)[0]->LevelViews()[piece]->GetNode());
    Settle(1);
    ASSERT_TRUE(bubble.IsShown());
    EXPECT_FALSE(overlap(bubble.GetNode(), plate));
  }
}

// Bool yields false and then true, so every test of the suite runs once as Phone and once as
// Tablet.
INSTANTIATE_TEST_SUITE_P(, PostcardBubbleSize, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

// The first page of the postcards' tutorial: its hand taps the middle piece, and through its whole loop it stays on the
// card that the picture draws (92 by 72 of its 120 by 120), on either device and mirrored for Arabic.
class PostcardTutorialHand : public PostcardScreenTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

// Repeats the steps of StartPostcards without its last one, because completing the tutorial would
// leave no hand to look at. Device and language are both set before the launch.
TEST_P(PostcardTutorialHand, StaysOnThePicturesCard) {
  const auto [isTablet, isArabic] = GetParam();
  if (isTablet) UseTablet();
  if (isArabic) LiveOpsLocalization::SetCurrentLanguage("ar");
  Launch();
  Settle();
  Controller().SetEventFinished(Current()->Id());
  Controller().UpdateState(true);
  Settle();
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  Settle(1);
  const engine::Node& picture = FindNode("tut_postcard_1/picture");
  const engine::Node& hand = *picture.Find("hand");
  const engine::Rect area = engine::WorldBoundsOf(picture);
  // Half of what the card leaves free on each axis: (120 - 92) / 2 = 14 and (120 - 72) / 2 = 24. A
  // picture drawn 240 wide gets a margin of 28 and a card 184 wide.
  const engine::Vec2 margin{area.width * 14 / 120, area.height * 24 / 120};
  const engine::Rect card{area.x + margin.x, area.y + margin.y, area.width - 2 * margin.x, area.height - 2 * margin.y};
  int shown = 0;
  // 200 frames at 60 a second follow the hand for about 3.3 s.
  for (int frame = 0; frame < 200; ++frame) {
    Settle(1.0 / 60);
    // A hand that has all but faded out may be anywhere, so such frames are not checked. They are
    // not counted either, and the count after the loop keeps the test from passing with a hand
    // that hardly appears.
    if (hand.GetComponent<engine::Image>()->GetColor().a < 0.05f) continue;
    ++shown;
    const engine::Rect box = engine::WorldBoundsOf(hand);
    EXPECT_GE(box.x, card.x - 0.5f) << frame;
    EXPECT_LE(box.x + box.width, card.x + card.width + 0.5f) << frame;
    EXPECT_GE(box.y, card.y - 0.5f) << frame;
    EXPECT_LE(box.y + box.height, card.y + card.height + 0.5f) << frame;
  }
  EXPECT_GT(shown, 100) << "the hand shows through most of its loop";
}

// Combine makes four runs; the first flag is the tablet and the second Arabic, so (true, false) is
// named TabletEnglish.
INSTANTIATE_TEST_SUITE_P(, PostcardTutorialHand, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Tablet" : "Phone") +
                                  (std::get<1>(info.param) ? "Arabic" : "English");
                         });

}  // namespace
}  // namespace tessaly::test
