#pragma once

#include "tournaments/tournaments_services.h"
#include "tournaments/ui/banner/tournaments_banner_view.h"
#include "ui/banner/banner_dates.h"
#include "ui/banner/base_banner.h"

namespace tessaly::tournaments {

class TournamentsController;

/// The tournaments banner of the main menu's carousel. It shows the current tournament while it runs, a stub after
/// its end when it was seen running, and nothing otherwise; its view comes from the tournament's bundle. It tells the
/// module whether a banner is on screen, so that an ending tournament keeps its bundle until the banner hid. The host
/// hands it the module's services before it initialises it; without them it stays hidden.
///
///     - TournamentsBanner: {}
class TournamentsBanner final : public ui::BaseBanner<TournamentsBannerView> {
 public:
  bool IsBannerAllowed() const { return _isBannerAllowed; }
  void SetIsBannerAllowed(bool allowed);
  void SetServices(TournamentsServicesPtr services) { _services = std::move(services); }

 protected:
  void OnStateUpdated() override;
  void OnInitialize() override;
  void OnBecomeVisible() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnFocused() override;
  void UpdateBannerState() override;
  void OnDestroy() override;

 private:
  void OnTournamentUpdated();
  void OnUserChanged();
  void Refresh();
  /// Which of its words the ended look shows; needs a view.
  void UpdateResultsWaiting();
  /// The state for the current tournament, whose countdown may fail on its dates.
  void UpdateShownState();
  /// False when no view can be made: no bundle.
  bool EnsureView();
  void DestroyView();
  void OnClick();
  void SetHiddenAndDestroyView();
  engine::Routine RefreshNextFrame();

  TournamentsServicesPtr _services;
  TournamentsController* _controller = nullptr;
  bool _isInitialized = false;
  bool _isBannerAllowed = false;
  ui::BannerDates _dates{"Tournaments"};
};

}  // namespace tessaly::tournaments
