/*
 * Decides from plain facts whether the banner and widget show, how a finish is named and which
 * award a win claims. The functions keep no state and don't depend on one another.
 */
#include "preparation_event/rules/event_rules.h"

#include <algorithm>

namespace tessaly::preparation_event {

bool CanShowBanner(const BannerFacts& facts) {
  using enum PreparationEventState;
  if (!facts.isBalanceReady) return false;
  // A banner already on show stays when a package is missing; a new one needs both.
  if (!(facts.isResourcesDownloaded && facts.isLevelsDownloaded) && !facts.isBannerShown) return false;
  if (facts.isAutoFinishedByTime || facts.isBannerHidden) return false;
  if (facts.isVipBalance && facts.state == Finished && !facts.isResourcesDownloaded) return false;
  switch (facts.state) {
    case Active:
    case Completed:
      return true;
    case Finished:
      return facts.isVipBalance || facts.isBannerShown;
    default:
      return false;
  }
}

bool CanShowWidget(const WidgetFacts& facts) {
  if (!facts.hasSegmentBalance) return false;
  if (facts.isAutoFinishedByTime || facts.needSkipFinishPopup || facts.isWidgetCompleted) return false;
  // A win keeps the widget up after the event has left `Active`.
  return facts.state == PreparationEventState::Active || facts.isWin;
}

std::string_view FinishReason(bool isSkipped, bool isWin) {
  if (isSkipped) return "skipped";
  return isWin ? "win" : "time";
}

std::optional<std::uint32_t> AwardToClaim(const std::vector<events::MasterConfigEventAwardPtr>& awards, bool isVip) {
  std::vector<events::MasterConfigEventAwardPtr> ordered;
  // Nulls go first, since the sort reads `Value` through each pointer. Values 5, 2, 9 sort to 2,
  // 5, 9: a VIP event claims the 5, others the 2.
  for (const auto& award : awards) {
    if (award) ordered.push_back(award);
  }
  std::ranges::stable_sort(ordered, {}, &events::MasterConfigEventAward::Value);
  const std::size_t position = isVip ? 1 : 0;
  if (position >= ordered.size()) return std::nullopt;
  return ordered[position]->AwardId;
}

}  // namespace tessaly::preparation_event
