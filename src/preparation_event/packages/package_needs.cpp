#include "preparation_event/packages/package_needs.h"

#include "events/framework/records/master_config.h"
#include "game/levels/level_record.h"
#include "preparation_event/records/containers.h"
#include "storage/serializer/generated.h"

namespace tessaly::preparation_event {
namespace {

using events::EventPackageType;

EventBalancePtr ReadBalance(std::string_view bytes) {
  try {
    return EventBalanceGeneratedContainer::DeserializeContainer(base::AsBytes(bytes));
  } catch (const std::exception&) {
    return nullptr;
  }
}

net::PackageNeeds LevelsOf(std::string_view balanceBytes) {
  net::PackageNeeds levels;
  const EventBalancePtr balance = ReadBalance(balanceBytes);
  if (!balance || !balance->segmentsBalance) return levels;
  for (const SegmentBalancePtr& segment : *balance->segmentsBalance) {
    if (!segment || !segment->balance) continue;
    for (const LevelBalancePtr& level : *segment->balance) {
      if (level && level->levelId) levels.push_back({.name = *level->levelId, .reads = game::IsPlayableLevelRecord});
    }
  }
  return levels;
}

}  // namespace

net::PackageNeeds PreparationPackageNeeds(std::uint32_t packageType) {
  switch (static_cast<EventPackageType>(packageType)) {
    case EventPackageType::Banner:
      return {{.name = "EventPreparationBannerData"}};
    case EventPackageType::Resources:
      return {{.name = "EventPreparationData"},
              {.name = "PreparationEventWidget"},
              {.name = "PreparationEventPromoWidget"}};
    case EventPackageType::Levels:
      return {{.name = "balance",
               .reads = [](std::string_view bytes) { return ReadBalance(bytes) != nullptr; },
               .names = LevelsOf}};
    case EventPackageType::Localization:
      break;
  }
  return {};
}

}  // namespace tessaly::preparation_event
