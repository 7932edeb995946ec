#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/ui/pop_up_handlers.h"
#include "ui/windows/window_contracts.h"
#include "ui/windows/window_type.h"

namespace tessaly::engine {
class Entity;
}

namespace tessaly::tournaments {

class ITournamentsWindows;
class TournamentsController;
class TournamentsUiDataWrapper;
struct TournamentsResponseData;

/// Decides which tournament window a tap on the banner, the widget or a deep link opens, keeps the one pending
/// pop-up until the host can show it, and gives the banner its view template.
class TournamentsUiController final : public base::Object, public ITournamentsUiController {
 public:
  /// Raised once for the module, when the first banner of any tournament shows.
  base::Event<> OnBannerHasBeenShown;

  /// `root` must outlive it. `isOnline` reads the device's reachability.
  TournamentsUiController(TournamentsController& root, std::shared_ptr<ITournamentsWindows> windows,
                          std::function<bool()> isOnline);
  ~TournamentsUiController() override;

  // What the lifecycle and the model ask.
  void RequestPopUp(TournamentsPopUpType type) override;
  void ProceedEventFinish(bool force) override;
  bool TryShowPendingPopUp() override;
  void OnBannerShown() override;

  /// A current tournament that is not silent, with its screens' bundle loaded.
  bool CanShowUi() const;
  /// The current tournament has ended with a result that its end pop-up would show now: what the banner's ended look
  /// says, while a tap on it, or the host's next turn for pop-ups, opens that pop-up.
  bool HasResultsToShow() const;
  bool IsTutorialPopUpShown() const;
  bool IsBannerShown() const;
  bool IsOnTournamentsScreen() const { return _onTournamentsScreen; }
  bool HasPendingPopUp() const { return _isPopUpPending; }
  ITournamentsWindows& Windows() const { return *_windows; }

  /// A later request replaces the type of an earlier one.
  void RequestShowPopUp(PopUpType type);
  bool ShowPopUp_Internal(PopUpType type);
  void ShowFinishPopUp();

  /// False when nothing could open for the current tournament.
  bool OpenCurrentTournamentInfoScreen(std::function<void(const std::string& name)> onOpened, std::string from,
                                       bool sendRequest, ui::TransitionPtr transition = nullptr);
  void OnBannerClicked();
  void OnWidgetClicked();
  /// Offered to the host, which passes its own transition.
  void OpenLeaderboardWithClientTransition(ui::TransitionPtr transition);

  void ShowTutorialPopUp();
  /// The tournament screen hid: the next one may open.
  void CloseTournamentsScreen() { _onTournamentsScreen = false; }
  void DisableAutorotation();
  void EnableAutorotation();
  /// The banner view's template of that type (the round or the default view) from the bundle's screens; null unless
  /// `CanShowUi`.
  base::Ref<engine::Entity> GetBannerTemplate(const ui::WindowType& viewType, bool isTablet) const;

 private:
  void OpenActiveTournament(TournamentEvent& tournament, const std::function<void(const std::string&)>& onOpened,
                            const std::string& from, bool sendRequest, ui::TransitionPtr transition);
  void OpenFinishedTournament(TournamentEvent& tournament, const std::string& from);
  void OpenCalibrationScreen(TournamentEvent& tournament, const std::string& from, ui::TransitionPtr transition);
  void OpenLeaderboardsScreen(TournamentEvent& tournament, const std::string& from, bool sendRequest, bool modal,
                              ui::TransitionPtr transition);
  void OpenLoadingScreen(const std::string& from);
  void OnLoadingFailed();
  void OnLoadingResponse(std::shared_ptr<TournamentsResponseData> response);
  void OnLoadingClosed();
  bool IsOnline() const { return !_isOnline || _isOnline(); }

  TournamentsController& _root;
  std::shared_ptr<ITournamentsWindows> _windows;
  std::function<bool()> _isOnline;
  std::shared_ptr<TournamentsUiDataWrapper> _uiData;
  std::map<PopUpType, std::unique_ptr<PopUpTypeHandlerBase>> _handlers;
  /// The handler of `EventEnded`, held by `_handlers`.
  const EventFinishedPopUpHandler* _finishHandler = nullptr;
  bool _onTournamentsScreen = false;
  bool _isPopUpPending = false;
  PopUpType _pendingType = PopUpType::CalibrationPassed;
  // The loading window's wait for a reply.
  std::string _loadingFrom;
  bool _loadingAnswered = false;
  bool _isLoading = false;
};

}  // namespace tessaly::tournaments
