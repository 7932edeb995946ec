/*
 * Opens, finds and closes the tournament windows on whatever windows manager the host has at the
 * moment of the call. Apart from the orientation lock, the calls go through `Manager()`, which
 * also keeps the installed bundle's screens registered there before a window is asked for.
 * Openings that take tournament settings overwrite their `Services` with the module's own, so
 * callers need not fill it in. Without a manager a call does nothing and returns false, null or an
 * empty string where it returns a value.
 */
#include "tournaments/ui/tournaments_windows.h"

#include "engine/device/device.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"
#include "tournaments/ui/popups/finish_pop_ups.h"
#include "tournaments/ui/popups/tournaments_finished_with_awards.h"
#include "tournaments/ui/popups/tournaments_tutorial_pop_up.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/transitions/modal_window_transition.h"
#include "ui/transitions/swipe_transitions.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::tournaments {

namespace {
/// The modal's slide up on a phone, as long as its swipe back down.
constexpr float kSlideSeconds = 0.4f;
}  // namespace

// Fetched anew on each call and not kept by callers, as the host may change it between calls. It
// is const for the sake of the queries, yet it may register screens, which is why the two
// registration fields are mutable.
base::Ref<ui::IWindowsManager> TournamentsWindows::Manager() const {
  const auto& adapter = _root.Data().UiAdapter;
  base::Ref<ui::IWindowsManager> manager = adapter ? adapter->GetWindowsManager() : nullptr;
  // A disabled module still gets the manager, so its open windows can be queried and closed, but
  // no screens are registered.
  if (!manager || !_root.IsEnabled()) return manager;
  auto* loader = dynamic_cast<TournamentsResourceLoader*>(&_root.EventController().ResourcesLoader());
  const TournamentsBundleData* bundle = loader ? loader->BundleData.CurrentBundleData() : nullptr;
  // Null while no bundle is current or the loader is of another type; the registration from before
  // then stays as it is.
  const base::Ref<ui::UiSceneSettingsBase> screens =
      bundle ? base::Ref<ui::UiSceneSettingsBase>(bundle->UiScreenSettings.Get()) : nullptr;
  // A new scene brings a new manager, and a new bundle new screens: either is registered again.
  if (screens && (_registeredIn.Get() != manager.Get() || _registered.Get() != screens.Get())) {
    // Only a change of bundle within the same manager removes the former screens. For example,
    // manager A with screens 1 adds 1; a new bundle removes 1 and adds 2; a move to manager B adds
    // 2 there and leaves A alone.
    if (_registeredIn.Get() == manager.Get() && _registered) manager->RemoveSceneSettings(_registered);
    manager->AddUiSceneSettings(screens);
    // Both halves of the pair are recorded together, since the test above compares both; with one
    // left stale, the next call would register the same screens again.
    _registeredIn = manager;
    _registered = screens;
  }
  return manager;
}

std::string TournamentsWindows::TopScreenId() const {
  const auto manager = Manager();
  const ui::WindowRef top = manager ? manager->GetTop() : ui::WindowRef();
  return top ? top->ScreenId() : std::string();
}

bool TournamentsWindows::IsLeaderboardsOpen() const {
  const auto manager = Manager();
  return manager && (manager->IsOpened<TournamentsLeaderboardsScreenController>() ||
                     manager->IsOpened<TournamentsLeaderboardsModalScreenController>());
}

// Returns the leaderboards already on top without going back, otherwise goes back to the open
// ones. The full screen is tried before the modal, and the result is null when the window reached
// is no leaderboards view.
ILeaderboardsView* TournamentsWindows::BackToLeaderboards() {
  const auto manager = Manager();
  if (!manager) return nullptr;
  if (auto* top = dynamic_cast<ILeaderboardsView*>(manager->GetTop().Get())) return top;
  const ui::WindowRef open =
      manager->IsOpened<TournamentsLeaderboardsScreenController>()
          ? ui::WindowRef(manager->BackToSelectWindow<TournamentsLeaderboardsScreenController>())
          : ui::WindowRef(manager->BackToSelectWindow<TournamentsLeaderboardsModalScreenController>());
  return dynamic_cast<ILeaderboardsView*>(open.Get());
}

