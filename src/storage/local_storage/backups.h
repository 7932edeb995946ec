#pragma once

#include <memory>
#include <string_view>

#include "storage/local_storage/path_data.h"
#include "storage/local_storage/sorted_backups.h"

namespace tessaly::storage {

class AnalyticEvents;

/// The copies of a logical file as one operation found them. Copies of this value share the list of those that the
/// current read has tried.
class Backups {
 public:
  static constexpr std::string_view kBackupPostfix = "_back";

  /// A value without copies.
  explicit Backups(const std::filesystem::path& fullPath = {}) : _path{.FullPath = fullPath} {}
  /// Lists the directory, reports misnamed copies, and deletes those beyond `saveFilesCount`.
  Backups(PathData path, int saveFilesCount, const AnalyticEvents& analytic);

  static std::filesystem::path GetBackupPath(const PathData& path, int index);
  /// Whether the name ends in "_back" and two more characters.
  static bool LooksLikeBackup(std::string_view fileName);
  /// Every file that looks like a copy of this one, with a number or not.
  static std::vector<std::filesystem::path> FindBackups(const PathData& path);

  const std::filesystem::path& FullPath() const { return _path.FullPath; }
  /// From the earliest to the latest.
  const std::vector<std::filesystem::path>& SortedBackups() const { return _sortedBackups.Value(); }
  int Count() const { return _sortedBackups.Count(); }
  bool IsEmpty() const { return Count() == 0; }
  /// Whether the next write displaces the earliest copy.
  bool IsFull() const { return Count() == _saveFilesCount; }

  /// Only for a value with copies.
  const std::filesystem::path& GetLatest() const { return SortedBackups().back(); }
  const std::filesystem::path& GetEarliest() const { return SortedBackups().front(); }
  std::filesystem::path GetWritePath() const;

  /// The copies not tried yet, the latest first.
  std::vector<std::filesystem::path> GetUncheckedBackupsToRead() const;
  void AddChecked(const std::filesystem::path& path) const { _checkedBackups->push_back(path); }

 private:
  using PathList = std::vector<std::filesystem::path>;

  PathData _path;
  int _saveFilesCount = -1;
  storage::SortedBackups _sortedBackups;
  std::shared_ptr<PathList> _checkedBackups = std::make_shared<PathList>();
};

}  // namespace tessaly::storage
