/*
 * Connects the host's level traffic with the events. One class looks up a single event by id and
 * hands the report to analytics, to its levels strategy, or to both; the other passes levels of
 * listed game modes to the strategies of all live events. Reports for an unknown event or with a
 * null request are dropped silently.
 */
#include "preparation_event/sub_controllers/sub_controller_levels.h"

#include <algorithm>

#include "events/framework/records/master_config_ext.h"
#include "events/packages/sub_controller_packages.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"

namespace tessaly::preparation_event {

std::shared_ptr<const base::Bytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                              std::uint32_t fileHash) {
  const auto event = _find(eventId);
  if (!event) return nullptr;
  const events::MasterConfigEventPackagePtr levels = event->Packages().CurrentPackage(events::EventPackageType::Levels);
  const auto packages = _packages();
  // A package id of 0 counts as no levels package. The packages service is fetched on each call
  // and may be null.
  if (!levels || levels->PackageId == 0 || !packages) return nullptr;
  return packages->GetZvrResourceBytes(levels->PackageType, levels->PackageId, fileHash);
}

bool SubControllerLevels::RequestCurrentLevel(std::uint32_t eventId, std::uint32_t levelNum) {
  const auto event = _find(eventId);
  // The index counts from 0 and the level number from 1: at index 4 only level 5 is accepted. Both
  // sides are widened to 64 bits so that adding 1 cannot overflow and the signed and unsigned
  // values compare correctly.
  if (!event || event->LevelsStrategy().Type() != LevelsStrategyType::EventLevels ||
      event->State() != PreparationEventState::Active ||
      static_cast<std::int64_t>(event->CurrentLevelIndex()) + 1 != static_cast<std::int64_t>(levelNum)) {
    return false;
  }
  event->LevelsStrategy().RequestLevel(std::nullopt);
  return true;
}

void SubControllerLevels::EventLevelStarted(const events::EventPlayRequestPtr& request) {
  const auto event = request ? _find(request->EventId) : nullptr;
  if (!event) return;
  // Only the start report depends on the strategy type; the strategy itself is told in either
  // case.
  if (event->LevelsStrategy().Type() == LevelsStrategyType::EventLevels) {
    events::EventsCoreAnalytics::LevelStart(*request, event->AnalyticsMeta(), event->EventData().ContentSegment(),
                                            event->Stage());
  }
  event->LevelsStrategy().EventLevelStarted();
}

void SubControllerLevels::EventLevelCompleted(const events::EventPlayRequestPtr& request, std::uint32_t timeSec,
                                              const events::EventBoosters& boosters) {
  const auto event = request ? _find(request->EventId) : nullptr;
  if (!event) return;
  // Reported before the strategy hears of the completion, so that the stage in the report is the
  // one the level was played in, even if completing it moves the event on.
  events::EventsCoreAnalytics::LevelFinish(*request, event->AnalyticsMeta(), event->EventData().ContentSegment(),
                                           event->Stage(), boosters, timeSec);
  event->LevelsStrategy().EventLevelCompleted();
}

// A loss goes to analytics alone; the strategy is not told.
void SubControllerLevels::EventLevelLose(const events::EventPlayRequestPtr& request, std::uint32_t timeSec) {
  const auto event = request ? _find(request->EventId) : nullptr;
  if (!event) return;
  events::EventsCoreAnalytics::LevelLose(*request, event->AnalyticsMeta(), event->EventData().ContentSegment(),
                                         event->Stage(), timeSec);
}

void SubControllerLevels::EventLevelProgressChanged(const events::EventPlayRequestPtr& request, float progress) {
  const auto event = request ? _find(request->EventId) : nullptr;
  if (event) event->LevelsStrategy().EventLevelProgressChanged(progress);
}

// An empty mode list suits nothing, which switches any-level counting off.
bool PreparationEventFeatureAnyLevels::IsSuitableGameMode(int mode) const {
  return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

void PreparationEventFeatureAnyLevels::AnyLevelStarted(std::string_view, int mode, int) {
  if (!IsSuitableGameMode(mode)) return;
  // Every live event is told, whatever its levels mode; what the call means is left to its
  // strategy. The loop runs over the list returned for this call.
  for (const auto& event : _events()) event->LevelsStrategy().AnyLevelStarted();
}

void PreparationEventFeatureAnyLevels::AnyLevelCompleted(std::string_view, int mode, int) {
  if (!IsSuitableGameMode(mode)) return;
  for (const auto& event : _events()) event->LevelsStrategy().AnyLevelCompleted();
}

}  // namespace tessaly::preparation_event
