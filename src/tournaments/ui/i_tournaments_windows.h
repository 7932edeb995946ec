#pragma once

#include <string>

#include "base/guard.h"
#include "tournaments/ui/tournament_ui_settings.h"
#include "ui/popups/zor_popup_data.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::tournaments {

/// An open leaderboards screen, as the UI controller asks it to see a tournament's end through.
class ILeaderboardsView {
 public:
  virtual ~ILeaderboardsView() = default;
  /// Scrolls to the player's final place, then calls `onDone` once.
  virtual void ProceedTournamentFinished(base::Action onDone) = 0;
};

enum class FinishPopUpKind { WithAward, WithAwards, NextTime, CalibrationFinished };

/// The tournament windows in the host's windows manager, as the UI controller and the pop-up handlers open them.
/// Every call needs the manager: `IsAvailable` says whether the host gives one now.
class ITournamentsWindows {
 public:
  virtual ~ITournamentsWindows() = default;

  virtual bool IsAvailable() const = 0;
  /// The top window's screen id; empty without one.
  virtual std::string TopScreenId() const = 0;
  virtual bool IsLeaderboardsOpen() const = 0;
  /// The open leaderboards screen, brought to the top when a window covers it; null when there is none.
  virtual ILeaderboardsView* BackToLeaderboards() = 0;

  /// Without a transition, the window's own. False when it did not open.
  virtual bool OpenCalibration(TournamentUISettings settings, ui::TransitionPtr transition) = 0;
  /// Modal: as a pop-up on a tablet, as a sliding window on a phone. False when it did not open.
  virtual bool OpenLeaderboards(TournamentUISettings settings, bool modal, ui::TransitionPtr transition) = 0;
  /// The shared loading window as a pop-up; `onClosed` runs whatever closed it.
  virtual void OpenLoading(base::Action onClosed) = 0;
  /// Closes the loading window wherever it stands, also while it is still opening.
  virtual void CloseLoading() = 0;
  virtual void OpenFinishPopUp(FinishPopUpKind kind, const TournamentAwardPopUpSettings& settings) = 0;
  virtual void OpenAwardsPopUp(TournamentAwardsPopUpSettings settings) = 0;
  virtual void OpenTutorial(TournamentWithStepsSettings settings) = 0;
  virtual void OpenMessage(ui::ZorPopupData data) = 0;
  virtual void Back() = 0;
  /// Fixes the screen's orientation where it is, or lets it turn again.
  virtual void LockOrientation(bool locked) = 0;
};

}  // namespace tessaly::tournaments
