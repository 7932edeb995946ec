#pragma once

namespace tessaly::tournaments {

class TournamentsController;
struct TournamentsInitializationData;

/// The base of the module's sub-controllers: the root, through which they reach each other, and the host's services.
class TournamentsSubControllerBase {
 public:
  explicit TournamentsSubControllerBase(TournamentsController& controller);

 protected:
  TournamentsController& Controller;
  const TournamentsInitializationData& Data;
};

}  // namespace tessaly::tournaments
