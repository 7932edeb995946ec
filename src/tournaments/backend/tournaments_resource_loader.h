#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/event.h"
#include "base/object.h"
#include "tournaments/backend/i_tournaments_resource_loader.h"

namespace tessaly::ui {
class FeatureBundleLoader;
}

namespace tessaly::tournaments {

class CachedResourcesDataWrapper;
class TournamentsBundleData;
class TournamentsController;

/// The asset server's side: what was fetched, kept in "cached_resources" so that a new application version throws it
/// out of the server's cache.
class TournamentsResourceManager {
 public:
  /// Invalidates everything fetched under another application version.
  explicit TournamentsResourceManager(TournamentsController& controller);

  void DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                        std::function<void(const base::Bytes&)> onSuccess,
                        std::function<void(const std::string&)> onFailed);
  /// Drops the cached copy and its entry.
  void UnloadZgasResource(const std::string& resourceId);
  void InvalidateResource(const std::string& resourceId);

 private:
  TournamentsController& _controller;
  std::shared_ptr<CachedResourcesDataWrapper> _cached;
};

/// The installed bundle data; the module's texts and screens come from it. `Installed` tells the screens' side to
/// register the new data's texts and templates and drop those of the old.
class TournamentsBundleDataController {
 public:
  base::Event<const TournamentsBundleData*> Installed;

  void SetCurrentBundleData(const std::string& resourceId, base::Ref<TournamentsBundleData> data);
  /// Null once the asset is gone.
  const TournamentsBundleData* CurrentBundleData() const;
  const std::string& ResourceId() const { return _resourceId; }

 private:
  std::string _resourceId;
  base::Ref<TournamentsBundleData> _data;
};

/// Fetches the bundle of a reply's tournament and, when asked, loads and installs it. A fetch or load that was
/// superseded is discarded and its resource unloaded.
class TournamentsResourceLoader final : public base::Object, public ITournamentsResourceLoader {
 public:
  explicit TournamentsResourceLoader(TournamentsController& controller);
  ~TournamentsResourceLoader() override;

  void DownloadTournamentResources(const TournamentsResponseData& response,
                                   std::function<void(const std::string& resourceId)> onSuccess,
                                   std::function<void()> onFailed) override;
  void LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded,
                      std::function<void()> onFailed) override;
  void CleanUpAfterDownload(const std::string& resourceId) override;
  std::string ResourceIdOf(const TournamentsResponseData& response) const override;
  void ClearAllData() override;
  bool HasBundleData() const override { return BundleData.CurrentBundleData() != nullptr; }

  /// The id, or the settings' default bundle when it is empty.
  std::string GetResourceName(const std::string& id) const;

  TournamentsBundleDataController BundleData;

 private:
  struct RawBundleData {
    std::string resourceId;
    base::Bytes rawAbData;
  };

  void CleanUpAfterLoadToMemory(const std::string& resourceId);

  TournamentsController& _controller;
  TournamentsResourceManager _resources;
  std::shared_ptr<ui::FeatureBundleLoader> _bundles;
  std::string _downloading;
  std::string _loading;
  std::optional<RawBundleData> _fetched;
};

std::shared_ptr<ITournamentsResourceLoader> MakeTournamentsResourceLoader(TournamentsController& controller);

}  // namespace tessaly::tournaments
