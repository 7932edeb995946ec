#pragma once

#include <memory>

namespace tessaly::core {
class IDataProvider;
}
namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

struct TournamentsMigrationData;

/// Moves the entries of the older key/value storage into the module's files and deletes them; runs at every start
/// until it has completed once.
class TournamentsMigrateToLocalStorageCommand {
 public:
  TournamentsMigrateToLocalStorageCommand(std::shared_ptr<core::IDataProvider> dataProvider,
                                          std::shared_ptr<storage::LocalStorage> localStorage)
      : _dataProvider(std::move(dataProvider)), _localStorage(std::move(localStorage)) {}

  void Execute();

 private:
  void MigrateSavedGames();

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<storage::LocalStorage> _localStorage;
};

/// Takes the tournament data that a host kept itself before the module existed.
class MigrateToTournamentModuleCommand {
 public:
  static void Execute(const TournamentsMigrationData* data, const storage::LocalStorage& localStorage);
};

}  // namespace tessaly::tournaments
