/*
 * Pictures the parts of the win screen and the popups on top of the shared HUD fixture. The popup
 * scenes open a window and let it settle, and the picture taken after the body returns shows the
 * result. Scenes with several states snap the earlier ones themselves.
 */
#include "gallery/gallery.h"
#include "game_screen/menu/main_menu_buttons.h"
#include "game_screen/menu/navigation_button_badge.h"
#include "game_screen/popups/definition_window_view_controller.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "game_screen/win_screen/win_result_view.h"
#include "game_screen/win_screen/win_screen_gradients.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/hud_test.h"

namespace tessaly::game_screen {
namespace {

using namespace test;

GALLERY_SCENE(HudTest, win_screen_parts) {
  Show<WinResultView>("showcase/game_screen/win_screen").UpdateScores(33, 27, WinStatus::Win);
  FindComponent<WinScreenGradients>("gradients").SetupBackground(game::GameMode::Default);
  FindComponent<MainMenuButtons>("buttons").UpdateButtons(12, /*isRestart=*/true);
  FindComponent<NavigationButtonBadge>("badge").SetCount(2);
  FindComponent<WinScreenParticles>("particles").PlayParticles();
  RunSeconds(0.8);
  gallery::Snap("confetti");
  // The strip starts on the moment just snapped, 0.8 s after the particles began, and its 8 frames
  // span 7 × 0.5 = 3.5 s, so the closing picture comes about 4.3 s in.
  gallery::SnapStrip(*this, 8, 0.5);
}

GALLERY_SCENE(HudTest, popup_definition) {
  const std::string verb = "verb\n1. rub with a circular motion\n2. remove by rubbing, as chalk from a blackboard";
  const std::string noun = "noun\n1. the act of rubbing or wiping\n2. a soft, moist cloth for cleaning the hands";
  Windows().Open<DefinitionWindowViewController>({"WIPE", verb, false}, true);
  Settle();
  gallery::Snap("short");
  PressBack();
  RunSeconds(1);
  // The verb entry goes in twice, around the noun, to make a text long enough to scroll; the wheel
  // then moves it before the closing picture.
  Windows().Open<DefinitionWindowViewController>({"MISUNDERSTANDER", verb + "\n\n" + noun + "\n\n" + verb, false},
                                                 true);
  Settle();
  TurnWheel(FindNode("scroll"), -1);
  RunSeconds(0.5);
}

GALLERY_SCENE(HudTest, popup_no_definition) {
  ZorPopupProvider().OpenNoDiskSpacePopup(Windows());
  Settle();
}

GALLERY_SCENE(HudTest, popup_restart) {
  ZorPopupProvider().OpenAreYouSurePopup(Windows(), nullptr);
  Settle();
}

}  // namespace
}  // namespace tessaly::game_screen
