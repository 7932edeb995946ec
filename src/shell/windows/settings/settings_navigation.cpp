/*
 * Pairs each move between windows with its transition. Two helpers ask the windows manager for the
 * device on each call and build a modal transition for a tablet or a slide for a phone, so a move
 * and its return must use the same helper to mirror each other.
 */
#include "shell/windows/settings/settings_navigation.h"

#include "awards/window/awards_screen_vc.h"
#include "shell/windows/about/about_window_controller.h"
#include "shell/windows/settings/settings_window_controller.h"
#include "ui/transitions/modal_window_transition.h"

namespace tessaly::shell::SettingsNavigation {
namespace {

using enum ui::ZorTransitionDirection;
using enum ui::ZorTransitionType;

ui::TransitionPtr Vertical(const ui::IWindowsManager& windows, ui::ZorTransitionType type) {
  if (windows.IsTablet()) return std::make_shared<ui::ModalWindowTransition>(type, ui::ModalOpenType::New);
  // On a phone the window rises from the bottom when opened and drops back down when closed.
  return std::make_shared<ui::ZorTransition>(type, type == Forward ? DownToUp : UpToDown);
}

ui::TransitionPtr Sideways(const ui::IWindowsManager& windows, ui::ZorTransitionType type) {
  if (windows.IsTablet()) return std::make_shared<ui::ModalWindowTransition>(type, ui::ModalOpenType::Change);
  return std::make_shared<ui::ZorTransitionWithFading>(type, type == Forward ? FromRightToLeft : FromLeftToRight);
}

}  // namespace

void OpenSettings(ui::IWindowsManager& windows, std::string source) {
  windows.Open<SettingsWindowController>({std::move(source)}, Vertical(windows, Forward),
                                         /*isPopup=*/windows.IsTablet());
}

void OpenAwards(ui::IWindowsManager& windows) {
  // The awards take their closing transition along in their data, so it is chosen here, at
  // opening.
  windows.Open<awards::AwardsScreenVc>(awards::AwardsScreenData(false, Vertical(windows, Back)),
                                       Vertical(windows, Forward), /*isPopup=*/windows.IsTablet());
}

void OpenAbout(ui::IWindowsManager& windows) {
  // Unlike the settings, this is no popup even on a tablet.
  windows.Open<AboutWindowController>(Sideways(windows, Forward), /*isPopup=*/false);
}

void BackToSettings(ui::IWindowsManager& windows) {
  windows.Back(Sideways(windows, Back));
}

void Close(ui::IWindowsManager& windows, int depth) {
  windows.Back(depth, Vertical(windows, Back));
}

}  // namespace tessaly::shell::SettingsNavigation
