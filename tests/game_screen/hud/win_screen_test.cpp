/*
 * Tries the parts of the win screen one at a time: score ribbons, scroll edges, confetti, rays,
 * menu buttons and the badge. Each test shows the same showcase scene, takes one component from it
 * and calls its methods directly, with no match behind it. Several tests feed one component a
 * series of values, so they also check that nothing from the previous value is left visible.
 */
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/image.h"
#include "engine/effects/particle_system.h"
#include "engine/layout/fitters.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/menu/main_menu_buttons.h"
#include "game_screen/menu/navigation_button_badge.h"
#include "game_screen/win_screen/win_result_view.h"
#include "game_screen/win_screen/win_screen_gradients.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "game_screen/win_screen/win_screen_rays.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/hud_test.h"

namespace tessaly::game_screen {
namespace {

using namespace test;
using WinScreenParts = HudTest;

constexpr const char* kScreen = "showcase/game_screen/win_screen";

float AlphaAt(std::string_view path) {
  return FindComponent<engine::Image>(path).GetColor().a;
}

TEST_F(WinScreenParts, TheRibbonGoesToTheWinnerWhoNeedNotLeadOnPoints) {
  auto& view = Show<WinResultView>(kScreen);
  // The last two cases part the ribbon from the first: with 33 to 27 the player wins, but the same
  // score goes to the opponent when the player did not make the last move. A tie hides both
  // ribbons, including the one left by the case before.
  const struct {
    WinScreenGameInfo info;
    bool isPlayers;
    bool isOpponents;
  } cases[] = {
      {{33, 27, 1}, true, false},
      {{12, 12, 1}, false, false},
      {{5, 27, 1}, false, true},
      {{33, 27, 1, /*isPlayerLastMove=*/false}, false, true},
  };
  for (const auto& [info, isPlayers, isOpponents] : cases) {
    view.UpdateScores(info.Player1Score, info.Player2Score, info.WinStatus);
    EXPECT_EQ(TextAt("player/score"), std::to_string(info.Player1Score));
    EXPECT_EQ(TextAt("opponent/score"), std::to_string(info.Player2Score));
    EXPECT_EQ(IsShown("player/ribbon"), isPlayers);
    EXPECT_EQ(IsShown("opponent/ribbon"), isOpponents);
  }
}

TEST_F(WinScreenParts, AnEdgeFadesInWithWhatIsHiddenBehindIt) {
  auto& gradients = Show<WinScreenGradients>(kScreen);
  auto& scroll = FindComponent<engine::ScrollView>("scroll");
  gradients.CalculateScrollGradientsAlpha(scroll);
  EXPECT_FALSE(scroll.Scrolls(engine::Axis::Vertical));
  // Alpha values are not negative, so a sum of 0 means that both edges are invisible.
  EXPECT_EQ(AlphaAt("gradients/top") + AlphaAt("gradients/bottom"), 0);

  // The fitter would size the content to its children again, so it is switched off before the
  // height of 1000 is set.
  scroll.Content()->GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
  scroll.Content()->SetSize(engine::Axis::Vertical, 1000);
  // Position 1 is the top, so 0.95 hides a twentieth of the scroll range above. That gives the top
  // edge half its alpha, while the bottom, with far more hidden, is fully opaque.
  scroll.SetNormalizedPosition(engine::Axis::Vertical, 0.95f);
  gradients.CalculateScrollGradientsAlpha(scroll);
  EXPECT_TRUE(scroll.Scrolls(engine::Axis::Vertical));
  EXPECT_NEAR(AlphaAt("gradients/top"), 0.5f, 0.01f);
  EXPECT_EQ(AlphaAt("gradients/bottom"), 1);

  // A mode outside the known values must raise an error and not pass as one of the backgrounds.
  EXPECT_THROW(gradients.SetupBackground(static_cast<game::GameMode>(9)), base::ArgumentOutOfRangeError);
}

TEST_F(WinScreenParts, ConfettiFallsFromTheTopAndCanBePlayedAgain) {
  auto& particles = Show<WinScreenParticles>(kScreen);
  for (int play = 0; play < 2; ++play) {
    particles.PlayParticles();
    RunSeconds(0.5);
    EXPECT_TRUE(FindComponent<engine::ParticleSystem>("paper").IsPlaying());
    // World height is measured from the middle of the screen, so half the height is its top edge.
    EXPECT_NEAR(FindNode("paper").WorldPosition().y, engine::ScreenCamera::kHalfHeight, 0.001f);
    particles.StopAllParticles();
    EXPECT_FALSE(IsShown("paper"));
  }
  // Playing twice must leave a single child, so a second play does not pile up effects beside the
  // first.
  EXPECT_EQ(particles.GetNode().ChildCount(), 1);
}

TEST_F(WinScreenParts, RaysFadeAsTheirTargetMovesAway) {
  auto& rays = Show<WinScreenRays>(kScreen);
  rays.SetParentPosition({0, 2});
  // The order counts. The target at 2.51 comes straight after 2.5 and must keep 0.175, half of the
  // full 0.35, so a step of 0.01 does not visibly change the rays.
  for (const auto& [targetY, alpha] : {std::pair{3.5f, 0.0f}, {2.5f, 0.175f}, {2.51f, 0.175f}, {1.0f, 0.35f}}) {
    rays.CalculateRaysAlphaAndPosition(targetY);
    EXPECT_NEAR(AlphaAt("rays/rays"), alpha, 0.001f) << targetY;
  }
}

TEST_F(WinScreenParts, TheMenuOffersANewGameOrElseContinueAndRestart) {
  auto& buttons = Show<MainMenuButtons>(kScreen);
  std::string pressed;
  // The handlers write to one string, so the final comparison checks which button fired, how often
  // and in what order.
  buttons.Subscribe([&] { pressed += "new "; }, [&] { pressed += "continue "; }, [&] { pressed += "restart "; });

  buttons.UpdateButtons(12, /*isRestart=*/false);
  RunFrames();
  EXPECT_FALSE(IsShown("continue") || IsShown("restart"));
  Tap(FindNode("new_game"));

  buttons.UpdateButtons(12, /*isRestart=*/true);
  RunFrames();
  EXPECT_FALSE(IsShown("new_game"));
  EXPECT_EQ(TextAt("continue/subtitle"), "Level 12");
  Tap(FindNode("continue"));
  Tap(FindNode("restart"));
  buttons.Unsubscribe();
  // Tapped again after unsubscribing, the button must add nothing, so "restart" appears once in
  // the result.
  Tap(FindNode("restart"));
  EXPECT_EQ(pressed, "new continue restart ");
}

TEST_F(WinScreenParts, ABadgeShowsOnlyAPositiveCount) {
  auto& badge = Show<NavigationButtonBadge>(kScreen);
  // Zero and -1 each follow a positive count, so the badge has to hide and drop its old number,
  // not merely start out empty.
  for (const int count : {3, 0, 12, -1}) {
    badge.SetCount(count);
    EXPECT_EQ(IsShown("badge"), count > 0);
    EXPECT_EQ(TextAt("badge/text"), count > 0 ? std::to_string(count) : "");
  }
}

}  // namespace
}  // namespace tessaly::game_screen
