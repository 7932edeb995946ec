/*
 * Moves older files into the numbered places of a ring, and turns errors into a report and false.
 * The request and the target places are checked before any file is touched, so a refusal leaves
 * both layouts as they were.
 */
#include "storage/local_storage/migration.h"

#include <algorithm>
#include <span>

#include "base/files.h"
#include "storage/local_storage/analytic_events.h"

namespace tessaly::storage {

bool Migration::TryMigrate(const MigrationInfo& info) const {
  if (!info.IsValid()) {
    _analytic->SendMigrationFailure(info, MigrationFailureReason::InvalidMigrationInfo, nullptr);
    return false;
  }
  try {
    return TryMoveAndDeleteFiles(info);
  } catch (const std::exception&) {
    _analytic->SendMigrationFailure(info, MigrationFailureReason::Undefined, std::current_exception());
    return false;
  }
}

bool Migration::TryMoveAndDeleteFiles(const MigrationInfo& info) const {
  const PathData target = PathData::Create(info.TargetDirectory / info.TargetFileName);
  const std::span<const base::Path> legacy = info.FullPathsFromEarlyToLate;
  // With 3 places and 5 older files the count is 3: the last three become copies 0, 1 and 2, and
  // the first two are deleted. With 2 files both move and none is deleted.
  const int count = std::min(_saveFilesCount, static_cast<int>(legacy.size()));
  for (int index = 0; index < count; ++index) {
    if (base::FileExists(Backups::GetBackupPath(target, index))) {
      _analytic->SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk, nullptr);
      return false;
    }
  }
  base::CreateFolders(info.TargetDirectory);
  const auto kept = legacy.last(count);
  // Early files take low numbers, so sorting by number keeps their age order. Deleting comes last,
  // so an error raised by a rename leaves the surplus files in place.
  for (int index = 0; index < count; ++index) base::Rename(kept[index], Backups::GetBackupPath(target, index));
  for (const base::Path& file : legacy.first(legacy.size() - count)) base::RemoveFile(file);
  return true;
}

}  // namespace tessaly::storage
