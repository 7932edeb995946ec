#include "storage/local_storage/data_writer.h"

#include "base/files.h"
#include "base/tasks.h"

namespace tessaly::storage {
namespace {

void WriteAndFlush(const base::Path& path, base::ByteView bytes) {
  base::OutputFile file(path);
  file.Write(bytes);
  file.Flush();
}

}  // namespace

DataWriter::DataWriter(int saveFilesCount, const AnalyticEvents& analytic, Disk disk, base::Action outOfDiskSpace)
    : _saveFilesCount(saveFilesCount),
      _analytic(analytic),
      _dataRemover(analytic),
      _disk(std::move(disk)),
      _outOfDiskSpace(std::move(outOfDiskSpace)) {}

WriteResult DataWriter::Write(const PathData& path, base::ByteView bytes, const base::CancellationToken& token) const {
  using enum WriteFailureReason;
  base::CreateFolders(path.PathToDirectory);
  const Backups backups(path, _saveFilesCount, _analytic);
  if (bytes.empty()) return WriteResult::FromFailure(DataIsEmpty, backups);
  try {
    token.ThrowIfCancelled();
    WriteAndFlush(path.TemporaryPath(), bytes);
    token.ThrowIfCancelled();
    Commit(path, backups);
    return WriteResult::FromSuccess(backups);
  } catch (const base::OperationCanceledError&) {
    _dataRemover.DeleteFile(path.TemporaryPath());
    return WriteResult::FromFailure(OperationCanceled, backups);
  } catch (const base::IoError&) {
    if (base::FileExists(path.TemporaryPath())) _dataRemover.DeleteFile(path.TemporaryPath());
    const bool hasFreeSpace = _disk.GetAvailableBytes() >= std::ssize(bytes);
    if (hasFreeSpace) return WriteResult::FromFailure(Undefined, backups, std::current_exception());
    _outOfDiskSpace();
    return WriteResult::FromFailure(OutOfDiskSpace, backups);
  }
}

void DataWriter::Commit(const PathData& path, const Backups& backups) const {
  base::Path newCopy = path.TemporaryPath();
  // The earliest copy leaves first: with every name taken, nothing would show where the ring begins. An only copy
  // cannot be deleted before its successor is there, and one that refuses deletion must not stay, so both are replaced.
  if (backups.IsFull() && (backups.Count() == 1 || !_dataRemover.DeleteFile(backups.GetEarliest()))) {
    base::Rename(newCopy, backups.GetEarliest());
    newCopy = backups.GetEarliest();
  }
  base::Rename(newCopy, backups.GetWritePath());
  base::FlushFolder(path.PathToDirectory);
}

}  // namespace tessaly::storage
