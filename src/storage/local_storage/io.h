#pragma once

#include "base/event.h"
#include "storage/local_storage/analytic_events.h"
#include "storage/local_storage/data_reader.h"
#include "storage/local_storage/data_writer.h"
#include "storage/local_storage/processing_files.h"

namespace tessaly::storage {

/// Reads, writes and deletes logical files, each a ring of copies. Operations on one file run in the order of their
/// calls. Ordinary failures come back in the result and are reported; only a directory that cannot be created or
/// listed raises. Nothing here needs the main thread, so the main thread may wait for any of it.
class IO {
 public:
  using Path = std::filesystem::path;

  IO(int saveFilesCount, std::shared_ptr<const AnalyticEvents> analytic, Disk disk);

  /// The latest copy that can be read.
  ReadResult Read(const Path& fullPath);
  base::Task<ReadResult> ReadAsync(const Path& fullPath, base::CancellationToken token = {});

  /// For a successful read whose content does not decode: offers the older copies, the latest first, until `decode`
  /// takes one.
  bool TryRestoreFromBackups(const ReadResult& mainResult, const std::function<bool(const ReadResult&)>& decode);
  /// For a reader that keeps what the older copies held: each copy that `latest` did not read, the latest first, as
  /// they read. It reports nothing.
  std::vector<ReadResult> ReadEarlierCopies(const ReadResult& latest);

  /// A failure for the reason `unreported` is not reported, as when a write tried again fails as the one before it.
  WriteResult Write(const Path& fullPath, base::ByteView bytes,
                    std::optional<WriteFailureReason> unreported = std::nullopt);
  base::Task<WriteResult> WriteAsync(const Path& fullPath, base::Bytes bytes, base::CancellationToken token = {},
                                     std::optional<WriteFailureReason> unreported = std::nullopt);

  /// Does not wait for queued operations.
  bool IsExists(const Path& fullPath) const;
  /// Waits for queued operations.
  void DeleteFileWithBackups(const Path& fullPath);

  /// `handler` runs, on the thread that writes, whenever a write has failed for lack of space.
  base::EventToken AddOutOfDiskSpace(base::Action handler);
  void RemoveOutOfDiskSpace(base::EventToken token);

  /// Does nothing; `LocalStorageLog` gives the text.
  void DebugLogFilesInfo() const {}
  /// Deletes every copy of every file in the persistent data directory.
  static void DebugDeleteAllFiles();

 private:
  ReadResult ReadInTurn(const Path& fullPath, const base::CancellationToken& token) const;
  WriteResult WriteInTurn(const Path& fullPath, base::ByteView bytes, const base::CancellationToken& token,
                          std::optional<WriteFailureReason> unreported) const;
  void OnOutOfDiskSpace();

  int _saveFilesCount;
  std::shared_ptr<const AnalyticEvents> _analytic;
  DataReader _dataReader;
  DataWriter _dataWriter;
  std::mutex _eventMutex;
  base::Event<> _outOfDiskSpace;
  /// Last, since its destructor waits for operations that use the members above.
  ProcessingFiles _processingFiles;
};

}  // namespace tessaly::storage
