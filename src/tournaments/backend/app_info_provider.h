#pragma once

#include <string>
#include <vector>

#include "tournaments/tournaments_host_contract.h"

namespace tessaly::tournaments {

/// The application's side of each request. Identifiers are read once a run: a user who signs in later is seen at the
/// next start.
class AppInfoProvider {
 public:
  static constexpr int kNextTimePopUpSkipInSeconds = 172800;

  AppInfoProvider(const TournamentsSettings& settings, const TournamentsInitializationData& data);

  const std::string& Zaid() const { return _zaid; }
  const std::string& Zuid() const { return _zuid; }
  std::string AppVersion() const;
  std::vector<std::string> ActualGroups() const;
  /// Remote configuration's "tournaments_next_update_h", 6 by default.
  int NextUpdateDefaultValueInHours() const;
  const std::string& DefaultBundleDataName() const { return _defaultBundleDataName; }
  bool UseSwipeForLeaderboards() const { return _useSwipeForLeaderboards; }

 private:
  const TournamentsInitializationData& _data;
  std::string _zaid;
  std::string _zuid;
  std::string _defaultBundleDataName;
  bool _useSwipeForLeaderboards = false;
};

}  // namespace tessaly::tournaments
