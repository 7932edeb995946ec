#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tessaly::storage {

class AnalyticEvents;

struct MigrationInfo {
  std::string TargetFileName;
  /// Must be absolute.
  std::filesystem::path TargetDirectory;
  std::vector<std::filesystem::path> FullPathsFromEarlyToLate;

  bool IsValid() const {
    return !TargetFileName.empty() && TargetDirectory.is_absolute() && !FullPathsFromEarlyToLate.empty();
  }
};

enum class MigrationFailureReason { Undefined, InvalidMigrationInfo, DataAlreadyExistsOnDisk };

/// Turns the files of an older layout into the copies of a logical file, before that file's wrapper is made.
class Migration {
 public:
  Migration(int saveFilesCount, std::shared_ptr<const AnalyticEvents> analytic)
      : _saveFilesCount(saveFilesCount), _analytic(std::move(analytic)) {}

  /// Moves the newest files, as many as there are copies to keep, and deletes the others. It never raises: a failure
  /// is reported and gives false.
  bool TryMigrate(const MigrationInfo& info) const;

 private:
  bool TryMoveAndDeleteFiles(const MigrationInfo& info) const;

  int _saveFilesCount;
  std::shared_ptr<const AnalyticEvents> _analytic;
};

}  // namespace tessaly::storage
