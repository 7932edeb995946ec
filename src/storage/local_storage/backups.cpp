/*
 * Finds the copies of one logical file by their names, deletes the surplus, and tells where the
 * next copy goes and which ones are left to read. The directory is listed once, in the
 * constructor; later answers come from that snapshot.
 */
#include "storage/local_storage/backups.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "storage/local_storage/analytic_events.h"
#include "storage/local_storage/data_remover.h"

namespace tessaly::storage {
namespace {

constexpr std::size_t kSuffixLength = Backups::kBackupPostfix.size() + 2;

}  // namespace

Backups::Backups(PathData path, int saveFilesCount, const AnalyticEvents& analytic)
    : _path(std::move(path)), _saveFilesCount(saveFilesCount) {
  PathList misnamed;
  _sortedBackups = {FindBackups(_path), misnamed};
  if (!misnamed.empty()) analytic.SendIncorrectBackupNamingError(misnamed);
  // Five copies with three allowed make a surplus of 2.
  if (const int surplus = Count() - saveFilesCount; surplus > 0) {
    DataRemover(analytic).DeleteFiles(_sortedBackups.ExceptEarliestRange(surplus));
  }
}

base::Path Backups::GetBackupPath(const PathData& path, int index) {
  // File "save" with index 3 gives "save_back03". An index of 100 would give three digits, which
  // `LooksLikeBackup` does not accept.
  return path.PathToDirectory / base::Format("{0}{1}{2:00}", path.FileName, kBackupPostfix, index);
}

bool Backups::LooksLikeBackup(std::string_view fileName) {
  // The length is checked first, because the unsigned subtraction would wrap around for a shorter
  // name.
  return fileName.size() >= kSuffixLength &&
         fileName.substr(fileName.size() - kSuffixLength).starts_with(kBackupPostfix);
}

std::vector<base::Path> Backups::FindBackups(const PathData& path) {
  PathList files = base::ListFiles(path.PathToDirectory);
  std::erase_if(files, [&](const base::Path& file) {
    const std::string name = file.filename();
    // The exact length keeps out files of other names with the same beginning: "save2_back01" also
    // starts with "save", but has 12 characters, not 11.
    return name.size() != path.FileName.size() + kSuffixLength || !name.starts_with(path.FileName) ||
           !LooksLikeBackup(name);
  });
  return files;
}

base::Path Backups::GetWritePath() const {
  return GetBackupPath(_path, _sortedBackups.GetNextWriteIndex(_saveFilesCount));
}

std::vector<base::Path> Backups::GetUncheckedBackupsToRead() const {
  PathList unchecked(SortedBackups().rbegin(), SortedBackups().rend());
  std::erase_if(unchecked, [&](const base::Path& path) { return std::ranges::count(*_checkedBackups, path) != 0; });
  return unchecked;
}

}  // namespace tessaly::storage
