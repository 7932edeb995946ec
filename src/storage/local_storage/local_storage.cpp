/*
 * Builds the parts that data wrappers share and hands them to each wrapper that is created. The
 * constructor settles the number of files in a ring once and gives it to both reading and writing
 * and to migration, so that they agree on the ring's size. News of a full disk comes in on the
 * thread that wrote and is passed on to the main thread, where the flag is set and the event
 * raised.
 */
#include "storage/local_storage/local_storage.h"

#include "base/format.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage_config.h"
#include "storage/local_storage/migration.h"
#include "storage/local_storage/write_retries.h"

namespace tessaly::storage {
namespace {

int ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config) {
  const int backups = config.BackupsToKeep();
  const bool isValid = backups >= 0 && backups <= LocalStorageConstants::kMaxBackupsToKeep;
  // The latest copy counts too: 2 backups give 3 files, and 0 give 1. A setting of 11 or -1 is not
  // clamped but replaced by the default of 2, which again gives 3.
  return (isValid ? backups : LocalStorageConstants::kDefaultBackupsToKeep) + 1;
}

}  // namespace

LocalStorage::LocalStorage(const LocalStorageConfig& config, std::shared_ptr<platform::IZorUtils> zorUtils) {
  const Disk disk(std::move(zorUtils));
  const int saveFilesCount = ExtractAndValidateSaveFilesCount(config);
  _analytic = std::make_shared<AnalyticEvents>(disk);
  _io = std::make_shared<storage::IO>(saveFilesCount, _analytic, disk);
  _migration = std::make_shared<storage::Migration>(saveFilesCount, _analytic);
  _retries = std::make_shared<storage::WriteRetries>();
  _io->AddOutOfDiskSpace(base::Guard(this, &LocalStorage::OnOutOfDiskSpace));
}

std::filesystem::path LocalStorage::GetFullPath(const std::filesystem::path& directory, std::string_view fileName,
                                                const std::type_info& wrapper) const {
  if (!directory.empty() && !fileName.empty()) return directory / fileName;
  const base::ArgumentError error(
      base::Format("directory or file name is null or empty. Dir: {0}, file: {1}", directory.native(), fileName));
  _analytic->SendIncorrectPathOnDataWrapperCreation(directory, fileName, base::TypeName(wrapper), error);
  throw error;
}

void LocalStorage::OnOutOfDiskSpace() {
  // The exchange lets one caller through even when several writes fail at once. Nothing resets the
  // flag, so the event is posted at most once for this object.
  if (!_isOutOfSpaceQueued.exchange(true)) engine::MainThread::Post(base::Guard(this, &LocalStorage::TellOutOfSpace));
}

void LocalStorage::TellOutOfSpace() {
  // Set before the event, so that a handler that asks `HasRunOutOfSpace` gets true.
  _hasRunOutOfSpace = true;
  engine::RunLogged([this] { RanOutOfSpace.Raise(); });
}

}  // namespace tessaly::storage
