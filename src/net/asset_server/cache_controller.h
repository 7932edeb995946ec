#pragma once

#include <map>

#include "base/guard.h"
#include "base/tasks.h"
#include "engine/scene/routine.h"
#include "net/asset_server/cache_files.h"
#include "net/asset_server/resource_types.h"

namespace tessaly::net::zgas {

/// The asset cache as the frame loop sees it. Contents are read on workers, and every write runs in one background
/// queue, in the order asked, so that no frame waits for the disk. An invalid id is reported and counts as missing.
/// Main thread only.
class CacheController final : public base::Object {
 public:
  /// Starts the clean-up of expired resources, the only one of the run.
  explicit CacheController(std::shared_ptr<const core::IJsonProvider> jsonProvider);

  bool ValidateResourceId(const std::string& resourceId) const { return _files->ValidateResourceId(resourceId); }
  bool IsResourceCached(const std::string& resourceId) const { return ProvideResourcePath(resourceId).has_value(); }
  /// From `CacheResource` until its write has ended.
  bool IsCachingResource(const std::string& resourceId) const { return !PendingWrite(resourceId).IsDone(); }
  std::optional<std::filesystem::path> ProvideResourcePath(const std::string& resourceId) const;
  /// Gives `onComplete` what could be read within `timeOutSeconds` of real time (0 for no limit), in its first step if
  /// none of the files is there. A read refreshes the resource's access time.
  engine::Routine ProvideResourcesAsDictionary(ResourceIds resourcesId, int timeOutSeconds,
                                               ResourceBytesCallback onComplete);

  void CacheResource(const std::string& resourceId, SharedBytes resourceContent, CachedResourceMeta meta);
  void ClearCachedResource(const std::string& resourceId);

  std::optional<CachedResourceMeta> GetCachedResourceMeta(const std::string& resourceId) const;
  void UpdateResourceExpirationSeconds(const std::string& resourceId, int expirationSeconds);

  std::optional<std::string> GetCoordsContent() const;
  void CacheCoord(std::string coordContent);
  void ClearCoordsContent();

 private:
  /// The result is null after a failure, and the task is empty when there is no such file.
  base::Task<SharedBytes> ProvideResourceAsBytesArray(const std::string& resourceId);
  void UpdateLastAccessTime(const std::string& resourceId);
  base::Task<> PendingWrite(const std::string& resourceId) const;
  base::Task<> Enqueue(std::function<void(const CacheFiles&)> work);

  std::shared_ptr<const CacheFiles> _files;
  base::Task<> _lastWrite;
  std::map<std::string, base::Task<>> _cachingResources;
};

}  // namespace tessaly::net::zgas
