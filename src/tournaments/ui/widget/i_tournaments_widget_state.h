#pragma once

#include "tournaments/tournaments_services.h"

namespace tessaly::tournaments {

class TournamentEvent;

/// One of the three looks of the result screen's widget: calibration, places, or the small board. The widget shows
/// one of them and takes its height from it.
class ITournamentsWidgetState {
 public:
  virtual ~ITournamentsWidgetState() = default;

  virtual float PreferredHeight() const = 0;
  virtual float MinHeight() const = 0;
  /// Takes what it reaches of the module, which the widget has from its host.
  virtual void Init(TournamentsServicesPtr services) = 0;
  /// The level's result still waits for the server's answer.
  virtual void SetWaitingForUpdate(bool waiting) = 0;
  virtual void UpdateState(const TournamentEvent& tournament) = 0;
  /// Shows or hides the state's object; the component's own enabled flag stays as it is.
  virtual void SetStateEnabled(bool enabled) = 0;
};

}  // namespace tessaly::tournaments
