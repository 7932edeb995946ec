#pragma once

#include "base/guard.h"
#include "net/asset_server/resource_types.h"
#include "net/asset_server/zgas_request.h"

namespace tessaly::core {
class IJsonProvider;
}
namespace tessaly::platform {
class IConfigController;
}

namespace tessaly::net {

class IRequestsHeadersProvider;
class ZGASServerLink;
namespace zgas {
class ResourceRequestQueue;
struct RequestResourceModel;
struct Services;
}  // namespace zgas

/// The client of the asset server: resources by id, as bytes or as the path of their cached file.
///
/// The cache answers first, and what it gave is checked against the server a moment later; a newer copy is stored for
/// the next read and calls nobody back. What the cache lacks is downloaded. After `onFailed` the client retries
/// silently for some minutes, and calls `onRetrySuccess` if that works. Any callback may be empty, and may run inside
/// the call. A greater priority goes first. Main thread only.
class ResourcesProvider final : public base::Object {
 public:
  using Request = std::shared_ptr<ZGASRequest>;
  using BytesCallback = std::function<void(const base::Bytes&)>;
  using PathCallback = std::function<void(const std::filesystem::path&)>;

  static constexpr int kDefaultRequestsQueueSize = 4;

  /// `requestsQueueSize` limits the content requests in flight; below 1 there is no limit.
  ResourcesProvider(std::shared_ptr<platform::IConfigController> configController, base::Ref<ZGASServerLink> serverLink,
                    std::shared_ptr<core::IJsonProvider> jsonProvider,
                    std::shared_ptr<IRequestsHeadersProvider> requestsHeadersProvider,
                    int requestsQueueSize = kDefaultRequestsQueueSize);

  bool IsResourceCached(const std::string& resourceId) const;
  /// From now on a downloaded copy of the resource is kept only when `holds` says that it holds what its feature's
  /// screens read of it; one that does not is reported, and fetched again as after a failed download, while the cached
  /// copy stays. For the whole run: a newer copy that a read of the cached one finds is checked too.
  void CheckBeforeKeeping(const std::string& resourceId, std::function<bool(const base::Bytes& content)> holds);
  /// Deletes the cached copy.
  void InvalidateResource(const std::string& resourceId);

  Request GetResourceAsBytesArray(const std::string& resourceId, BytesCallback onSuccess, base::Action onFailed,
                                  BytesCallback onRetrySuccess = {}, int priority = 0);
  /// `onSuccess` runs each time more has arrived, with everything so far.
  Request GetResourcesAsBytesArrays(const ResourceIds& resourcesId, ResourceBytesCallback onSuccess,
                                    ResourceIdsCallback onFailed, ResourceBytesCallback onRetrySuccess = {},
                                    int priority = 0);

  /// Answers from the cache alone. On false it starts a download that calls nobody back.
  bool GetResourcePath(const std::string& resourceId, std::filesystem::path& resourcePath);
  Request GetResourcePathAsync(const std::string& resourceId, PathCallback onSuccess, base::Action onFailed,
                               PathCallback onRetrySuccess = {}, int priority = 0);
  /// Unless all are cached, `onSuccess` runs after each download with those downloaded so far, and without the others.
  Request GetResourcesPathsAsync(const ResourceIds& resourcesId, ResourcePathsCallback onSuccess,
                                 ResourceIdsCallback onFailed, ResourcePathsCallback onRetrySuccess = {},
                                 int priority = 0);

 private:
  using StoredCallback = std::function<void(const ResourcePaths& stored, const ResourceIds& missing)>;

  Request GenerateResourceRequest() { return std::make_shared<ZGASRequest>(++_lastResourceRequestId); }
  void HandleCacheRead(zgas::RequestResourceModel request, const ResourceBytes& cached);
  /// Turns delivered bytes into paths, once the cache has written their files or the wait for that is over.
  ResourceBytesCallback WhenStored(StoredCallback onStored);
  engine::Routine WaitForResourceExists(ResourceIds ids, StoredCallback onStored);
  void ScheduleUpdate(const ResourceIds& ids);
  engine::Routine RequestUpdates();

  std::shared_ptr<zgas::Services> _services;
  std::shared_ptr<zgas::ResourceRequestQueue> _requests;
  std::uint64_t _lastResourceRequestId = 0;
  ResourceIds _resourcesToUpdate;
  engine::RoutineHandle _updateRequestsRoutine;
};

}  // namespace tessaly::net
