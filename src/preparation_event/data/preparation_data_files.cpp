/*
 * Opens the common file and brings plain files of older versions into the storage before a wrapper
 * reads them. Open calls MigrateLegacyFile first and creates the wrapper afterwards; in the other
 * order the wrapper could read before the old content had arrived.
 */
#include "preparation_event/data/preparation_data_files.h"

#include <system_error>

#include "storage/local_storage/migration.h"

namespace tessaly::preparation_event {

// The folders are built from `_root`, as the parameter has been moved from by then; `_root` must
// stay declared before them.
PreparationDataFiles::PreparationDataFiles(std::shared_ptr<const storage::LocalStorage> storage,
                                           std::filesystem::path root,
                                           base::Event<platform::ZorSessionState>* sessionStates)
    : _storage(std::move(storage)),
      _root(std::move(root)),
      _sessionStates(sessionStates),
      _events(_root / "events"),
      _configs(_root / "events" / "event_configs"),
      _packages(_root / "events" / "event_packages") {}

EventsDataController& PreparationDataFiles::Common() {
  if (!_common) _common = Open<EventsDataController>(_root, std::string(EventsDataController::kFileName));
  return *_common;
}

void PreparationDataFiles::MigrateLegacyFile(const std::filesystem::path& directory,
                                             const std::string& fileName) const {
  const std::filesystem::path fullPath = directory / fileName;
  std::error_code error;
  // The overload with an error code returns false for a missing file instead of throwing, so a
  // fresh install passes through here quietly.
  if (!std::filesystem::is_regular_file(fullPath, error)) return;
  // A failure is reported by the migration, and the wrapper then reads what its copies hold.
  _storage->Migration().TryMigrate({fileName, std::filesystem::absolute(directory, error), {fullPath}});
}

}  // namespace tessaly::preparation_event
