#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/guard.h"
#include "base/tasks.h"

namespace tessaly::engine {
class Bundle;
}

namespace tessaly::net {

class ICachedContentProvider;

/// The files of a content cache, by relative path. Writes and deletions run in the background, those of one path in the
/// order asked. Failures are reported and absorbed. Main thread only.
class ZVCSCacheController {
 public:
  explicit ZVCSCacheController(std::shared_ptr<ICachedContentProvider> cachedContentProvider)
      : _cachedContentProvider(std::move(cachedContentProvider)) {}

  /// None, with a report, for a path that would leave the cache.
  std::optional<std::filesystem::path> GetContentAbsolutePath(const std::string& path) const;

  /// The index lists it and its file is there, and is not about to be replaced or deleted.
  bool ContentCached(const std::string& path) const;
  /// Null unless it is cached and opens.
  std::shared_ptr<engine::Bundle> GetContent(const std::string& path) const;
  /// Null, with a report about `reportedAs`, when the file is no bundle.
  static std::shared_ptr<engine::Bundle> LoadBundle(const std::filesystem::path& file, std::string_view reportedAs);

  /// Records a file that is in its place already.
  void MarkContentCached(const std::string& path);
  void RemoveCachedContentPath(const std::string& contentPath);
  /// The file is kept only if its CRC-32 is `crc`, so never for 0.
  void CacheContent(const std::string& path, base::Bytes data, std::uint32_t crc);
  void InvalidateCachedFile(const std::string& path);

  /// Calls `action` once the path's background work has ended; inside the call when there is none.
  void AfterPendingWork(const std::string& path, base::Action action) const;

 private:
  using FileWork = std::function<void(const std::filesystem::path& file, ICachedContentProvider& index)>;

  base::Task<> PendingWork(const std::string& path) const;
  void Enqueue(const std::string& path, FileWork work);

  std::shared_ptr<ICachedContentProvider> _cachedContentProvider;
  std::map<std::string, base::Task<>> _pendingWork;
};

}  // namespace tessaly::net
