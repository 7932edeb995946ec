#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/fields.h"

// The folder "zgas_cache" of the persistent data path holds:
//
//   ID       a resource, exactly as downloaded; an id may have folders in it
//   ID.zvm   {"ETag":"9f2c","ExpirationSeconds":604800,"LastAccessTimeUtc":"06/15/2026 12:00:00"}
//   coord    {"cdn":["https://..."]}

namespace tessaly::core {
class IJsonProvider;
}

namespace tessaly::net::zgas {

struct CachedResourceMeta {
  std::optional<std::string> ETag;
  /// Counted from the last access; 0 or less for never.
  int ExpirationSeconds = 0;
  std::optional<std::string> LastAccessTimeUtc;

  void Describe(base::Fields& fields);
  void SetLastAccess(base::DateTime utcTime);
  bool IsExpired(base::DateTime utcNow) const;
};

/// The disk work of the asset cache. It keeps no state, so any thread may call. A failure is logged and reported, and
/// never thrown. Every id must have passed `ValidateResourceId`.
class CacheFiles {
 public:
  CacheFiles(std::filesystem::path folder, std::shared_ptr<const core::IJsonProvider> jsonProvider)
      : _folder(std::move(folder)), _jsonProvider(std::move(jsonProvider)) {}

  /// Whether the id may name a file of the cache; it is reported if not.
  bool ValidateResourceId(const std::string& resourceId) const;
  std::filesystem::path GetPathToCachedFile(const std::string& resourceId) const;
  std::filesystem::path CoordPath() const;

  void WriteResource(const std::string& resourceId, base::ByteView content, const CachedResourceMeta& meta) const;
  void DeleteResource(const std::string& resourceId) const;

  /// None when the file is not there, as when a deletion came after the caller saw it; that is a miss, not a failure.
  /// A failure to read a file that is there is reported.
  std::optional<base::Bytes> ReadResource(const std::string& resourceId) const;

  /// A meta that has no resource or cannot be parsed is deleted. One deleted meanwhile is none.
  std::optional<CachedResourceMeta> ReadMeta(const std::string& resourceId) const;
  bool SaveResourceMeta(const std::string& resourceId, const CachedResourceMeta& meta) const;

  /// Deletes the expired resources that lie directly in the folder.
  void ClearUnusedFiles(base::DateTime utcNow) const;

 private:
  std::filesystem::path MetaPath(const std::string& resourceId) const;
  void DeleteResourceIfExpired(const std::string& resourceId, base::DateTime utcNow) const;

  std::filesystem::path _folder;
  std::shared_ptr<const core::IJsonProvider> _jsonProvider;
};

}  // namespace tessaly::net::zgas
