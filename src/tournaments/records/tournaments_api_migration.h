#pragma once

#include <memory>
#include <string>

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

class TournamentInfoDataWrapper;

/// The tournament id brought over from the older storage, for the request flow, which drops it after the first
/// accepted reply or at a log-out.
class TournamentsApiMigration {
 public:
  explicit TournamentsApiMigration(const storage::LocalStorage& localStorage);

  /// Empty when there is none.
  std::string GetTournamentIdToMigrate() const;
  void FinishMigration();

 private:
  std::shared_ptr<TournamentInfoDataWrapper> _wrapper;
};

}  // namespace tessaly::tournaments
