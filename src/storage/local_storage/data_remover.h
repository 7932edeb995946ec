#pragma once

#include <filesystem>
#include <span>

namespace tessaly::storage {

class AnalyticEvents;

/// Deletes files, and reports a failure instead of raising it.
class DataRemover {
 public:
  /// `analytic` must outlive the remover.
  explicit DataRemover(const AnalyticEvents& analytic) : _analytic(analytic) {}

  /// Whether the file is gone.
  bool DeleteFile(const std::filesystem::path& file) const;
  void DeleteFiles(std::span<const std::filesystem::path> files) const;

 private:
  const AnalyticEvents& _analytic;
};

}  // namespace tessaly::storage
