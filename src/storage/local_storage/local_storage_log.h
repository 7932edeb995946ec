#pragma once

#include <filesystem>
#include <string>

namespace tessaly::storage {

class AnalyticEvents;

/// A view of the saves on disk, for debugging.
class LocalStorageLog {
 public:
  /// Lists each logical file below `dataPath` with its copies in order, and then the other files.
  static std::string LogFilesInfo(const std::filesystem::path& dataPath, const AnalyticEvents& analytic);
};

}  // namespace tessaly::storage
