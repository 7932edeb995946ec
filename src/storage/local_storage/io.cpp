#include "storage/local_storage/io.h"

#include "base/files.h"
#include "engine/device/device.h"

namespace tessaly::storage {

IO::IO(int saveFilesCount, std::shared_ptr<const AnalyticEvents> analytic, Disk disk)
    : _saveFilesCount(saveFilesCount),
      _analytic(std::move(analytic)),
      _dataReader(saveFilesCount, *_analytic),
      _dataWriter(saveFilesCount, *_analytic, std::move(disk), [this] { OnOutOfDiskSpace(); }) {}

ReadResult IO::Read(const Path& fullPath) {
  return _processingFiles.RunInQueue(fullPath, [&] { return ReadInTurn(fullPath, {}); });
}

base::Task<ReadResult> IO::ReadAsync(const Path& fullPath, base::CancellationToken token) {
  return _processingFiles.RunInQueueAsync(fullPath, [this, fullPath, token] { return ReadInTurn(fullPath, token); });
}

bool IO::TryRestoreFromBackups(const ReadResult& mainResult, const std::function<bool(const ReadResult&)>& decode) {
  const Backups& backups = mainResult.Backups;
  const Path& fullPath = backups.FullPath();
  _analytic->SendDeserializationFailure(fullPath);
  for (const Path& copy : backups.GetUncheckedBackupsToRead()) {
    const ReadResult result =
        _processingFiles.RunInQueue(fullPath, [&] { return DataReader::ReadCopy(copy, backups); });
    if (result.IsSuccess && decode(result)) {
      _analytic->SendBackupSuccessfullyRestored(mainResult, fullPath);
      return true;
    }
    _analytic->SendBackupRestoreFailure(result, fullPath);
  }
  _analytic->SendAllBackupsRestoreFailure(fullPath);
  return false;
}

std::vector<ReadResult> IO::ReadEarlierCopies(const ReadResult& latest) {
  const Backups& backups = latest.Backups;
  std::vector<ReadResult> copies;
  for (const Path& copy : backups.GetUncheckedBackupsToRead()) {
    copies.push_back(
        _processingFiles.RunInQueue(backups.FullPath(), [&] { return DataReader::ReadCopy(copy, backups); }));
  }
  return copies;
}

WriteResult IO::Write(const Path& fullPath, base::ByteView bytes, std::optional<WriteFailureReason> unreported) {
  return _processingFiles.RunInQueue(fullPath, [&] { return WriteInTurn(fullPath, bytes, {}, unreported); });
}

base::Task<WriteResult> IO::WriteAsync(const Path& fullPath, base::Bytes bytes, base::CancellationToken token,
                                       std::optional<WriteFailureReason> unreported) {
  return _processingFiles.RunInQueueAsync(fullPath, [this, fullPath, bytes = std::move(bytes), token, unreported] {
    return WriteInTurn(fullPath, bytes, token, unreported);
  });
}

bool IO::IsExists(const Path& fullPath) const {
  const auto path = PathData::TryCreatePathData(fullPath);
  return path && !Backups(*path, _saveFilesCount, *_analytic).IsEmpty();
}

void IO::DeleteFileWithBackups(const Path& fullPath) {
  const auto path = PathData::TryCreatePathData(fullPath);
  if (!path) return;
  _processingFiles.RunInQueue(fullPath, [&] {
    std::vector<Path> misnamed;
    const SortedBackups copies(Backups::FindBackups(*path), misnamed);
    const DataRemover remover(*_analytic);
    // From the earliest on, so that a kill half-way cannot bring an older save back.
    remover.DeleteFiles(copies.Value());
    remover.DeleteFiles(misnamed);
    remover.DeleteFile(path->TemporaryPath());
  });
}

base::EventToken IO::AddOutOfDiskSpace(base::Action handler) {
  const std::lock_guard lock(_eventMutex);
  return _outOfDiskSpace.Subscribe(std::move(handler));
}

void IO::RemoveOutOfDiskSpace(base::EventToken token) {
  const std::lock_guard lock(_eventMutex);
  _outOfDiskSpace.Unsubscribe(token);
}

void IO::DebugDeleteAllFiles() {
  for (const Path& file : base::ListFiles(engine::Device::PersistentDataPath(), base::Depth::Recursive)) {
    if (Backups::LooksLikeBackup(file.filename().native())) base::RemoveFile(file);
  }
}

ReadResult IO::ReadInTurn(const Path& fullPath, const base::CancellationToken& token) const {
  if (const auto path = PathData::TryCreatePathData(fullPath)) return _dataReader.Read(*path, token);
  ReadResult result = ReadResult::FromFailure(ReadFailureReason::IncorrectPath, Backups(fullPath));
  _analytic->SendReadFailure(result);
  return result;
}

WriteResult IO::WriteInTurn(const Path& fullPath, base::ByteView bytes, const base::CancellationToken& token,
                            std::optional<WriteFailureReason> unreported) const {
  const auto path = PathData::TryCreatePathData(fullPath);
  WriteResult result = path ? _dataWriter.Write(*path, bytes, token)
                            : WriteResult::FromFailure(WriteFailureReason::IncorrectPath, Backups(fullPath));
  if (!result.IsSuccess && result.FailureReason != unreported) {
    _analytic->SendWriteFailure(result, fullPath, bytes.empty() ? std::nullopt : std::optional(bytes.size()));
  }
  return result;
}

void IO::OnOutOfDiskSpace() {
  std::unique_lock lock(_eventMutex);
  const base::Event<> snapshot = _outOfDiskSpace;
  lock.unlock();
  snapshot.Raise();
}

}  // namespace tessaly::storage
