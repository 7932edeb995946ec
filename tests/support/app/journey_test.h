#pragma once

#include "game_screen/win_screen/win_screen_game_info.h"
#include "support/app/app_test.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {

/// The steps that a player takes from window to window of the whole application. Each taps, and returns when the next
/// window takes input.
class JourneyTest : public AppTest {
 public:
  using AppTest::AppTest;

  void TapAndAwait(std::string_view button, std::string_view screenId,
                   std::source_location where = std::source_location::current());
  void EscapeAndAwait(std::string_view screenId, std::source_location where = std::source_location::current());

  /// From the menu or a result screen, by the first button. Returns when it is the player's turn.
  void StartLevel();
  /// A short word, and the opponent's answer.
  void PlayOneRound();
  void LeaveMatch();

  /// Stores a match whose last move, `kLastWord`, gives that result.
  void StageLastMove(game_screen::WinStatus result);
  /// From the menu or a result screen, through such a match, until the next result screen has opened.
  void FinishLevel(game_screen::WinStatus result);

  /// Other features' banners may come first in the menu's carousel: swipes it, as a player would, until the banner at
  /// `path` is in view, and taps it. Waits first, and after each swipe, for the carousel to stand still.
  void TapCarouselBanner(std::string_view path);
  void TapCarouselBanner(const engine::Node& card);
  /// No banner of the menu's carousel enters or leaves, and the row neither scrolls nor coasts.
  static bool IsCarouselAtRest();

  /// From the menu or a match.
  void OpenSettings() { TapAndAwait(IsShown("game") ? "actions/settings" : "bar/settings", "settings"); }
  void OpenAbout() { TapAndAwait("support/about", "about"); }
  /// No screen has a button for it. Returns before it has appeared.
  void OpenDifficultySheet(const base::Ref<engine::Node>& target);

  static std::string TextOf(std::string_view label);

  static constexpr std::string_view kLastWord = "toy";
};

}  // namespace tessaly::test
