/*
 * Runs requests for a reward through direct ads, the offer popup and the popup for missing ads,
 * and checks the exact sequence of states that the caller receives. Tests adjust the settings row,
 * the ads and the network first, then start with Request or Offer and act as the player. ExpectEnd
 * closes most of them: it waits for FinallyDone and compares the states and the single status
 * event. Aborted and unknown requests never reach that state, so their tests compare the states
 * directly.
 */
#include "engine/assets/resources.h"
#include "engine/text/label.h"
#include "platform/ads/ads_manager.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/popup/rewarded_popup_vc.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/prompts/rewarded_test.h"

namespace tessaly::prompts {
namespace {

using enum RewardedState;
using test::FindNode;
using test::IsShown;
using test::PressBack;
using test::Tap;
using States = std::vector<RewardedState>;

class RewardedFlowTest : public test::RewardedTest {
 public:
  void Offer() {
    // The flag stays set in the row, so a later plain Request in the same test would open the
    // popup as well unless it is cleared.
    row.ShowPopup = true;
    Request();
  }
  void SkipAd() {
    // The back key is pressed only once the ad is on screen; pressed earlier, it would go to
    // whatever is open beneath. Leaving the ad early gives ClosedAd without CompletedAd.
    RunUntil([] { return IsShown("rewarded"); });
    RunFrames(5);
    PressBack();
    RunFrames(5);
  }
  /// Waits for the end, and then long enough for any stray countdown to report.
  void ExpectEnd(const States& expected, std::string_view status) {
    RunUntil([this] { return !states.empty() && states.back() == FinallyDone; });
    RunSeconds(8);
    EXPECT_EQ(states, expected);
    EXPECT_FALSE(IsShown("rewarded_popup"));
    const auto events = test::AnalyticsEvents("rewarded_popup_status");
    // A request sends one status event however many ads it tries; a retry shows in the attempt
    // number instead. In the expected texts, state 0 goes with no reward, 1 with an ordinary one
    // and 2 with the special button.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["type"] + " state " + events[0]["state"] + " attempt " + events[0]["attempt"], status);
  }
};

TEST_F(RewardedFlowTest, UnknownKeyIsAnErrorAlone) {
  manager->GetReward("gold", Recorder());
  EXPECT_EQ(states, States{Error});
  // The cast is to a reference, so data of another type throws and fails the test instead of
  // giving a null pointer.
  EXPECT_EQ(dynamic_cast<core::MessageFallbackData&>(*failure).Message,
            "[Rewarded] reward key \"gold\" not exist in settings");
  EXPECT_TRUE(test::AnalyticsEvents("rewarded_popup_status").empty());
}

TEST_F(RewardedFlowTest, SecondManagerIsRefused) {
  // The fixture's manager is already in place, so initialising another one must throw.
  EXPECT_THROW(std::make_shared<RewardedManager>()->Init({}, nullptr), base::ArgumentError);
}

TEST_F(RewardedFlowTest, DirectAdWatched) {
  Request(3);
  ExpectEnd({ShownAd, CompletedAd, ClosedAd, FinallyDone}, "no_popup state 1 attempt 1");
  EXPECT_EQ(grantedCount, 3);
  EXPECT_EQ(grant, RewardedAdditionalData{});
}

TEST_F(RewardedFlowTest, DirectAdSkipped) {
  Request();
  SkipAd();
  ExpectEnd({ShownAd, ClosedAd, FinallyDone}, "no_popup state 0 attempt 1");
}

TEST_F(RewardedFlowTest, DirectFreeKeyNeverReachesTheAds) {
  // Subscribed before the request, so that any ad state at all fails the test.
  Service<platform::IAdsManager>().RewardedStateChanged.Subscribe([](platform::AdState) { ADD_FAILURE(); });
  manager->SetFreeStatus(row.Key, true);
  // A negative count is not granted as it stands: the row's own CountRewards takes its place.
  Request(-2);
  ExpectEnd({CompletedAd, ClosedAd, FinallyDone}, "no_popup state 1 attempt 1");
  EXPECT_EQ(grantedCount, row.CountRewards);
  EXPECT_TRUE(grant.IsFreeKey);
}

TEST_F(RewardedFlowTest, DirectWithoutAdIsFreeAfterOneTry) {
  row.FreeAfter = 1;
  SetAdsReady(false);
  Request();
  // Nothing is closed here, as neither an ad nor a popup was opened, so CompletedAd leads straight
  // to FinallyDone.
  ExpectEnd({CompletedAd, FinallyDone}, "no_popup state 1 attempt 1");
  EXPECT_EQ(grant, (RewardedAdditionalData{.IsFreeAfter = true}));
}

TEST_F(RewardedFlowTest, DirectWithoutAdOpensThePopupWhichGrantsAfterItsWait) {
  SetAdsReady(false);
  // ShowPopup is not set; the missing ad alone opens the popup. Nobody touches it, and the reward
  // comes when its wait is over.
  Request();
  ExpectEnd({PopupShown, CompletedAd, ClosedPopup, FinallyDone}, "no_ads state 1 attempt 1");
  EXPECT_TRUE(grant.IsFreeAfter);
  EXPECT_EQ(test::AnalyticsEvents("rewarded_popup_open").at(0).json,
            R"({"reason":"no_ads","placement":"game_hint","is_ready":0,"type":"no_ads"})");
}

TEST_F(RewardedFlowTest, OfferWatched) {
  int clicks = 0;
  manager->SoundRequested.Subscribe([&](SoundPlacement) { ++clicks; });
  Offer();
  Tap(FindNode("ad_button"));
  ExpectEnd({PopupShown, ShownAd, CompletedAd, ClosedAd, ClosedPopup, FinallyDone}, "icon_based state 1 attempt 1");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(test::AnalyticsEvents("rewarded_popup_action").at(0).json,
            R"({"action":"action","attempt":1,"reason":"success","placement":"game_hint","is_ready":1,)"
            R"("type":"icon_based"})");
}

TEST_F(RewardedFlowTest, OfferStaysForAnotherTryAfterASkippedAd) {
  Offer();
  Tap(FindNode("ad_button"));
  SkipAd();
  // The popup is still the first one, as PopupShown appears once, and the second ad raises the
  // attempt to 2.
  Tap(FindNode("ad_button"));
  ExpectEnd({PopupShown, ShownAd, ClosedAd, ShownAd, CompletedAd, ClosedAd, ClosedPopup, FinallyDone},
            "icon_based state 1 attempt 2");
}

TEST_F(RewardedFlowTest, NoAdsPopupTakesAnAdThatArrivesAndClosesWhenItIsSkipped) {
  SetAdsReady(false);
  Request();
  // The ad starts without a tap as soon as it is ready. Unlike an offer, this popup closes after a
  // skipped ad and gives no second try.
  SetAdsReady(true);
  SkipAd();
  ExpectEnd({PopupShown, ShownAd, ClosedAd, ClosedPopup, FinallyDone}, "no_ads state 0 attempt 1");
}

TEST_F(RewardedFlowTest, OfferOfAFreeKeyWorksOffline) {
  manager->SetFreeStatus(row.Key, true);
  SetOnline(false);
  Offer();
  // A free key needs no ad, so the button does without its video sign and works offline.
  EXPECT_FALSE(IsShown("ad_button/video"));
  Tap(FindNode("ad_button"));
  ExpectEnd({PopupShown, CompletedAd, ClosedAd, ClosedPopup, FinallyDone}, "icon_based state 1 attempt 1");
  EXPECT_TRUE(grant.IsFreeKey);
}

TEST_F(RewardedFlowTest, SpecialButtonGrantsItsOwnCount) {
  row.SpecialButton = engine::Resources::Load<RewardedSpecialButtonBase>("prompts/rewarded/buttons/special_button");
  row.SpecialPrice = 20;
  row.SpecialCountReward = 5;
  Offer();
  EXPECT_EQ(test::FindComponent<engine::Label>("special_button/text").Text(), "Price: 20 for 5");
  Tap(FindNode("special_button"));
  // Attempt 0, since the special button grants its reward without an ad being tried.
  ExpectEnd({PopupShown, CompletedAd, ClosedAd, ClosedPopup, FinallyDone}, "icon_based state 2 attempt 0");
  EXPECT_EQ(grantedCount, 5);
}

TEST_F(RewardedFlowTest, OfferIsCancelledByItsButtonAndNotByTheBackground) {
  Offer();
  // This point lies on the background. It must neither close the popup nor count as an action,
  // which the single action event at the end confirms.
  Tap({20, 20});
  RunSeconds(1);
  Tap(FindNode("cancel_button"));
  ExpectEnd({PopupShown, ClosedPopup, FinallyDone}, "icon_based state 0 attempt 0");
  EXPECT_EQ(test::AnalyticsEvents("rewarded_popup_action").size(), 1u);
}

TEST_F(RewardedFlowTest, CrossRunsBothActions) {
  row.IsBottomPopup = true;
  Offer();
  Tap(FindNode("cross"));
  ExpectEnd({PopupShown, ClosedPopup, FinallyDone}, "icon_based state 0 attempt 0");
  // The cross closes the popup and also runs the click action that the fixture counts.
  EXPECT_EQ(crossClicks, 1);
}

TEST_F(RewardedFlowTest, BackKeyInTheLastMomentOfTheCountdownGrantsNothing) {
  SetAdsReady(false);
  Request();
  // Stops just short of the end of the countdown. The eight further seconds in ExpectEnd would
  // reveal a countdown that went on after the back key and still granted the reward.
  RunSeconds(6.45);
  PressBack();
  ExpectEnd({PopupShown, ClosedPopup, FinallyDone}, "no_ads state 0 attempt 1");
}

TEST_F(RewardedFlowTest, AcceptedOfferIgnoresInputUntilTheAdHasEnded) {
  using platform::AdState;
  // A plug-in that takes its time to show the advertisement, and so leaves the popup uncovered.
  const auto shows = test::ReplaceNativeMethod("com.zorvane.ads.engine.AdsPlugin", "ShowRewarded", true);
  // Closing by a background tap is allowed here, so the tap below would end the offer if input
  // were still taken.
  row.CloseByBackgroundClick = true;
  Offer();
  Tap(FindNode("ad_button"));
  Tap(FindNode("ad_button"));
  Tap(FindNode("cancel_button"));
  Tap({20, 20});
  PressBack();
  RunSeconds(1);
  // Two taps on the ad button led to one call of the plug-in.
  EXPECT_EQ(shows->size(), 1u);

  // The replaced plug-in method reports nothing by itself, so the test raises the ad's states in
  // their natural order.
  for (const AdState state : {AdState::shown, AdState::completed, AdState::closed}) {
    Service<platform::IAdsManager>().RewardedStateChanged.Raise(state);
  }
  ExpectEnd({PopupShown, ShownAd, CompletedAd, ClosedAd, ClosedPopup, FinallyDone}, "icon_based state 1 attempt 1");
}

TEST_F(RewardedFlowTest, NothingIsReportedAfterAnAbort) {
  Offer();
  Tap(FindNode("ad_button"));
  RunSeconds(1);
  manager->Abort();
  RunSeconds(5);
  EXPECT_EQ(states, (States{PopupShown, ShownAd}));
  EXPECT_FALSE(IsShown("rewarded_popup"));
}

TEST_F(RewardedFlowTest, AbortedPopupDoesNotEndTheNextRequest) {
  Offer();
  manager->Abort();
  // Removes what the aborted offer reported, so that only the second request is compared.
  // ExpectEnd also shows that the aborted one sent no status event.
  states.clear();
  row.ShowPopup = false;
  Request();
  ExpectEnd({ShownAd, CompletedAd, ClosedAd, FinallyDone}, "no_popup state 1 attempt 1");
}

TEST_F(RewardedFlowTest, PopupServesTheNextRequestWhileItIsStillComingOrGoing) {
  row.ShowPopup = true;
  manager->SetSettings(engine::CreateAsset<RewardedManagerSettings>(std::vector{row}));
  // The first request has no listener, so its popup leaves no trace in the states. The two
  // PopupShown entries belong to the two recorded requests, each made right after an abort, and
  // the last one alone reaches FinallyDone.
  manager->GetReward(row.Key, nullptr);
  manager->Abort();
  Request();
  manager->Abort();
  Request();
  Tap(FindNode("cancel_button"));
  ExpectEnd({PopupShown, PopupShown, ClosedPopup, FinallyDone}, "icon_based state 0 attempt 0");
}

}  // namespace
}  // namespace tessaly::prompts
