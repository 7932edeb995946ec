/*
 * Works out the age order of a logical file's copies from the two digits that end each path, and
 * picks the number for the next write. Paths and numbers are kept in two parallel lists, which
 * must change together.
 */
#include "storage/local_storage/sorted_backups.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tessaly::storage {
namespace {

std::optional<int> ParseId(std::string_view path) {
  if (path.size() < 2) return std::nullopt;
  const std::string_view digits = path.substr(path.size() - 2);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

}  // namespace

SortedBackups::SortedBackups(const std::vector<std::filesystem::path>& paths,
                             std::vector<std::filesystem::path>& misnamed) {
  std::map<int, const std::filesystem::path*> backupById;
  for (const auto& path : paths) {
    if (const auto id = ParseId(path.native())) {
      // Of two paths with the same number, the later in the list wins, so the sorted numbers are
      // distinct.
      backupById[*id] = &path;
    } else {
      misnamed.push_back(path);
    }
  }
  for (const auto& [id, path] : backupById) _sortedIds.push_back(id);

  // A gap means that the ring has wrapped: the numbers after the first gap are older than those before it.
  const auto gap = std::ranges::adjacent_find(_sortedIds, [](int id, int next) { return next != id + 1; });
  // Numbers 0, 1, 3 have their gap after 1 and become 3, 0, 1: copy 3 is the earliest and copy 1
  // the latest.
  if (gap != _sortedIds.end()) std::ranges::rotate(_sortedIds, gap + 1);
  for (const int id : _sortedIds) _sortedBackups.push_back(*backupById[id]);
}

int SortedBackups::GetNextWriteIndex(int saveFilesCount) const {
  if (_sortedIds.empty()) return 0;
  // Numbers run from 0 to `saveFilesCount`, one more than the files kept, which leaves a full ring
  // the gap that shows where it starts. With 3 files, 1, 2, 3 is followed by 0, since 4 is above
  // the bound, and 3, 0, 1 by 2.
  const int bound = Count() < saveFilesCount && !AreIdsContinuous() ? Count() : saveFilesCount;
  const int next = _sortedIds.back() + 1;
  return next > bound ? 0 : next;
}

std::vector<std::filesystem::path> SortedBackups::ExceptEarliestRange(int count) {
  // `count` must lie between 0 and `Count()`, or the iterators leave the list.
  std::vector<std::filesystem::path> excepted(_sortedBackups.begin(), _sortedBackups.begin() + count);
  _sortedBackups.erase(_sortedBackups.begin(), _sortedBackups.begin() + count);
  _sortedIds.erase(_sortedIds.begin(), _sortedIds.begin() + count);
  return excepted;
}

}  // namespace tessaly::storage
