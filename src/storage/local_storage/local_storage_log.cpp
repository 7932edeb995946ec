/*
 * Builds a text listing of the saves below a folder in two passes. The first splits the files by
 * whether their name holds the backup postfix, and reduces each copy to the path of its logical
 * file; the second looks up the copies of each logical file afresh and prints them in ring order
 * with local write times.
 */
#include "storage/local_storage/local_storage_log.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "storage/local_storage/backups.h"
#include "storage/local_storage/local_storage_config.h"

namespace tessaly::storage {

std::string LocalStorageLog::LogFilesInfo(const base::Path& dataPath, const AnalyticEvents& analytic) {
  std::vector<base::Path> originFiles;
  std::vector<base::Path> otherFiles;
  for (const base::Path& file : base::ListFiles(dataPath, base::Depth::Recursive)) {
    const std::string name = file.filename();
    const std::size_t postfix = name.find(Backups::kBackupPostfix);
    const base::Path origin = file.parent_path() / name.substr(0, postfix);
    if (postfix == std::string::npos) {
      otherFiles.push_back(file);
    } else if (std::ranges::count(originFiles, origin) == 0) {
      // The copies of one logical file all reduce to the same origin, which is kept once.
      originFiles.push_back(origin);
    }
  }

  std::string text = "Captured Files: \n";
  for (const base::Path& file : originFiles) {
    text += "\nfile: " + file.filename().string() + "\n - backups from early to late:\n";
    // The ring size in use is not known here, so this takes the largest that the settings allow:
    // 10 + 1 = 11 files.
    const Backups backups(PathData::Create(file), LocalStorageConstants::kMaxBackupsToKeep + 1, analytic);
    for (const base::Path& copy : backups.SortedBackups()) {
      text += base::Format(" -- {0} - last write time: {1}\n", copy.filename().string(),
                           base::LastWriteTimeUtc(copy).ToLocalTime());
    }
  }
  if (!otherFiles.empty()) text += "\nOther Files: \n";
  for (const base::Path& file : otherFiles) text += "\n - " + file.filename().string() + "\n";
  return text;
}

}  // namespace tessaly::storage
