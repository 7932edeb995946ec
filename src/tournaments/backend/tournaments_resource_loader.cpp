/*
 * Takes a tournament's bundle from the asset server to installed data in two steps.
 * DownloadTournamentResources fetches the bytes into _fetched, and LoadBundleData, called after
 * that, turns them into TournamentsBundleData and installs it through BundleData. _downloading and
 * _loading name the bundle that each step is waiting for; a callback whose id no longer matches
 * tidies up at most and reports to no one. Bytes that prove unusable are also invalidated at the
 * asset server. A stored list of fetched ids lets a new app version invalidate the earlier
 * bundles.
 */
#include "tournaments/backend/tournaments_resource_loader.h"

#include "base/guard.h"
#include "net/asset_server/resources_provider.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_bundle_needs.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_controller.h"
#include "ui/feature_data/feature_bundle_loader.h"

namespace tessaly::tournaments {

TournamentsResourceManager::TournamentsResourceManager(TournamentsController& controller)
    : _controller(controller), _cached(CachedResourcesDataWrapper::Create(*controller.Data().LocalStorage)) {
  const std::string version = controller.AppInfo().AppVersion();
  CachedResourcesData& cached = *_cached->Data();
  // Bundles fetched under the same app version stay; a different version invalidates each listed
  // one, then starts an empty list under the new version.
  if (cached.CachedAppVersion == version) return;
  // Calls InvalidateResource and not UnloadZgasResource, which would remove ids from the very list
  // that this loop walks.
  for (const std::string& id : cached.CachedResources) InvalidateResource(id);
  cached.CachedResources.clear();
  cached.CachedAppVersion = version;
  _cached->WriteAsync();
}

void TournamentsResourceManager::DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                                                  std::function<void(const base::Bytes&)> onSuccess,
                                                  std::function<void(const std::string&)> onFailed) {
  // Fails within the call, with no request and no analytics event.
  if (resourceId.empty()) return onFailed(resourceId);
  // The callbacks hold the record itself and not this manager, so the id is still noted if the
  // manager is gone by then.
  const auto cached = _cached;
  // Set before the fetch, so that the check is in place when the bytes arrive.
  _controller.Data().ResourcesProvider->CheckBeforeKeeping(resourceId, HoldsTournamentsBundle);
  _controller.Data().ResourcesProvider->GetResourceAsBytesArray(
      resourceId,
      [cached, resourceId, onSuccess](const base::Bytes& bytes) {
        cached->Add(resourceId);
        cached->WriteAsync();
        onSuccess(bytes);
      },
      [tournamentName, resourceId, onFailed] {
        TournamentsAnalytics::DownLoadError(tournamentName, "");
        onFailed(resourceId);
      });
}

void TournamentsResourceManager::UnloadZgasResource(const std::string& resourceId) {
  // An empty id does nothing, which ClearAllData relies on.
  if (resourceId.empty()) return;
  InvalidateResource(resourceId);
  _cached->Remove(resourceId);
  _cached->WriteAsync();
}

void TournamentsResourceManager::InvalidateResource(const std::string& resourceId) {
  _controller.Data().ResourcesProvider->InvalidateResource(resourceId);
}

void TournamentsBundleDataController::SetCurrentBundleData(const std::string& resourceId,
                                                           base::Ref<TournamentsBundleData> data) {
  // An id is kept only together with data, so clearing the data also empties ResourceId.
  _resourceId = data ? resourceId : std::string();
  _data = data;
  // Raised after both fields are set, so that a listener that asks for the current data gets the
  // new one. Listeners receive null when the data is cleared.
  Installed.Raise(_data.Get());
}

const TournamentsBundleData* TournamentsBundleDataController::CurrentBundleData() const {
  return _data.Get();
}

TournamentsResourceLoader::TournamentsResourceLoader(TournamentsController& controller)
    : _controller(controller), _resources(controller), _bundles(std::make_shared<ui::FeatureBundleLoader>()) {}

TournamentsResourceLoader::~TournamentsResourceLoader() = default;

std::string TournamentsResourceLoader::GetResourceName(const std::string& id) const {
  return id.empty() ? _controller.AppInfo().DefaultBundleDataName() : id;
}

std::string TournamentsResourceLoader::ResourceIdOf(const TournamentsResponseData& response) const {
  const TournamentRecord actual = response.GetActualTournamentResponse();
  const auto info = actual ? actual->Info() : nullptr;
  // A tournament that names no bundle, and a reply without a tournament, both give the app's
  // default bundle name.
  return GetResourceName(info ? info->Zgas : std::string());
}

