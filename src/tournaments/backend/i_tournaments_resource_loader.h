#pragma once

#include <functional>
#include <string>

namespace tessaly::tournaments {

struct TournamentsResponseData;

/// Fetches a tournament's bundle from the asset server and installs it. Each step calls back only on success; a step
/// asked for while one of its kind runs is dropped.
class ITournamentsResourceLoader {
 public:
  virtual ~ITournamentsResourceLoader() = default;

  virtual void DownloadTournamentResources(const TournamentsResponseData& response,
                                           std::function<void(const std::string& resourceId)> onSuccess) = 0;
  virtual void LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded) = 0;
  virtual void CleanUpAfterDownload(const std::string& resourceId) = 0;
  /// Forgets what is fetched or loaded and uninstalls the current bundle; the asset server's copy stays.
  virtual void ClearAllData() = 0;
  virtual bool HasBundleData() const = 0;
};

}  // namespace tessaly::tournaments