bool TournamentsWindows::OpenCalibration(TournamentUISettings settings, ui::TransitionPtr transition) {
  settings.Services = _services;
  const auto manager = Manager();
  return manager && manager->Open<TournamentsCalibrationScreenController>(std::move(settings), std::move(transition),
                                                                          /*isPopup=*/false);
}

// A given `transition` is used as it is; only a missing one is chosen here. The full screen takes
// a null transition along unchanged, while the modal gets a default that depends on the device.
bool TournamentsWindows::OpenLeaderboards(TournamentUISettings settings, bool modal, ui::TransitionPtr transition) {
  settings.Services = _services;
  const auto manager = Manager();
  if (!manager) return false;
  if (!modal) {
    return static_cast<bool>(
        manager->Open<TournamentsLeaderboardsScreenController>(std::move(settings), std::move(transition), false));
  }
  // Over the result screen: a pop-up rising on a tablet, a window of its own sliding up on a phone.
  const bool isTablet = manager->IsTablet();
  // Tablet and phone differ in two ways: the default transition here and the pop-up flag below. A
  // caller's own transition on a tablet replaces the first but still opens a pop-up.
  if (!transition && isTablet)
    transition = std::make_shared<ui::ModalWindowTransition>(ui::ZorTransitionType::Forward, ui::ModalOpenType::New);
  if (!transition)
    transition = std::make_shared<ui::WindowSwipeTransitionForward>(ui::ZSwipeAnimationType::Down, kSlideSeconds);
  return static_cast<bool>(manager->Open<TournamentsLeaderboardsModalScreenController>(
      std::move(settings), std::move(transition), /*isPopup=*/isTablet));
}

// Without a manager no loading screen opens and `onClosed` is not called from here, so a caller
// must not count on it to continue.
void TournamentsWindows::OpenLoading(base::Action onClosed) {
  if (const auto manager = Manager()) manager->Open<ui::LoadingScreen>(std::move(onClosed), /*isPopup=*/true);
}

void TournamentsWindows::CloseLoading() {
  if (const auto manager = Manager()) ui::LoadingScreen::Close(*manager);
}

void TournamentsWindows::OpenFinishPopUp(FinishPopUpKind kind, const TournamentAwardPopUpSettings& asked) {
  const auto manager = Manager();
  if (!manager) return;
  // Copied because the caller's settings are const and `Services` has to be set.
  TournamentAwardPopUpSettings settings = asked;
  settings.Services = _services;
  // The same object seen as its base type, because the two pop-ups without an award are opened
  // with plain `TournamentUISettings`. It refers to the local copy, so it has the services too.
  const TournamentUISettings& plain = settings;
  switch (kind) {
    case FinishPopUpKind::WithAward:
      manager->Open<TournamentsFinishedWithAward>(settings, /*isPopup=*/true);
      return;
    case FinishPopUpKind::NextTime:
      manager->Open<TournamentsNextTimePopUpVc>(plain, /*isPopup=*/true);
      return;
    case FinishPopUpKind::CalibrationFinished:
      manager->Open<TournamentsCalibrationFinishedPopUpVc>(plain, /*isPopup=*/true);
      return;
    case FinishPopUpKind::WithAwards:
      // Several medals come with their pages, through `OpenAwardsPopUp`.
      return;
  }
}

void TournamentsWindows::OpenAwardsPopUp(TournamentAwardsPopUpSettings settings) {
  settings.Services = _services;
  if (const auto manager = Manager())
    manager->Open<TournamentsFinishedWithAwards>(std::move(settings), /*isPopup=*/true);
}

void TournamentsWindows::OpenTutorial(TournamentWithStepsSettings settings) {
  settings.Services = _services;
  if (const auto manager = Manager()) manager->Open<TournamentsTutorialPopUpVc>(std::move(settings), /*isPopup=*/true);
}

void TournamentsWindows::OpenMessage(ui::ZorPopupData data) {
  if (const auto manager = Manager()) manager->Open<ui::ZorPopupController>(std::move(data), /*isPopup=*/true);
}

void TournamentsWindows::Back() {
  if (const auto manager = Manager()) manager->Back();
}

// Locking holds the orientation the device has at this moment, so a device in landscape stays in
// landscape; unlocking passes no orientation.
void TournamentsWindows::LockOrientation(bool locked) {
  engine::Device::SetOrientationLock(locked ? std::optional(engine::Device::Orientation()) : std::nullopt);
}

}  // namespace tessaly::tournaments
