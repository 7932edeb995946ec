/*
 * Stores each resource as a plain file with a JSON meta file beside it. Ids are checked against
 * the cache's own file names before they become paths. DoSafely turns exceptions from the disk
 * steps into reports, so that callers see a missing value or false. A meta without its resource is
 * dropped when it is next read, which tidies up after a deletion that stopped halfway.
 */
#include "net/asset_server/cache_files.h"

#include "base/files.h"
#include "base/safe_path.h"
#include "core/json/json_provider.h"
#include "net/asset_server/analytics.h"

namespace tessaly::net::zgas {
namespace {

using enum GameHandledException;

constexpr const char* kMetaExtension = ".zvm";
constexpr const char* kCoordCacheFileName = "coord";
constexpr std::string_view kTimePattern = "MM/dd/yyyy HH:mm:ss";

/// Null for a good id.
const char* FaultOf(const base::Path& folder, const std::string& resourceId) {
  if (resourceId.empty()) return "Validate resource id failed - resourceId is null or empty";
  // The ending belongs to the metas: a resource "a.zvm" would share its file with the meta of "a".
  if (resourceId.ends_with(kMetaExtension)) return "Resource can't have format .zvm";
  if (resourceId == kCoordCacheFileName) return "Resource id cant be equal to coords filename: coord";
  if (!base::SafePath(folder, resourceId)) return "Resource id is not a path inside the cache";
  return nullptr;
}

/// The clean-up, an invalidation and a replacement take no lock against reads, so a file may go at any moment.
template <class Result>
std::optional<Result> ReadUnlessGone(const base::Path& path, Result (*read)(const base::Path&)) {
  try {
    return read(path);
  } catch (const base::FileError& error) {
    // Only a missing file becomes none; other errors pass on to the caller's DoSafely, which
    // reports them.
    if (error.IsNotFound()) return std::nullopt;
    throw;
  }
}

}  // namespace

void CachedResourceMeta::Describe(base::Fields& fields) {
  fields.Optional("ETag", ETag);
  fields.Optional("ExpirationSeconds", ExpirationSeconds);
  fields.Optional("LastAccessTimeUtc", LastAccessTimeUtc);
}

void CachedResourceMeta::SetLastAccess(base::DateTime utcTime) {
  LastAccessTimeUtc = utcTime.ToString(kTimePattern);
}

bool CachedResourceMeta::IsExpired(base::DateTime utcNow) const {
  // Without a positive lifetime or a recorded access, the resource does not expire.
  if (ExpirationSeconds <= 0 || !LastAccessTimeUtc) return false;
  auto lastAccess = base::DateTime::ParseExact(*LastAccessTimeUtc, kTimePattern);
  if (!lastAccess) lastAccess = base::DateTime::Parse(*LastAccessTimeUtc);
  // With 604800 seconds, a last access exactly 7 days ago counts as expired and one 6 days ago
  // (518400) does not. A time that neither parse could read counts as not expired.
  return lastAccess && (utcNow - *lastAccess).TotalSeconds() >= ExpirationSeconds;
}

bool CacheFiles::ValidateResourceId(const std::string& resourceId) const {
  const char* fault = FaultOf(_folder, resourceId);
  if (!fault) return true;
  engine::Log::Error(fault);
  Analytics::SendGameHandledExceptionMainTread(invalid_value, resourceId, fault);
  return false;
}

base::Path CacheFiles::GetPathToCachedFile(const std::string& resourceId) const {
  return base::SafePath(_folder, resourceId).value();
}

base::Path CacheFiles::MetaPath(const std::string& resourceId) const {
  // Added to the whole name: "icon.png" gets "icon.png.zvm".
  return GetPathToCachedFile(resourceId) += kMetaExtension;
}

base::Path CacheFiles::CoordPath() const {
  return _folder / kCoordCacheFileName;
}

void CacheFiles::WriteResource(const std::string& resourceId, base::ByteView content,
                               const CachedResourceMeta& meta) const {
  const base::Path path = GetPathToCachedFile(resourceId);
  // Asked before the replacement, after which the file is there in either case and a first
  // download would pass for an update.
  const bool existed = base::FileExists(path);
  // The meta comes last: its ETag tells the server that this very content is here.
  if (!DoSafely(write_exception, resourceId, [&] { base::ReplaceFile(path, content); })) return;
  if (!SaveResourceMeta(resourceId, meta)) return;
  Analytics::SendResourceStateChanged(resourceId, existed ? ResourceState::updated : ResourceState::downloaded);
}

void CacheFiles::DeleteResource(const std::string& resourceId) const {
  DoSafely(delete_exeption, resourceId, [&] {
    // The meta goes first: if the second removal fails, what remains is a resource without an
    // ETag, for which ContentRequest sends an empty one.
    base::RemoveFile(MetaPath(resourceId));
    base::RemoveFile(GetPathToCachedFile(resourceId));
  });
}

std::optional<base::Bytes> CacheFiles::ReadResource(const std::string& resourceId) const {
  std::optional<base::Bytes> bytes;
  // Not a slip: a failed read is reported under this reason.
  DoSafely(write_exception, resourceId,
           [&] { bytes = ReadUnlessGone(GetPathToCachedFile(resourceId), base::ReadFile); });
  return bytes;
}

std::optional<CachedResourceMeta> CacheFiles::ReadMeta(const std::string& resourceId) const {
  std::optional<CachedResourceMeta> meta;
  DoSafely(read_exception, resourceId, [&] {
    const base::Path path = MetaPath(resourceId);
    if (!base::FileExists(path)) return;
    if (base::FileExists(GetPathToCachedFile(resourceId))) {
      const std::optional<std::string> text = ReadUnlessGone(path, base::ReadTextFile);
      if (!text) return;
      // A parse failure is reported here and leads on to the deletion below, whereas a read error
      // leaves through the outer DoSafely and keeps the file.
      if (DoSafely(parse_error, resourceId, [&] { meta = _jsonProvider->FromJson<CachedResourceMeta>(*text); })) return;
    }
    base::RemoveFile(path);
  });
  return meta;
}

bool CacheFiles::SaveResourceMeta(const std::string& resourceId, const CachedResourceMeta& meta) const {
  return DoSafely(write_exception, resourceId,
                  [&] { base::ReplaceFile(MetaPath(resourceId), _jsonProvider->ToJson(meta)); });
}

void CacheFiles::ClearUnusedFiles(base::DateTime utcNow) const {
  DoSafely(delete_exeption, _folder.string(), [&] {
    for (const base::Path& file : base::ListFiles(_folder)) {
      const std::string name = file.filename();
      // Uses FaultOf and not ValidateResourceId, because the metas lie in the same folder and
      // would each be reported as an invalid id.
      if (name.ends_with(kCoordCacheFileName) || FaultOf(_folder, name)) continue;
      // Wrapped per file, so that one failed deletion does not end the clean-up.
      DoSafely(delete_exeption, file.string(), [&] { DeleteResourceIfExpired(name, utcNow); });
    }
  });
}

void CacheFiles::DeleteResourceIfExpired(const std::string& resourceId, base::DateTime utcNow) const {
  const auto meta = ReadMeta(resourceId);
  if (!meta || !meta->IsExpired(utcNow)) return;
  // The resource goes first; a meta left alone by a failure is removed by the next ReadMeta. The
  // state is sent only after both removals.
  base::RemoveFile(GetPathToCachedFile(resourceId));
  base::RemoveFile(MetaPath(resourceId));
  Analytics::SendResourceStateChanged(resourceId, ResourceState::deleted_expired);
}

}  // namespace tessaly::net::zgas
