#pragma once

#include <filesystem>

namespace tessaly::desktop {

/// Keeps other copies of the program out of a data folder, where two would overwrite each other's saves. The system
/// lets go of it however the process ends.
class DataFolderLock {
 public:
  /// Creates the folder. Throws `LaunchError` when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace tessaly::desktop
