#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace tessaly::storage {

/// The path helpers of the packaging tools.
class DataUtils {
 public:
  /// The directory's own name, also when the path ends in "/" or ".".
  static std::string GetDirectoryName(const std::filesystem::path& path);
  /// From the first "Assets/" on; the whole path when there is none.
  static std::string ToAssetsPath(std::string_view path);
  /// What stands before and after the last "/". Both are empty for a path of one character.
  static std::pair<std::string, std::string> SeparatePath(std::string_view path);
  static std::string FileName(std::string_view path) { return SeparatePath(path).second; }
};

}  // namespace tessaly::storage
