/*
 * Picks at most one win-screen widget per event for the given game mode. The levels mode in the
 * event's balance selects a row in each of the two maps, and the game mode must stand in that row.
 * The widget then comes from the event's packages, and is offered only once the settings it
 * depends on have been added.
 */
#include "preparation_event/sub_controllers/preparation_event_feature_win_screen_widgets.h"

#include <algorithm>

#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/records/event_balance.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::preparation_event {
namespace {

// A levels mode without an entry in the map suits no game mode.
bool Suits(const GameModesByLevelsMode& map, int levelsMode, int gameMode) {
  const auto found = map.find(levelsMode);
  return found != map.end() && std::ranges::find(found->second, gameMode) != found->second.end();
}

}  // namespace

PreparationEventFeatureWinScreenWidgets::PreparationEventFeatureWinScreenWidgets(
    std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events,
    GameModesByLevelsMode gameModesForDefaultWidget, GameModesByLevelsMode gameModesForPromoWidget)
    : _events(std::move(events)),
      _gameModesForDefaultWidget(std::move(gameModesForDefaultWidget)),
      _gameModesForPromoWidget(std::move(gameModesForPromoWidget)) {}

std::vector<events::WinScreenWidgetPair> PreparationEventFeatureWinScreenWidgets::GetWidgets(int gameMode) {
  std::vector<events::WinScreenWidgetPair> widgets;
  for (const auto& event : _events()) {
    if (!event || !event->CanShowWidget()) continue;
    const EventBalancePtr balance = event->Packages().Data().Balance();
    const int levelsMode = static_cast<int>(balance ? balance->levelsMode : LevelsMode::Default);
    const bool isDefault = Suits(_gameModesForDefaultWidget, levelsMode, gameMode);
    const bool isPromo = Suits(_gameModesForPromoWidget, levelsMode, gameMode);
    if (!isDefault && !isPromo) continue;
    base::Ref<ui::AbstractWidgetController> widget;
    if (isDefault) widget = event->Packages().GetWidget(false);
    // The promo widget also stands in when the game mode is in both maps but the default widget
    // came back null.
    if (isPromo && !widget) widget = event->Packages().GetWidget(true);
    if (!widget) continue;
    PackagesController& packages = event->Packages();
    // Localization is tried first, and a failure there skips the themes. Either failure withholds
    // the widget for this call; the next call tries again.
    if (!packages.TryAddLocalizationSettings(events::EventPackageType::Resources) ||
        !packages.TryAddThemesSettings(events::EventPackageType::Resources)) {
      continue;
    }
    widgets.emplace_back(widget, std::any(event));
  }
  return widgets;
}

}  // namespace tessaly::preparation_event
