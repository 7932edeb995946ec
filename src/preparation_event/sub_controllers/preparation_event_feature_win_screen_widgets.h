#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "events/framework/types/event_type_features.h"
#include "preparation_event/controller/event_preparation_controller.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// Offers each running event's win-screen widget on the win screens that the shell names: by the event's levels
/// mode, the game modes whose win screen shows the default widget (the event's progress) and those that show the
/// promo widget (an advertisement for the event). Where both would show, the default one does.
class PreparationEventFeatureWinScreenWidgets final : public events::IEventTypeFeatureWinScreenWidgets {
 public:
  /// The live events, in list order.
  PreparationEventFeatureWinScreenWidgets(std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events,
                                          GameModesByLevelsMode gameModesForDefaultWidget,
                                          GameModesByLevelsMode gameModesForPromoWidget);

  /// Each pair's data is the event, as a `std::shared_ptr<PreparationEvent>`.
  std::vector<events::WinScreenWidgetPair> GetWidgets(int gameMode) override;

 private:
  std::function<std::vector<std::shared_ptr<PreparationEvent>>()> _events;
  GameModesByLevelsMode _gameModesForDefaultWidget;
  GameModesByLevelsMode _gameModesForPromoWidget;
};

}  // namespace tessaly::preparation_event
