#include "liveops/packs/event_to_download.h"

#include <algorithm>

#include "liveops/core/live_ops_time.h"

namespace tessaly::liveops {

EventToDownload::EventToDownload(const LiveOpsEventConfig& config, std::deque<PackageData> packages,
                                 std::vector<LiveOpsResourceType> upToDatePackages)
    : Id(config.id),
      AnalyticsId(config.analytics_id),
      Packages(std::move(packages)),
      UpToDatePackages(std::move(upToDatePackages)),
      TotalPackagesCount(static_cast<std::int32_t>(Packages.size())) {}

DownloadState EventToDownload::State() const {
  if (Packages.empty()) return DownloadState::Complete;
  return std::ranges::all_of(Packages, &PackageData::IsUpdate) ? DownloadState::Update : DownloadState::Progress;
}

void EventToDownload::StartDownload() {
  if (_isStarted) return;
  _isStarted = true;
  IsUpdate = State() == DownloadState::Update;
  StartDownloadTime = LiveOpsTimeManager::Now();
}

PackageData* EventToDownload::Next() {
  return Packages.empty() ? nullptr : &Packages.front();
}

void EventToDownload::PackageLoaded() {
  if (!Packages.empty()) Packages.pop_front();
}

}  // namespace tessaly::liveops
