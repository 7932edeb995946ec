#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::events {

/// The file access of one event type, rooted at the type's module directory below the save root (Syncable) and the
/// resources root (Downloadable). Each operation forwards to `PathFilesUtils` with the module directory, so writes
/// replace their file atomically. Failures answer false with the reason in `error`.
class CommonEventBinaryFilesProvider {
 public:
  virtual ~CommonEventBinaryFilesProvider() = default;

  /// Empty until the type is initialised, and for a disabled type for good.
  const std::string& ModuleDirectory() const { return _moduleDirectory; }
  void Initialize(std::string_view moduleDirectory) { _moduleDirectory = moduleDirectory; }

  virtual bool IsFileExistsSyncable(std::string_view filePath) const;
  virtual bool IsFileExistsDownloadable(std::string_view filePath) const;
  virtual bool TryGetFileBytesSyncable(std::string_view filePath, base::Bytes& bytes, std::string& error) const;
  virtual bool TryGetFileBytesDownloadable(std::string_view filePath, base::Bytes& bytes, std::string& error) const;
  virtual bool TryRemoveFileSyncable(std::string_view filePath, std::string& error) const;
  virtual bool TryRemoveFileDownloadable(std::string_view filePath, std::string& error) const;
  virtual bool TrySaveFileSyncable(std::string_view filePath, base::ByteView bytes, std::string& error) const;
  virtual bool TrySaveFileDownloadable(std::string_view filePath, base::ByteView bytes, std::string& error) const;

 private:
  std::string _moduleDirectory;
};

}  // namespace tessaly::events
