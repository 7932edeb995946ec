#pragma once

#include <memory>

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

class ITournamentsUiController;
class TimeStampController;
class TournamentsStatsEventsController;

/// What the tournament model uses of the module, gathered so that a test can make a model without the module root.
struct TournamentModelServices {
  std::shared_ptr<storage::LocalStorage> localStorage;
  std::shared_ptr<TimeStampController> clock;
  std::shared_ptr<TournamentsStatsEventsController> stats;
  std::shared_ptr<ITournamentsUiController> uiController;
};

}  // namespace tessaly::tournaments
