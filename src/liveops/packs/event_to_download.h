#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "liveops/model/live_ops_config.h"

namespace tessaly::liveops {

/// One pack of an event still to fetch.
struct PackageData {
  LiveOpsResourceType ResourceType = LiveOpsResourceType::ResourcePack;
  LiveOpsConfigResource RequiredResource;
  base::DateTime StartDownloadTime;
  /// An older version is cached; the new one waits as a pending update.
  bool IsUpdate = false;
  std::int64_t Size = 0;
  float Progress = 0;
  /// Failures counted by the resource manager.
  std::int32_t Tries = 0;

  PackId GetPackId() const { return {ResourceType, RequiredResource.id}; }
};

enum class DownloadState { Progress = 1, Update = 2, Complete = 3 };

/// The pack downloads of one event, worked from the front.
class EventToDownload {
 public:
  std::int32_t Id = 0;
  std::string AnalyticsId;
  std::deque<PackageData> Packages;
  std::vector<LiveOpsResourceType> UpToDatePackages;
  std::int32_t TotalPackagesCount = 0;
  base::DateTime StartDownloadTime;
  bool IsFailed = false;
  bool IsUpdate = false;

  EventToDownload(const LiveOpsEventConfig& config, std::deque<PackageData> packages,
                  std::vector<LiveOpsResourceType> upToDatePackages);

  /// `Complete` with nothing left, `Update` when every package left is an update, else `Progress`.
  DownloadState State() const;
  /// Only the first call counts.
  void StartDownload();
  bool IsStarted() const { return _isStarted; }
  /// The first package, or null.
  PackageData* Next();
  void PackageLoaded();

 private:
  bool _isStarted = false;
};

}  // namespace tessaly::liveops
