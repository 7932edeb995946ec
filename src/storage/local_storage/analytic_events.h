#pragma once

#include <optional>
#include <string>

#include "storage/local_storage/disk.h"
#include "storage/local_storage/results.h"

namespace tessaly::storage {

struct MigrationInfo;
enum class MigrationFailureReason;

/// Reports each failure that local storage handles, and each fallback that it takes, as a "game_handled_exception".
/// Any thread may call; the events are sent from the main thread, in order.
class AnalyticEvents {
 public:
  using Path = std::filesystem::path;

  explicit AnalyticEvents(Disk disk);

  void SendReadFailure(const ReadResult& result) const;
  void SendBackupSuccessfullyRestored(const ReadResult& mainResult, const Path& fullPath) const;
  void SendBackupRestoreFailure(const ReadResult& result, const Path& fullPath) const;
  void SendAllBackupsRestoreFailure(const Path& fullPath) const;
  void SendDeserializationFailure(const Path& fullPath) const;
  void SendDeleteFailure(const std::exception_ptr& error, const Path& fullPath) const;
  /// A full disk is reported once a run.
  void SendWriteFailure(const WriteResult& result, const Path& fullPath,
                        std::optional<std::size_t> fileSizeBytes) const;
  /// Only the first 20 of a run are sent.
  void SendIncorrectBackupNamingError(const std::vector<Path>& backups) const;
  void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                            const std::exception_ptr& error) const;
  void SendIncorrectPathOnDataWrapperCreation(const Path& directory, std::string_view fileName,
                                              std::string_view wrapper, const std::exception& error) const;
  void SendUnexpectedTaskException(const std::exception_ptr& error) const;
  /// An entry of a file of entries that its reader could not use, kept apart; `isReplaced` when an older copy's entry
  /// took its place.
  void SendEntrySetAside(const Path& fullPath, std::string_view key, std::string_view why, bool isReplaced) const;

 private:
  class Sender;

  void Send(const char* reason, std::optional<std::string> source, std::optional<std::string> message = {}) const;
  std::string ExtractRelativePath(const Path& fullPath) const;
  std::string JoinRelativePaths(const std::vector<Path>& paths) const;

  Disk _disk;
  Path _persistentDataPath;
  std::shared_ptr<Sender> _sender;
};

}  // namespace tessaly::storage
