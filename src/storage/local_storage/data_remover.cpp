#include "storage/local_storage/data_remover.h"

#include "base/files.h"
#include "storage/local_storage/analytic_events.h"

namespace tessaly::storage {

bool DataRemover::DeleteFile(const base::Path& file) const {
  try {
    base::RemoveFile(file);
    return true;
  } catch (const base::IoError&) {
    _analytic.SendDeleteFailure(std::current_exception(), file);
    return false;
  }
}

void DataRemover::DeleteFiles(std::span<const base::Path> files) const {
  for (const base::Path& file : files) DeleteFile(file);
}

}  // namespace tessaly::storage
