#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::events {

/// Where the framework and its event types keep files, and the file operations they all use. Each module has two
/// roots: the syncable one below the features' save directory, the downloadable one below their resources directory.
/// The framework's own files are all in its downloadable root. Paths are joined as file paths: a second part that
/// begins with "/" replaces the first. Names here are the code's own, never a server's.
///
/// Failures answer false with the reason in `error`: "Submodule path is null", "File path is null", "File not exists",
/// "Directory is null or empty", "from file not exists. path: '...'", or the file system's message. Writes replace the
/// file atomically, so a kill during a write leaves the old file or the new one.
class PathFilesUtils {
 public:
  static constexpr std::string_view kModuleDirectory = "com.zorvane.events.core";

  static std::filesystem::path GetRootDirectorySyncable(std::string_view submodulePath = kModuleDirectory);
  static std::filesystem::path GetRootDirectoryDownloadable(std::string_view submodulePath = kModuleDirectory);

  static bool IsFileExistsSyncable(std::string_view filePath) {
    return IsFileExistsSyncable(kModuleDirectory, filePath);
  }
  static bool IsFileExistsSyncable(std::string_view submodulePath, std::string_view filePath);
  static bool IsFileExistsDownloadable(std::string_view filePath) {
    return IsFileExistsDownloadable(kModuleDirectory, filePath);
  }
  static bool IsFileExistsDownloadable(std::string_view submodulePath, std::string_view filePath);

  static bool TryGetFileBytesSyncable(std::string_view filePath, base::Bytes& bytes, std::string& error) {
    return TryGetFileBytesSyncable(kModuleDirectory, filePath, bytes, error);
  }
  static bool TryGetFileBytesSyncable(std::string_view submodulePath, std::string_view filePath, base::Bytes& bytes,
                                      std::string& error);
  static bool TryGetFileBytesDownloadable(std::string_view filePath, base::Bytes& bytes, std::string& error) {
    return TryGetFileBytesDownloadable(kModuleDirectory, filePath, bytes, error);
  }
  static bool TryGetFileBytesDownloadable(std::string_view submodulePath, std::string_view filePath, base::Bytes& bytes,
                                          std::string& error);

  static bool TrySaveFileSyncable(std::string_view filePath, base::ByteView bytes, std::string& error) {
    return TrySaveFileSyncable(kModuleDirectory, filePath, bytes, error);
  }
  static bool TrySaveFileSyncable(std::string_view submodulePath, std::string_view filePath, base::ByteView bytes,
                                  std::string& error);
  static bool TrySaveFileDownloadable(std::string_view filePath, base::ByteView bytes, std::string& error) {
    return TrySaveFileDownloadable(kModuleDirectory, filePath, bytes, error);
  }
  static bool TrySaveFileDownloadable(std::string_view submodulePath, std::string_view filePath, base::ByteView bytes,
                                      std::string& error);

  /// A missing file counts as removed.
  static bool TryRemoveFileSyncable(std::string_view filePath, std::string& error) {
    return TryRemoveFileSyncable(kModuleDirectory, filePath, error);
  }
  static bool TryRemoveFileSyncable(std::string_view submodulePath, std::string_view filePath, std::string& error);
  static bool TryRemoveFileDownloadable(std::string_view filePath, std::string& error) {
    return TryRemoveFileDownloadable(kModuleDirectory, filePath, error);
  }
  static bool TryRemoveFileDownloadable(std::string_view submodulePath, std::string_view filePath, std::string& error);

  /// Within the framework's downloadable root; a file at the target is replaced.
  static bool TryMoveDownloadable(std::string_view subPathFrom, std::string_view subPathTo, std::string& error);

  /// Creates the folder that holds `fullPath`.
  static bool CreateDirectory(const std::filesystem::path& fullPath, std::string& error);
};

}  // namespace tessaly::events
