#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "events/framework/records/master_config.h"
#include "preparation_event/records/preparation_event_enums.h"

// What an event shows and claims, as functions of what it has saved and downloaded.

namespace tessaly::preparation_event {

struct BannerFacts {
  PreparationEventState state = PreparationEventState::New;
  bool isBalanceReady = false;
  /// VIP mode is on in the balance.
  bool isVipBalance = false;
  bool isResourcesDownloaded = false;
  bool isLevelsDownloaded = false;
  bool isBannerShown = false;
  bool isBannerHidden = false;
  bool isAutoFinishedByTime = false;
};

bool CanShowBanner(const BannerFacts& facts);

struct WidgetFacts {
  PreparationEventState state = PreparationEventState::New;
  bool hasSegmentBalance = false;
  bool isAutoFinishedByTime = false;
  bool needSkipFinishPopup = false;
  bool isWidgetCompleted = false;
  bool isWin = false;
};

bool CanShowWidget(const WidgetFacts& facts);

/// "skipped", "win" or "time".
std::string_view FinishReason(bool isSkipped, bool isWin);

/// The award a win claims: by value, ascending and stable, the second for a VIP event and the first otherwise;
/// nothing when there are not so many.
std::optional<std::uint32_t> AwardToClaim(const std::vector<events::MasterConfigEventAwardPtr>& awards, bool isVip);

}  // namespace tessaly::preparation_event
