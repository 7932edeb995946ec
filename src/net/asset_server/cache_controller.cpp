/*
 * Lets the main thread use the asset cache without waiting for content reads or queued writes.
 * Enqueue chains each job onto the last one, and a map holds the pending write of a resource,
 * behind which its reads are started so that they get the new content. Path, meta and coords
 * lookups, by contrast, touch the disk at once on the calling thread and see only what is already
 * written.
 */
#include "net/asset_server/cache_controller.h"

#include <algorithm>

#include "base/files.h"
#include "core/utils/z_time.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "net/asset_server/analytics.h"

namespace tessaly::net::zgas {

using enum GameHandledException;

CacheController::CacheController(std::shared_ptr<const core::IJsonProvider> jsonProvider)
    : _files(
          std::make_shared<CacheFiles>(engine::Device::PersistentDataPath() / "zgas_cache", std::move(jsonProvider))) {
  // The time is taken here and not when the job runs. As the first job in the queue, the clean-up
  // is over before any later write starts.
  Enqueue([now = core::ZTime::UtcNow()](const CacheFiles& files) { files.ClearUnusedFiles(now); });
}

std::optional<base::Path> CacheController::ProvideResourcePath(const std::string& resourceId) const {
  if (!ValidateResourceId(resourceId)) return std::nullopt;
  base::Path path = _files->GetPathToCachedFile(resourceId);
  return base::FileExists(path) ? std::optional(std::move(path)) : std::nullopt;
}

engine::Routine CacheController::ProvideResourcesAsDictionary(ResourceIds resourcesId, int timeOutSeconds,
                                                              ResourceBytesCallback onComplete) {
  base::OrderedMap<std::string, base::Task<SharedBytes>> reads;
  for (const std::string& id : Distinct(resourcesId)) {
    // An empty task means that there is no such resource, so the id is left out. The reads all
    // start before the first wait and share one deadline.
    if (auto read = ProvideResourceAsBytesArray(id)) reads[id] = std::move(read);
  }

  const double deadline = engine::Time::SinceStartup() + timeOutSeconds;
  // Always at least a frame, so that callers see one order of events however fast the disk is.
  for (bool isWaiting = !reads.empty(); isWaiting;) {
    co_await engine::NextFrame();
    const bool hasTime = timeOutSeconds <= 0 || engine::Time::SinceStartup() < deadline;
    isWaiting = hasTime && std::ranges::any_of(reads, [](const auto& entry) { return !entry.second.IsDone(); });
  }

  ResourceBytes resources;
  for (const auto& [id, read] : reads) {
    // A read that missed the deadline, failed or found its file gone is left out, so the callback
    // may get fewer ids than were asked for, or none.
    if (read.IsDone() && read.Get()) resources[id] = read.Get();
  }
  onComplete(resources);
}

base::Task<SharedBytes> CacheController::ProvideResourceAsBytesArray(const std::string& resourceId) {
  // A resource still being written counts as present. An invalid id ends here too: CacheResource
  // never lets it into the map, and IsResourceCached refuses it.
  if (!IsCachingResource(resourceId) && !IsResourceCached(resourceId)) return {};
  UpdateLastAccessTime(resourceId);
  return PendingWrite(resourceId).Then([resourceId, files = _files](const auto&) {
    auto bytes = files->ReadResource(resourceId);
    return bytes ? std::make_shared<const base::Bytes>(std::move(*bytes)) : SharedBytes();
  });
}

void CacheController::UpdateLastAccessTime(const std::string& resourceId) {
  Enqueue([resourceId, now = core::ZTime::UtcNow()](const CacheFiles& files) {
    // Looked up when the job runs, since an earlier job may have deleted the resource; a meta
    // would otherwise be saved for a file that is gone.
    if (!base::FileExists(files.GetPathToCachedFile(resourceId))) return;
    CachedResourceMeta meta = files.ReadMeta(resourceId).value_or(CachedResourceMeta());
    meta.SetLastAccess(now);
    files.SaveResourceMeta(resourceId, meta);
  });
}

void CacheController::CacheResource(const std::string& resourceId, SharedBytes resourceContent,
                                    CachedResourceMeta meta) {
  if (!ValidateResourceId(resourceId)) return;
  // Drops finished entries, so that the map does not grow with every resource stored.
  std::erase_if(_cachingResources, [](const auto& entry) { return entry.second.IsDone(); });
  _cachingResources[resourceId] =
      Enqueue([resourceId, content = std::move(resourceContent), meta = std::move(meta)](const CacheFiles& files) {
        files.WriteResource(resourceId, *content, meta);
      });
}

void CacheController::ClearCachedResource(const std::string& resourceId) {
  if (!ValidateResourceId(resourceId)) return;
  // A caller rejects a download as soon as it is delivered, which may be before it has been written.
  if (IsCachingResource(resourceId)) {
    // Queued behind the write, which would otherwise bring the file back. Its task takes the
    // write's place in the map, so a read asked for now waits for the deletion.
    _cachingResources[resourceId] =
        Enqueue([resourceId](const CacheFiles& files) { files.DeleteResource(resourceId); });
  }
  _files->DeleteResource(resourceId);
  Analytics::SendResourceStateChanged(resourceId, ResourceState::invalidated);
}

std::optional<CachedResourceMeta> CacheController::GetCachedResourceMeta(const std::string& resourceId) const {
  return ValidateResourceId(resourceId) ? _files->ReadMeta(resourceId) : std::nullopt;
}

void CacheController::UpdateResourceExpirationSeconds(const std::string& resourceId, int expirationSeconds) {
  if (!ValidateResourceId(resourceId)) return;
  Enqueue([resourceId, expirationSeconds](const CacheFiles& files) {
    // Read inside the job, so that it changes the meta that an earlier CacheResource has queued
    // and not an older one.
    auto meta = files.ReadMeta(resourceId);
    if (!meta || meta->ExpirationSeconds == expirationSeconds) return;
    meta->ExpirationSeconds = expirationSeconds;
    files.SaveResourceMeta(resourceId, *meta);
  });
}

std::optional<std::string> CacheController::GetCoordsContent() const {
  const base::Path path = _files->CoordPath();
  std::optional<std::string> content;
  if (base::FileExists(path)) DoSafely(no_file, path.string(), [&] { content = base::ReadTextFile(path); });
  return content;
}

void CacheController::CacheCoord(std::string coordContent) {
  Enqueue([content = std::move(coordContent)](const CacheFiles& files) {
    DoSafely(write_exception, files.CoordPath().string(), [&] { base::ReplaceFile(files.CoordPath(), content); });
  });
}

void CacheController::ClearCoordsContent() {
  DoSafely(delete_exeption, _files->CoordPath().string(), [this] { base::RemoveFile(_files->CoordPath()); });
}

base::Task<> CacheController::PendingWrite(const std::string& resourceId) const {
  const auto found = _cachingResources.find(resourceId);
  // The empty task for an unknown id has to count as done; IsCachingResource relies on that.
  return found == _cachingResources.end() ? base::Task<>() : found->second;
}

base::Task<> CacheController::Enqueue(std::function<void(const CacheFiles&)> work) {
  // The job holds its own reference to the files object, so it does not depend on the controller
  // still being there.
  return _lastWrite = _lastWrite.Then([files = _files, work = std::move(work)](const auto&) { work(*files); });
}

}  // namespace tessaly::net::zgas
