#pragma once

#include <functional>
#include <memory>

namespace tessaly::awards {
struct AwardEvent;
}

namespace tessaly::tournaments {

class TournamentEvent;
struct TournamentsResponseTournamentData;

/// Trophies as awards. The UI lane builds the real one on the awards module.
class ITournamentsAwardsController {
 public:
  virtual ~ITournamentsAwardsController() = default;

  /// Starts loading the pictures of the record's trophies.
  virtual void CacheTrophyPictures(const TournamentsResponseTournamentData& record) = 0;
  /// Grants the tournament's achievements as awards, once.
  virtual void ApplyAchievements(const TournamentEvent& tournament) = 0;
};

class NoTournamentsAwardsController final : public ITournamentsAwardsController {
 public:
  void CacheTrophyPictures(const TournamentsResponseTournamentData&) override {}
  void ApplyAchievements(const TournamentEvent&) override {}
};

}  // namespace tessaly::tournaments
