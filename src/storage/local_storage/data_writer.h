#pragma once

#include "base/guard.h"
#include "storage/local_storage/data_remover.h"
#include "storage/local_storage/disk.h"
#include "storage/local_storage/results.h"

namespace tessaly::base {
class CancellationToken;
}

namespace tessaly::storage {

/// Adds a copy to a logical file's ring, in the steps of FORMAT.md. The caller holds the file's turn in the queue.
class DataWriter {
 public:
  /// `analytic` must outlive the writer.
  DataWriter(int saveFilesCount, const AnalyticEvents& analytic, Disk disk, base::Action outOfDiskSpace);

  /// Raises only when the directory cannot be created or listed.
  WriteResult Write(const PathData& path, base::ByteView bytes, const base::CancellationToken& token) const;

 private:
  void Commit(const PathData& path, const Backups& backups) const;

  int _saveFilesCount;
  const AnalyticEvents& _analytic;
  DataRemover _dataRemover;
  Disk _disk;
  base::Action _outOfDiskSpace;
};

}  // namespace tessaly::storage
