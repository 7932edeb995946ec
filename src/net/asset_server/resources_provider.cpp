/*
 * Answers from the cache where it can and passes the rest to the request queue. For bytes, a
 * routine reads the cache and HandleCacheRead then decides what is still lacking; for paths, the
 * cache is looked up on the spot, and a download is reported only after waiting for the files to
 * be stored. Resources served wholly from the cache are still re-validated: ScheduleUpdate gathers
 * their ids for a moment and RequestUpdates sends them as one request without callbacks. The
 * asynchronous calls return a handle for progress, while results come through the callbacks.
 */
#include "net/asset_server/resources_provider.h"

#include "engine/scene/time.h"
#include "net/asset_server/analytics.h"
#include "net/asset_server/resource_request_queue.h"
#include "net/asset_server/services.h"

namespace tessaly::net {
namespace {

constexpr float kFileExistsTimeoutSeconds = 5;
constexpr double kAccumulatingUpdateRequestsInterval = 0.1;

// A request for one id delivers and fails no other, which is all that these three rely on.

ResourceIdsCallback WithoutIds(base::Action onFailed) {
  return [onFailed = std::move(onFailed)](const ResourceIds&) { base::Invoke(onFailed); };
}

ResourceBytesCallback BytesOf(const std::string& id, ResourcesProvider::BytesCallback callback) {
  return [id, callback = std::move(callback)](const ResourceBytes& all) { base::Invoke(callback, *all.at(id)); };
}

ResourcePathsCallback PathOf(const std::string& id, ResourcesProvider::PathCallback callback, base::Action onFailed) {
  return [id, callback = std::move(callback), onFailed = std::move(onFailed)](const ResourcePaths& all) {
    // The id can be absent after a silent retry, whose map of stored paths is passed on even when
    // it is empty. The caller then hears of it through onFailed.
    if (all.contains(id)) return base::Invoke(callback, all.at(id));
    zgas::Analytics::SendGameHandledExceptionMainTread(zgas::GameHandledException::invalid_value, id,
                                                       "Not path for resource");
    base::Invoke(onFailed);
  };
}

template <class Map>
ResourceIds MissingFrom(const Map& found, const ResourceIds& ids) {
  // Duplicates collapse before the comparison: with "a" found, the ids "a", "b", "b" leave just
  // "b".
  ResourceIds missing = Distinct(ids);
  std::erase_if(missing, [&](const std::string& id) { return found.contains(id); });
  return missing;
}

ResourcePaths CachedPaths(const zgas::CacheController& cache, const ResourceIds& ids) {
  ResourcePaths paths;
  for (const std::string& id : Distinct(ids)) {
    // An id without a path is left out instead of getting an empty one, so that MissingFrom can
    // tell which ones are lacking.
    if (auto path = cache.ProvideResourcePath(id)) paths[id] = std::move(*path);
  }
  return paths;
}

}  // namespace

ResourcesProvider::ResourcesProvider(std::shared_ptr<platform::IConfigController> configController,
                                     base::Ref<ZGASServerLink> serverLink,
                                     std::shared_ptr<core::IJsonProvider> jsonProvider,
                                     std::shared_ptr<IRequestsHeadersProvider> requestsHeadersProvider,
                                     int requestsQueueSize) {
  // First, since the cache's clean-up reports what it deletes.
  if (configController) zgas::Analytics::Init(*configController);
  _services = std::make_shared<zgas::Services>(std::move(serverLink), std::move(jsonProvider),
                                               std::move(requestsHeadersProvider));
  // Needs the services to be complete, since building the queue creates the coordinator's
  // controller, which reads the cache and sends its first request right away.
  _requests = std::make_shared<zgas::ResourceRequestQueue>(_services, requestsQueueSize);
}

bool ResourcesProvider::IsResourceCached(const std::string& resourceId) const {
  return _services->Cache->IsResourceCached(resourceId);
}

void ResourcesProvider::CheckBeforeKeeping(const std::string& resourceId,
                                           std::function<bool(const base::Bytes& content)> holds) {
  // A later check for the same id replaces the earlier one.
  _services->KeepChecks[resourceId] = std::move(holds);
}

void ResourcesProvider::InvalidateResource(const std::string& resourceId) {
  _services->Cache->ClearCachedResource(resourceId);
}

ResourcesProvider::Request ResourcesProvider::GetResourceAsBytesArray(const std::string& resourceId,
                                                                      BytesCallback onSuccess, base::Action onFailed,
                                                                      BytesCallback onRetrySuccess, int priority) {
  return GetResourcesAsBytesArrays({resourceId}, BytesOf(resourceId, std::move(onSuccess)),
                                   WithoutIds(std::move(onFailed)), BytesOf(resourceId, std::move(onRetrySuccess)),
                                   priority);
}

ResourcesProvider::Request ResourcesProvider::GetResourcesAsBytesArrays(const ResourceIds& resourcesId,
                                                                        ResourceBytesCallback onSuccess,
                                                                        ResourceIdsCallback onFailed,
                                                                        ResourceBytesCallback onRetrySuccess,
                                                                        int priority) {
  const zgas::RequestResourceModel request{.ResourcesId = resourcesId,
                                           .OnSuccess = std::move(onSuccess),
                                           .OnFailed = std::move(onFailed),
                                           .OnRetrySuccess = std::move(onRetrySuccess),
                                           .Priority = priority,
                                           .Handle = GenerateResourceRequest()};
  // The lambda has its own copy of the model but shares the handle, so progress set later shows on
  // the one returned below.
  const auto onRead = [this, request](const ResourceBytes& cached) { HandleCacheRead(request, cached); };
  _services->Helper->StartRoutine(_services->Cache->ProvideResourcesAsDictionary(
      resourcesId, _services->Link->GetTimeout(), base::Guard(this, onRead)));
  return request.Handle;
}

void ResourcesProvider::HandleCacheRead(zgas::RequestResourceModel request, const ResourceBytes& cached) {
  // For ids "a", "b" and "c" with "a" cached, "b" and "c" are lacking. The caller gets "a" at
  // once, and the request still carries all three ids, so that "a" is re-validated along with the
  // download.
  request.Lacking = MissingFrom(cached, request.ResourcesId);
  // An empty list of ids ends up here too: OnSuccess is called with an empty map.
  if (request.Lacking.empty()) {
    // Set before the delivery, so that the callback already sees a finished handle.
    request.SetResourceRequestProgress(ZGASRequest::kDone);
    request.Deliver(cached);
    return ScheduleUpdate(request.ResourcesId);
  }
  if (!cached.empty()) request.Deliver(cached);
  // Later deliveries include the cached resources as well, so each one shows all that the caller
  // has so far. The capture takes the old callback before the assignment replaces it.
  // OnRetrySuccess is not wrapped and gets no cached entries added.
  request.OnSuccess = [cached, onSuccess = std::move(request.OnSuccess)](ResourceBytes merged) {
    // An id that is already in the delivery keeps its downloaded bytes; the cached ones only fill
    // gaps.
    for (const auto& [id, bytes] : cached) merged.try_emplace(id, bytes);
    base::Invoke(onSuccess, merged);
  };
  _requests->RequestResource(std::move(request));
}

bool ResourcesProvider::GetResourcePath(const std::string& resourceId, std::filesystem::path& resourcePath) {
  const auto path = _services->Cache->ProvideResourcePath(resourceId);
  resourcePath = path.value_or("");
  // After a miss the output path is empty and the request has no callbacks, so the caller learns
  // of the outcome only by asking again.
  path ? ScheduleUpdate({resourceId}) : _requests->RequestResource({.ResourcesId = {resourceId}});
  return path.has_value();
}

ResourcesProvider::Request ResourcesProvider::GetResourcePathAsync(const std::string& resourceId,
                                                                   PathCallback onSuccess, base::Action onFailed,
                                                                   PathCallback onRetrySuccess, int priority) {
  // onFailed is copied into each of the three callbacks, since a failed download, a file that was
  // not stored and a retry can each need it.
  return GetResourcesPathsAsync({resourceId}, PathOf(resourceId, std::move(onSuccess), onFailed), WithoutIds(onFailed),
                                PathOf(resourceId, std::move(onRetrySuccess), onFailed), priority);
}

ResourcesProvider::Request ResourcesProvider::GetResourcesPathsAsync(const ResourceIds& resourcesId,
                                                                     ResourcePathsCallback onSuccess,
                                                                     ResourceIdsCallback onFailed,
                                                                     ResourcePathsCallback onRetrySuccess,
                                                                     int priority) {
  // onSuccess may drop the last owner of the provider, and ScheduleUpdate still uses its members
  // after that.
  const auto pin = base::Pin(this);
  const Request handle = GenerateResourceRequest();
  const ResourcePaths cached = CachedPaths(*_services->Cache, resourcesId);
  const ResourceIds lacking = MissingFrom(cached, resourcesId);
  if (lacking.empty()) {
    handle->SetProgress(ZGASRequest::kDone);
    base::Invoke(onSuccess, cached);
    ScheduleUpdate(resourcesId);
    return handle;
  }

  // One delivery can lead to both calls: if "b" and "c" were downloaded but only "b" was stored in
  // time, onSuccess gets the path of "b" and onFailed gets "c".
  const auto afterDownload = [onSuccess, onFailed](const ResourcePaths& stored, const ResourceIds& missing) {
    if (!stored.empty()) base::Invoke(onSuccess, stored);
    if (!missing.empty()) base::Invoke(onFailed, missing);
  };
  // Missing ids are not reported here, and the map may be empty; the callback has to check for its
  // ids, as PathOf does.
  const auto afterRetry = [onRetrySuccess](const ResourcePaths& stored, const ResourceIds&) {
    base::Invoke(onRetrySuccess, stored);
  };
  _requests->RequestResource({.ResourcesId = resourcesId,
                              .Lacking = lacking,
                              .OnSuccess = WhenStored(afterDownload),
                              .OnFailed = onFailed,
                              .OnRetrySuccess = WhenStored(afterRetry),
                              .Priority = priority,
                              .Handle = handle});
  return handle;
}

// Turns a callback for paths into one for bytes. Only the ids of a delivery are kept, because the
// paths are looked up again in the cache once the wait is over. Each delivery starts a wait of its
// own.
ResourceBytesCallback ResourcesProvider::WhenStored(StoredCallback onStored) {
  return base::Guard(this, [this, onStored = std::move(onStored)](const ResourceBytes& delivered) {
    ResourceIds ids;
    for (const auto& [id, bytes] : delivered) ids.push_back(id);
    _services->Helper->StartRoutine(WaitForResourceExists(std::move(ids), onStored));
  });
}

// Both parameters are taken by value, since the routine goes on after its caller has returned and
// references could dangle.
engine::Routine ResourcesProvider::WaitForResourceExists(ResourceIds ids, StoredCallback onStored) {
  const zgas::CacheController& cache = *_services->Cache;
  const auto isStored = [&](const std::string& id) {
    // Being cached is not enough while the resource is still being written, as the entry may be
    // the previous copy.
    return !cache.IsCachingResource(id) && cache.IsResourceCached(id);
  };
  // The condition is tested before the first pause, so files that are already stored cost no
  // frame. When the time is up the loop just ends, and whatever is not there by then is passed on
  // as missing.
  for (float elapsed = 0; elapsed < kFileExistsTimeoutSeconds && !std::ranges::all_of(ids, isStored);) {
    elapsed += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  const ResourcePaths stored = CachedPaths(cache, ids);
  onStored(stored, MissingFrom(stored, ids));
}

void ResourcesProvider::ScheduleUpdate(const ResourceIds& ids) {
  // Added before the check for a running routine, so ids that come during its pause join the same
  // request.
  _resourcesToUpdate.insert(_resourcesToUpdate.end(), ids.begin(), ids.end());
  if (_resourcesToUpdate.empty() || _updateRequestsRoutine.IsRunning()) return;
  _updateRequestsRoutine = _services->Helper->StartRoutine(RequestUpdates());
}

engine::Routine ResourcesProvider::RequestUpdates() {
  co_await engine::Seconds(kAccumulatingUpdateRequestsInterval);
  // Several hits on one resource become one entry: "a", "b" and "a" within the interval are sent
  // as "a" and "b". The list is emptied in the same step, so no id is sent again with the next
  // batch.
  _requests->RequestResource({.ResourcesId = Distinct(std::exchange(_resourcesToUpdate, {}))});
}

}  // namespace tessaly::net
