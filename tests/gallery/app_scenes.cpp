#include "gallery/gallery.h"
#include "support/app/journey_test.h"

namespace tessaly::test {

using game_screen::WinStatus;

GALLERY_SCENE(JourneyTest, app_menu) {
  BootToMenu(12);
}

GALLERY_SCENE(JourneyTest, app_menu_continue) {
  BootToMenu(12);
  StartLevel();
  PlayOneRound();
  LeaveMatch();
}

GALLERY_SCENE(JourneyTest, app_match) {
  BootToMenu(12);
  StartLevel();
  PlayOneRound();
  TapWord(FindWord());
  RunSeconds(1);
}

GALLERY_SCENE(JourneyTest, app_result_won) {
  BootToMenu(12);
  FinishLevel(WinStatus::Win);
  RunSeconds(0.2);
}

GALLERY_SCENE(JourneyTest, app_result_lost) {
  BootToMenu(12);
  FinishLevel(WinStatus::Lose);
}

GALLERY_SCENE(JourneyTest, app_result_tied) {
  BootToMenu(12);
  FinishLevel(WinStatus::Tie);
}

GALLERY_SCENE(JourneyTest, app_settings) {
  BootToMenu(12);
  OpenSettings();
}

GALLERY_SCENE(JourneyTest, app_about) {
  BootToMenu(12);
  OpenSettings();
  OpenAbout();
}

}  // namespace tessaly::test
