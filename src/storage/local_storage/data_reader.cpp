#include "storage/local_storage/data_reader.h"

#include "base/files.h"
#include "base/tasks.h"
#include "storage/local_storage/analytic_events.h"

namespace tessaly::storage {

using enum ReadFailureReason;

ReadResult DataReader::Read(const PathData& path, const base::CancellationToken& token) const {
  ReadResult result = ReadLatest(path, token);
  if (result.IsSuccess) return result;
  _analytic.SendReadFailure(result);
  const bool hasFallback = result.FailureReason != OperationCanceled && result.FailureReason != FileNotFound;
  return hasFallback ? ReadFromBackups(result) : result;
}

ReadResult DataReader::ReadCopy(const base::Path& copy, const Backups& backups) {
  try {
    base::Bytes bytes = base::ReadFile(copy);
    if (bytes.empty()) return ReadResult::FromFailure(FileIsEmpty, backups);
    return ReadResult::FromSuccess(std::move(bytes), backups);
  } catch (const base::IoError&) {
    return ReadResult::FromFailure(Undefined, backups, std::current_exception());
  }
}

ReadResult DataReader::ReadLatest(const PathData& path, const base::CancellationToken& token) const {
  const Backups backups(path, _saveFilesCount, _analytic);
  if (backups.IsEmpty()) return ReadResult::FromFailure(FileNotFound, backups);
  backups.AddChecked(backups.GetLatest());
  if (token.IsCancelled()) return ReadResult::FromFailure(OperationCanceled, backups);
  return ReadCopy(backups.GetLatest(), backups);
}

ReadResult DataReader::ReadFromBackups(const ReadResult& mainResult) const {
  const Backups& backups = mainResult.Backups;
  ReadResult result = mainResult;
  for (const base::Path& copy : backups.GetUncheckedBackupsToRead()) {
    backups.AddChecked(copy);
    result = ReadCopy(copy, backups);
    if (result.IsSuccess) {
      _analytic.SendBackupSuccessfullyRestored(mainResult, backups.FullPath());
      return result;
    }
    _analytic.SendBackupRestoreFailure(result, backups.FullPath());
  }
  _analytic.SendAllBackupsRestoreFailure(backups.FullPath());
  return result;
}

}  // namespace tessaly::storage
