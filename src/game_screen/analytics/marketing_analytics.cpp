/*
 * Turns running counts into events whose names contain the number. Solved levels and words are
 * looked up in a list of exact values, while SentEvery tests divisibility and can send several
 * events for one count. No count is remembered, so passing the same milestone twice sends it
 * twice.
 */
#include "game_screen/analytics/marketing_analytics.h"

#include <algorithm>

#include "base/format.h"
#include "game_screen/analytics/analytic_constants.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::game_screen {
namespace {

namespace Events = AnalyticConstants::Events;

constexpr int kSolvedAllowedValues[] = {1, 2, 3, 5, 10, 20, 30, 50, 75, 100};
// An alias, not a copy: changing the solved list changes the word milestones too.
constexpr auto& kWordAllowedValues = kSolvedAllowedValues;
constexpr int kEveryAllowedValues[] = {5, 10, 30, 50, 75, 100};

void SendMilestone(std::string_view pattern, int number, std::string_view callerName) {
  platform::ZorvaneAnalytics::Create(base::Format(pattern, number)).Send(false, callerName);
}

}  // namespace

void MarketingAnalytics::SentSolved(int count) const {
  if (std::ranges::count(kSolvedAllowedValues, count) > 0) SendMilestone(Events::MarketingSolved, count, __func__);
}

void MarketingAnalytics::SentEvery(int count) const {
  for (const int period : kEveryAllowedValues) {
    // The name carries the period, not the count: 50 sends every5game, every10game and
    // every50game.
    if (count % period == 0) SendMilestone(Events::MarketingEvery, period, __func__);
  }
}

void MarketingAnalytics::SentWord(int count) const {
  if (std::ranges::count(kWordAllowedValues, count) > 0) SendMilestone(Events::MarketingWord, count, __func__);
}

}  // namespace tessaly::game_screen