// onSuccess has to be set, while onFailed may be empty. During another download, or without a
// tournament's info, the call returns and neither is called.
void TournamentsResourceLoader::DownloadTournamentResources(
    const TournamentsResponseData& response, std::function<void(const std::string& resourceId)> onSuccess,
    std::function<void()> onFailed) {
  if (!_downloading.empty()) return;
  const TournamentRecord actual = response.GetActualTournamentResponse();
  const auto info = actual ? actual->Info() : nullptr;
  if (!info) return;
  const std::string id = ResourceIdOf(response);
  const std::string name = info->Name;
  // Set before the call, since DownloadResource can fail at once and the failure callback compares
  // its id with this one.
  _downloading = id;
  _resources.DownloadResource(id, name,
                              base::Guard(this,
                                          [this, id, name, onSuccess, onFailed](const base::Bytes& bytes) {
                                            const bool isNeeded = _downloading == id;
                                            // Cleared before the callbacks run, so that they can
                                            // start another download.
                                            if (isNeeded) _downloading.clear();
                                            if (bytes.empty()) {
                                              // An empty download counts as broken content: it is
                                              // reported and its copy dropped even if nobody waits
                                              // for it any more.
                                              TournamentsAnalytics::ContentError(name);
                                              _resources.UnloadZgasResource(id);
                                              if (isNeeded && onFailed) onFailed();
                                              return;
                                            }
                                            // Happens when ClearAllData ran during the download:
                                            // _downloading is empty by now, so the bytes are not
                                            // stored and the copy is dropped.
                                            if (!isNeeded) return _resources.UnloadZgasResource(id);
                                            _fetched = RawBundleData{.resourceId = id, .rawAbData = bytes};
                                            onSuccess(id);
                                          }),
                              base::Guard(this, [this, onFailed](const std::string& failedId) {
                                if (_downloading != failedId) return;
                                _downloading.clear();
                                if (onFailed) onFailed();
                              }));
}

void TournamentsResourceLoader::LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded,
                                               std::function<void()> onFailed) {
  // Needs a finished download and no load in progress; otherwise it returns without calling back.
  if (!_fetched || _fetched->rawAbData.empty() || _fetched->resourceId.empty() || !_loading.empty()) return;
  const std::string id = _fetched->resourceId;
  _loading = id;
  // Handles a bundle that could not be loaded at all. The bytes and the kept copy go in any case,
  // but onFailed is called only while this load is still the awaited one.
  const auto fail = base::Guard(this, [this, id, tournamentName, onFailed] {
    TournamentsAnalytics::ContentError(tournamentName);
    _fetched.reset();
    _resources.UnloadZgasResource(id);
    if (_loading != id) return;
    _loading.clear();
    if (onFailed) onFailed();
  });
  // Logs an error if the asset's name is not among the bundle's stated needs; the load goes on
  // either way.
  ExpectTournamentsBundleStated(TournamentsBundleData::kAssetName);
  _bundles->Load<TournamentsBundleData>(
      _fetched->rawAbData, TournamentsBundleData::kAssetName,
      base::Guard(this,
                  [this, id, tournamentName, onLoaded, onFailed](base::Ref<TournamentsBundleData> data) {
                    const bool isNeeded = _loading == id;
                    if (isNeeded) _loading.clear();
                    // The check at download covers names only, so a bundle can pass it and still
                    // have no tutorial page; IsValid catches that here.
                    if (isNeeded && data && data->IsValid()) {
                      // The raw bytes are no longer needed once the asset exists. The kept copy
                      // and the loaded bundle stay, as the installed data comes from them.
                      _fetched.reset();
                      BundleData.SetCurrentBundleData(id, data);
                      if (onLoaded) onLoaded();
                      return;
                    }
                    if (isNeeded) TournamentsAnalytics::ContentError(tournamentName);
                    // Data that is missing, not valid or no longer awaited is unloaded along with
                    // its bytes and kept copy.
                    CleanUpAfterLoadToMemory(id);
                    if (isNeeded && onFailed) onFailed();
                  }),
      fail);
}

// For fetched bytes that will not be loaded; no bundle is in memory yet, so there is none to
// unload.
void TournamentsResourceLoader::CleanUpAfterDownload(const std::string& resourceId) {
  _fetched.reset();
  _resources.UnloadZgasResource(resourceId);
}

void TournamentsResourceLoader::CleanUpAfterLoadToMemory(const std::string& resourceId) {
  _resources.UnloadZgasResource(resourceId);
  _fetched.reset();
  _bundles->Unload();
}

void TournamentsResourceLoader::ClearAllData() {
  // With both ids empty, callbacks of a running download or load no longer match and cannot
  // install anything.
  _downloading.clear();
  _loading.clear();
  // Listeners are told to let go of the data before the bundle behind it is unloaded.
  BundleData.SetCurrentBundleData({}, nullptr);
  // The empty id keeps the asset server's copy for the next time.
  CleanUpAfterLoadToMemory(BundleData.ResourceId());
}

std::shared_ptr<ITournamentsResourceLoader> MakeTournamentsResourceLoader(TournamentsController& controller) {
  return std::make_shared<TournamentsResourceLoader>(controller);
}

}  // namespace tessaly::tournaments
