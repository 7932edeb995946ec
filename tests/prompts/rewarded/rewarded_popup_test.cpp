/*
 * Drives the rewarded popup through its fixture and checks what the player sees: the ad button's
 * state, its countdown, the panel's layout and the dimming around a target. Each test sets the
 * ads, the row or the remote configuration before Request opens the popup, then reads nodes back
 * by path.
 */
#include "engine/canvas/bounds.h"
#include "engine/text/label.h"
#include "prompts/rewarded/buttons/rewarded_ad_button.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/prompts/rewarded_test.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::prompts {
namespace {

using enum RewardedButtonAdState;
using test::FindNode;
using test::IsShown;
using RewardedPopupTest = test::RewardedTest;

RewardedButtonAdState ButtonState() {
  return test::FindComponent<RewardedAdButton>("ad_button").State();
}

std::string TextOf(std::string_view path) {
  return test::FindComponent<engine::Label>(path).Text();
}

/// From the panel's top edge to the node's.
float Depth(std::string_view path) {
  // Rects run upwards from y, so a top edge is y plus height. With the panel's top at 160 and a
  // node's at 100 the depth is 60.
  const engine::Node& panel = FindNode("rewarded_popup/panel");
  const engine::Rect bounds = engine::BoundsIn(panel, FindNode(path));
  return panel.LocalRect().y + panel.Size().y - bounds.y - bounds.height;
}

TEST_F(RewardedPopupTest, CountsDownFromSevenAndNeverGrantsARowThatIsNeverFree) {
  row.FreeAfter = RewardedItem::kNeverFree;
  SetAdsReady(false);
  Request();
  EXPECT_EQ(ButtonState(), loading_no_ad);
  std::string shown;
  // The text is read before each second passes, so the seven reads give 7 down to 1 and the
  // seventh second ends the wait.
  for (int second = 0; second < 7; ++second) {
    shown += TextOf("ad_button/seconds");
    RunSeconds(1);
  }
  EXPECT_EQ(shown, "7654321");
  EXPECT_EQ(ButtonState(), good);
  EXPECT_EQ(TextOf("ad_button/text"), "Try again");

  test::Tap(FindNode("ad_button"));
  EXPECT_EQ(TextOf("ad_button/seconds"), "7");
  RunSeconds(8);
  // A second countdown has run out by now, and states still holds PopupShown alone, so the failed
  // tries granted nothing.
  EXPECT_EQ(states, std::vector{RewardedState::PopupShown});
}

TEST_F(RewardedPopupTest, OfflineButtonRecoversAndTriesByItselfOnlyWhenForced) {
  SetAdsReady(false);
  for (const bool isForced : {false, true}) {
    SetRemoteConfig(isForced ? R"({"immediate_cash_attempt":1})" : "{}");
    SetOnline(false);
    Request();
    RunSeconds(3);
    EXPECT_EQ(ButtonState(), no_wifi);
    EXPECT_TRUE(IsShown("ad_button/offline"));
    EXPECT_EQ(test::AnalyticsEvents("rewarded_popup_open").back()["reason"], "no_internet");

    SetOnline(true);
    RunSeconds(1.1);
    // Back online, the button rests at good until tapped; with the setting at 1 it starts a new
    // try by itself and so reads loading_no_ad.
    EXPECT_EQ(ButtonState(), isForced ? loading_no_ad : good);
    test::PressBack();
    RunSeconds(1);
  }
}

TEST_F(RewardedPopupTest, ButtonWorksAgainAfterAnotherPopupCoveredItsCountdown) {
  SetAdsReady(false);
  Request();
  Windows().Open<ui::ZorPopupController>(ui::ZorPopupData("a", "b", "c", std::nullopt), true);
  Settle();
  Windows().Back();
  Settle();
  EXPECT_EQ(ButtonState(), good);
}

TEST_F(RewardedPopupTest, StacksTitleContentAndButtons) {
  SetAdsReady(false);
  Request();
  EXPECT_EQ(FindNode("rewarded_popup/panel").Size(), engine::Vec2(327, 60 + 134 + 110 + 16));
  // Depths are running sums: 60, then 60 + 134 = 194. The buttons are 60 apart, and the 110 that
  // holds them ends at 304, 16 above the panel's lower edge.
  EXPECT_NEAR(Depth("no_ads"), 60, 0.01);
  EXPECT_NEAR(Depth("ad_button"), 194, 0.01);
  EXPECT_NEAR(Depth("cancel_button"), 254, 0.01);
}

TEST_F(RewardedPopupTest, GraphicOfferShowsAFormattedCountAndNoUnaskedDescription) {
  row.ShowPopup = true;
  row.WithDescription = false;
  Request(1500, "1.5k");
  EXPECT_EQ(TextOf("counter/count"), "1.5k");
  EXPECT_FALSE(IsShown("text_part"));
  EXPECT_EQ(FindNode("composite").Size().y, 24 + 125 + 24);
}

TEST_F(RewardedPopupTest, BottomPopupDimsEverythingButItsTargetAlsoWhenMirrored) {
  Localization().SetLanguage("ar");
  maskTarget = &engine::Node::Create("target", &Windows().GetNode());
  maskTarget->SetAnchoredPosition({60, 150});
  row.ShowPopup = row.IsBottomPopup = true;
  Request();

  const engine::Node& screen = Windows().GetNode();
  const engine::Rect target = engine::BoundsIn(screen, *maskTarget);
  float dimmed = 0;
  for (const char* path : {"background/top", "background/bottom", "opening/left", "opening/right"}) {
    const engine::Rect part = engine::Intersection(engine::BoundsIn(screen, FindNode(path)), screen.LocalRect());
    const engine::Rect overlap = engine::Intersection(part, target);
    EXPECT_NEAR(overlap.width * overlap.height, 0, 1) << path;
    // Parts are clipped to the screen first. None may touch the target, and then a gap would lower
    // the sum while two parts over each other would raise it.
    dimmed += part.width * part.height;
  }
  EXPECT_NEAR(dimmed, screen.Size().x * screen.Size().y - 100 * 100, 1);
}

}  // namespace
}  // namespace tessaly::prompts
