/*
 * Plays the application as a player would, by taps, swipes and words, and waits after most steps
 * for the window that should follow. A whole level is shortened by storing a match that one word
 * ends: StageLastMove prepares it, StartLevel opens it from whichever button is shown, and
 * FinishLevel adds the word and the wait for the result. The carousel steps first let the row come
 * to rest, as a moving banner has no fixed place to tap.
 */
#include "support/app/journey_test.h"

#include <algorithm>
#include <cmath>

#include "banners/scroll/banners_scroll_controller.h"
#include "banners/view/simple_banner_view.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/saving/match_profile_manager.h"
#include "shell/windows/action_sheet/action_sheet_window_controller.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game/match_driver.h"
#include "support/game_screen/match_test.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::test {

using game_screen::WinStatus;

void JourneyTest::TapAndAwait(std::string_view button, std::string_view screenId, std::source_location where) {
  Tap(FindNode(button));
  // The limit repeats the default of `AwaitScreen`; it is spelled out only to reach `where`, which
  // then names the test's own line.
  AwaitScreen(screenId, 10, where);
}

void JourneyTest::EscapeAndAwait(std::string_view screenId, std::source_location where) {
  PressBack();
  AwaitScreen(screenId, 10, where);
}

void JourneyTest::StartLevel() {
  // The order decides when several buttons are shown: a next level goes before a match to
  // continue, and that before a new game.
  for (const char* button : {"buttons/next", "buttons/continue", "buttons/new_game"}) {
    if (!IsShown(button)) continue;
    TapAndAwait(button, "game_screen");
    return WaitForPlayerTurn();
  }
  throw base::InvalidOperationError("No button starts a level:\n" + DescribeScene());
}

void JourneyTest::PlayOneRound() {
  PlayWord(FindWord(Skill::Weak));
}

void JourneyTest::LeaveMatch() {
  TapAndAwait("navigation/back", "main_screen");
}

void JourneyTest::StageLastMove(WinStatus result) {
  constexpr game::PlayerId kPlayer = game::GameConstants::Player1Id;
  constexpr int kFinalScore = 33;
  StoreNewMatch(Levels::kPlain, kPlayer);

  game::MatchProfileData& match = *Service<game::MatchProfileManager>().MatchProfileData();
  match.WinCondition = game::WinCondition::Turns;
  match.ScoreToWin = 1;
  match.Round = 2;
  match.SetScore(kPlayer, kFinalScore - static_cast<int>(kLastWord.size()));
  // "toy" has three letters, so the player stands at 30 and reaches 33 if each letter counts one.
  // The opponent then has 27 for a win, 39 for a loss, and 33 for a draw.
  const int lead = result == WinStatus::Win ? 6 : result == WinStatus::Lose ? -6 : 0;
  match.SetScore(game::GameConstants::Player2Id, kFinalScore - lead);
}

void JourneyTest::FinishLevel(WinStatus result) {
  StageLastMove(result);
  StartLevel();
  PlayWord(kLastWord);
  // The active screen is empty while the top window takes no input. Without the first test the
  // wait would end in that gap, before the result has opened.
  RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
}

bool JourneyTest::IsCarouselAtRest() {
  const auto viewport = TryFindNode("banners/viewport");
  // A menu without a carousel counts as at rest, so that waiting for it ends at once.
  if (!viewport) return true;
  const auto& scroll = viewport->GetComponent<banners::BannersScrollController>();
  if (scroll && (scroll->IsDragging() || scroll->ScrollAnimation().IsPlaying() ||
                 (scroll->ScrollView() && std::abs(scroll->ScrollView()->Velocity().x) > 1))) {
    return false;
  }
  return std::ranges::none_of(viewport->GetComponentsInChildren<banners::SimpleBannerView>(), [](const auto& view) {
    return view->Status() == banners::ViewStatus::Showing || view->Status() == banners::ViewStatus::Hiding;
  });
}

void JourneyTest::TapCarouselBanner(std::string_view path) {
  TapCarouselBanner(FindNode(path));
}

void JourneyTest::TapCarouselBanner(const engine::Node& card) {
  const float width = float(engine::Device::ScreenWidth());
  const auto inView = [&card, width] {
    const float x = ScreenCenter(card).x;
    return x > 0 && x < width;
  };
  // A banner that arrives scrolls the carousel to itself: a player waits for the row to stand still.
  RunUntil(IsCarouselAtRest);
  // Short swipes, each a page, towards the banner: a long one may carry the carousel past it.
  for (int swipe = 0; swipe < 8 && !inView(); ++swipe) {
    // On a screen 1000 wide, a card centred at 1500 lies to the right and the row is dragged by
    // -250; one at -500 is fetched with +250.
    const float towards = ScreenCenter(card).x > 0 ? -1.0f : 1.0f;
    DragBy(FindNode("banners/viewport"), {towards * 0.25f * width, 0});
    RunSeconds(1);
    RunUntil(IsCarouselAtRest);
  }
  Tap(card);
}

void JourneyTest::OpenDifficultySheet(const base::Ref<engine::Node>& target) {
  // The sheet's catalog is added only while no sheet is found in the scene, so that a second
  // opening does not add it again.
  if (!TryFindNode("action_sheet")) {
    Windows().AddUiSceneSettings(&engine::Resources::Require<ui::UiSceneSettingsBase>("shell/action_sheet/catalog"));
  }
  Windows().Open<shell::ActionSheetWindowController>({target}, /*isPopup=*/true);
}

std::string JourneyTest::TextOf(std::string_view label) {
  return FindComponent<engine::Label>(label).Text();
}

}  // namespace tessaly::test
