/*
 * Describes the restart question and the disk space message as data for the shared popup
 * controller. Each button is made by one helper that puts the feedback before its own action, so
 * every press is reported and heard.
 */
#include "game_screen/popups/zor_popups.h"

#include "game_screen/popups/popup_feedback.h"
#include "game_screen/texts/tessaly_localization_keys.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::game_screen {
namespace {

/// Above the lifted parts of any window beneath.
constexpr int kSortingOrder = 100;

// The id and action are kept as bare pointers until the press, so they must be constants that
// outlive the popup. An empty action leaves just the feedback.
ui::ZorPopupButtonData Button(const char* textKey, const char* screenId, const char* action, base::Action then) {
  return {textKey, [screenId, action, then = std::move(then)] {
            ReportPopupButton(screenId, action);
            if (then) then();
          }};
}

base::Action GoBack(const base::Ref<ui::IWindowsManager>& windowsManager) {
  return [windowsManager] {
    // Tested at the press and not when the popup is built, as the manager may be gone by then.
    if (windowsManager) windowsManager->Back();
  };
}

}  // namespace

AreYouSureZorPopup::AreYouSureZorPopup(ui::IWindowsManager& windowsManager, base::Action onConfirm)
    : _windowsManager(&windowsManager), _onConfirm(std::move(onConfirm)) {}

ui::ZorPopupData AreYouSureZorPopup::GetZorPopupData() const {
  namespace Keys = TessalyLocalizationKeys::RestartAreYouSure;
  // Only "no" goes back from here; "yes" leaves all that follows to _onConfirm.
  return ui::ZorPopupData(Keys::Title, Keys::Description, ScreenId,
                          Button(Keys::No, ScreenId, "no", GoBack(_windowsManager)),
                          Button(Keys::Yes, ScreenId, "yes", _onConfirm), /*overrideSorting=*/true, kSortingOrder);
}

NoDiskSpaceZorPopup::NoDiskSpaceZorPopup(ui::IWindowsManager& windowsManager) : _windowsManager(&windowsManager) {}

ui::ZorPopupData NoDiskSpaceZorPopup::GetZorPopupData() const {
  namespace Keys = TessalyLocalizationKeys::NoDefinitionError;
  // Without a second button, "continue" is the one choice, and it just goes back.
  return ui::ZorPopupData(Keys::Title, Keys::Description, ScreenId,
                          Button(Keys::Continue, ScreenId, "continue", GoBack(_windowsManager)), std::nullopt,
                          /*overrideSorting=*/true, kSortingOrder);
}

}  // namespace tessaly::game_screen
