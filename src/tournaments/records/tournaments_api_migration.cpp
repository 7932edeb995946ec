/*
 * Hands out the Id held by the tournament_info wrapper and ends the migration by deleting that
 * data; both calls share the wrapper created in the constructor.
 */
#include "tournaments/records/tournaments_api_migration.h"

#include "tournaments/records/tournaments_files.h"

namespace tessaly::tournaments {

TournamentsApiMigration::TournamentsApiMigration(const storage::LocalStorage& localStorage)
    : _wrapper(TournamentInfoDataWrapper::Create(localStorage)) {}

std::string TournamentsApiMigration::GetTournamentIdToMigrate() const {
  return _wrapper->Data()->Id;
}

void TournamentsApiMigration::FinishMigration() {
  _wrapper->Delete();
}

}  // namespace tessaly::tournaments
