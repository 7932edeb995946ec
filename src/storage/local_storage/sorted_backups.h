#pragma once

#include <filesystem>
#include <vector>

namespace tessaly::storage {

/// The copies of one logical file from the earliest to the latest; see FORMAT.md. It does not touch the disk.
class SortedBackups {
 public:
  SortedBackups() = default;
  /// Paths that do not end in two digits are left out, and added to `misnamed`.
  SortedBackups(const std::vector<std::filesystem::path>& paths, std::vector<std::filesystem::path>& misnamed);

  int Count() const { return static_cast<int>(_sortedBackups.size()); }
  const std::vector<std::filesystem::path>& Value() const { return _sortedBackups; }

  /// A number that no kept copy has.
  int GetNextWriteIndex(int saveFilesCount) const;
  /// Takes the `count` earliest copies out of the order, and gives them.
  std::vector<std::filesystem::path> ExceptEarliestRange(int count);

 private:
  bool AreIdsContinuous() const { return _sortedIds.back() == _sortedIds.front() + Count() - 1; }

  std::vector<std::filesystem::path> _sortedBackups;
  std::vector<int> _sortedIds;
};

}  // namespace tessaly::storage
