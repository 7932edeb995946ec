#pragma once

#include <memory>

#include "base/ref.h"
#include "tournaments/ui/i_tournaments_windows.h"

namespace tessaly::ui {
class IWindowsManager;
class UiSceneSettingsBase;
}  // namespace tessaly::ui

namespace tessaly::tournaments {

class TournamentsController;

/// The tournament windows in the windows manager that the host gives now, each opened with the host's services. Each
/// time the manager is fetched, the installed bundle's screens are added to it, once a manager, so that its windows are
/// known there.
class TournamentsWindows final : public ITournamentsWindows {
 public:
  /// `root` must outlive it.
  TournamentsWindows(TournamentsController& root, TournamentsServicesPtr services)
      : _root(root), _services(std::move(services)) {}

  bool IsAvailable() const override { return Manager() != nullptr; }
  std::string TopScreenId() const override;
  bool IsLeaderboardsOpen() const override;
  ILeaderboardsView* BackToLeaderboards() override;
  bool OpenCalibration(TournamentUISettings settings, ui::TransitionPtr transition) override;
  bool OpenLeaderboards(TournamentUISettings settings, bool modal, ui::TransitionPtr transition) override;
  void OpenLoading(base::Action onClosed) override;
  void CloseLoading() override;
  void OpenFinishPopUp(FinishPopUpKind kind, const TournamentAwardPopUpSettings& settings) override;
  void OpenAwardsPopUp(TournamentAwardsPopUpSettings settings) override;
  void OpenTutorial(TournamentWithStepsSettings settings) override;
  void OpenMessage(ui::ZorPopupData data) override;
  void Back() override;
  void LockOrientation(bool locked) override;

 private:
  base::Ref<ui::IWindowsManager> Manager() const;

  TournamentsController& _root;
  TournamentsServicesPtr _services;
  mutable base::Ref<ui::IWindowsManager> _registeredIn;
  mutable base::Ref<ui::UiSceneSettingsBase> _registered;
};

}  // namespace tessaly::tournaments
