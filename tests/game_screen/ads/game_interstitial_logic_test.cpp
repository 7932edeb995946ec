/*
 * Checks when an advertisement may interrupt a match and how the match is held meanwhile. CanShow
 * decides from the time passed, the moves made, the player's progress and the remote values;
 * TryShowGameInterstitial then locks the match, covers it, shows the advertisement, uncovers and
 * unlocks. The fixture records these steps in `log`, so their order is checked as one string.
 */
#include "game_screen/ads/game_interstitial_logic.h"

#include "game/config/config_validator.h"
#include "game/saving/game_profile_manager.h"
#include "platform/ads/ads_manager.h"
#include "support/game/game_test.h"

namespace tessaly::game_screen {
namespace {

using core::ProjectContext;

class InterstitialPacing : public test::GameTest {
 public:
  // Sets up a player whom no rule but time and moves holds back: the tutorial is done and two
  // levels have been started. The services exist after Launch, so the profile is changed and the
  // logic built after it.
  InterstitialPacing() {
    TurnAdsOn();
    Launch();
    Ads().SetIsInterstitialEnable(true);
    Profile().SetIsDefaultTutorialCompleted(true);
    Profile().SetTotalLevelAttempts(2);
    pacing = std::make_unique<GameInterstitialLogic>(ProjectContext::GetInstance<game::GameProfileManager>(),
                                                     ProjectContext::GetInstance<game::ConfigValidator>(),
                                                     ProjectContext::GetInstance<platform::IAdsManager>());
  }

  static game::GameProfileManager& Profile() { return Service<game::GameProfileManager>(); }
  static platform::IAdsManager& Ads() { return Service<platform::IAdsManager>(); }

  /// The cover stays half drawn until `covered` is called.
  void TryShow() {
    // The cover callback keeps its continuation instead of running it, which lets a test change
    // things while the match is locked and half covered. The uncover callback runs on at once.
    pacing->TryShowGameInterstitial([this] { log += "lock "; }, [this] { log += "unlock"; },
                                    [this](base::Action next) { covered = std::move(next); },
                                    [this](const base::Action& next) {
                                      log += "uncover ";
                                      next();
                                    });
  }

  std::unique_ptr<GameInterstitialLogic> pacing;
  base::Action covered;
  std::string log;
};

TEST_F(InterstitialPacing, SparesTheFirstMinutesMovesAndLevelAndTheEndOfATutorial) {
  // Both limits are met exactly: 229 seconds are too few and 230 enough, and 2 moves are too few
  // and 3 enough.
  Skip(229);
  EXPECT_FALSE(pacing->CanShow(3));
  Skip(1);
  EXPECT_TRUE(pacing->CanShow(3));
  EXPECT_FALSE(pacing->CanShow(2));

  pacing->PlayerCompletedTutorial();
  // Asking uses up the refusal that a finished tutorial leaves behind, so the same question gets
  // another answer the second time.
  EXPECT_FALSE(pacing->CanShow(3));
  EXPECT_TRUE(pacing->CanShow(3));

  Profile().SetTotalLevelAttempts(1);
  EXPECT_FALSE(pacing->CanShow(3));
  Profile().SetTotalLevelAttempts(2);
  Profile().SetIsDefaultTutorialCompleted(false);
  EXPECT_FALSE(pacing->CanShow(3));
}

TEST_F(InterstitialPacing, FollowsRemoteValuesAndReportsSenselessOnes) {
  // With a delay of 0 and one move required, an advertisement is allowed without any time having
  // been skipped.
  SetRemoteConfig(R"({"interstitial_on_progress_start_steps":1,"interstitial_on_progress_delay":0})");
  EXPECT_TRUE(pacing->CanShow(1));

  Skip(230);
  SetRemoteConfig(R"({"interstitial_on_progress_enabled":0})");
  EXPECT_FALSE(pacing->CanShow(3));

  // Each of the three values is out of range, is reported once and gives way to its default, under
  // which 3 moves after 230 seconds are enough.
  SetRemoteConfig(R"({"interstitial_on_progress_enabled":2,"interstitial_on_progress_start_steps":0,
                      "interstitial_on_progress_delay":-5})");
  EXPECT_TRUE(pacing->CanShow(3));
  EXPECT_EQ(Problems().size(), 3u);
}

TEST_F(InterstitialPacing, HoldsTheMatchUntilTheAdvertisementClosesAndThenStartsANewInterval) {
  Skip(230);
  TryShow();
  covered();
  // One second later the advertisement is still open, so the match must still be locked and
  // covered.
  RunSeconds(1);
  EXPECT_EQ(log, "lock ");
  RunUntil([this] { return log == "lock uncover unlock"; });
  // Five moves would be enough, so the refusal comes from the interval that has started again.
  EXPECT_FALSE(pacing->CanShow(5));
}

TEST_F(InterstitialPacing, NeverLeavesTheMatchLockedWithoutAnAdvertisement) {
  TryShow();
  // Advertisements are switched off after the lock but before the cover is complete. The match
  // must still be uncovered and unlocked, without waiting for an advertisement to close.
  Ads().SetIsInterstitialEnable(false);
  covered();
  EXPECT_EQ(log, "lock uncover unlock");

  log.clear();
  TryShow();
  // When they are off from the start, not even the lock is taken.
  EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace tessaly::game_screen
