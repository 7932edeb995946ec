#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly::storage {

/// The path of a logical file, split up.
struct PathData {
  std::filesystem::path FullPath;
  std::filesystem::path PathToDirectory;
  std::string FileName;

  static PathData Create(const std::filesystem::path& fullPath) {
    return {fullPath, fullPath.has_parent_path() ? fullPath.parent_path() : ".", fullPath.filename()};
  }

  /// None for a path that names no file.
  static std::optional<PathData> TryCreatePathData(const std::filesystem::path& fullPath) {
    const bool isValid = fullPath.has_filename() && fullPath.native().find('\0') == std::string::npos;
    return isValid ? std::optional(Create(fullPath)) : std::nullopt;
  }

  /// Where a new copy is written until it is complete.
  std::filesystem::path TemporaryPath() const { return PathToDirectory / (FileName + ".tmp"); }
};

}  // namespace tessaly::storage
