#pragma once

#include <functional>
#include <string>

namespace tessaly::tournaments {

struct TournamentsResponseData;

/// Fetches a tournament's bundle from the asset server and installs it. A step asked for while one of its kind runs is
/// dropped. `onFailed` runs when a step gave up with nothing to show: no bytes arrived, or they did not load into valid
/// bundle data. A step that was superseded, or refused, calls neither.
class ITournamentsResourceLoader {
 public:
  virtual ~ITournamentsResourceLoader() = default;

  virtual void DownloadTournamentResources(const TournamentsResponseData& response,
                                           std::function<void(const std::string& resourceId)> onSuccess,
                                           std::function<void()> onFailed) = 0;
  virtual void LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded,
                              std::function<void()> onFailed) = 0;
  virtual void CleanUpAfterDownload(const std::string& resourceId) = 0;
  /// The resource that `DownloadTournamentResources` fetches for the reply: its tournament's, or the default bundle.
  virtual std::string ResourceIdOf(const TournamentsResponseData& response) const = 0;
  /// Forgets what is fetched or loaded and uninstalls the current bundle; the asset server's copy stays.
  virtual void ClearAllData() = 0;
  virtual bool HasBundleData() const = 0;
};

}  // namespace tessaly::tournaments
