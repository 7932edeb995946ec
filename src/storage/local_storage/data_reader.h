#pragma once

#include "storage/local_storage/results.h"

namespace tessaly::base {
class CancellationToken;
}

namespace tessaly::storage {

/// Reads the copies of logical files, and reports what fails. The caller holds the file's turn in the queue.
class DataReader {
 public:
  /// `analytic` must outlive the reader.
  DataReader(int saveFilesCount, const AnalyticEvents& analytic)
      : _saveFilesCount(saveFilesCount), _analytic(analytic) {}

  /// The latest copy that can be read and is not empty.
  ReadResult Read(const PathData& path, const base::CancellationToken& token) const;
  static ReadResult ReadCopy(const std::filesystem::path& copy, const Backups& backups);

 private:
  ReadResult ReadLatest(const PathData& path, const base::CancellationToken& token) const;
  ReadResult ReadFromBackups(const ReadResult& mainResult) const;

  int _saveFilesCount;
  const AnalyticEvents& _analytic;
};

}  // namespace tessaly::storage
