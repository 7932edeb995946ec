/*
 * Asks the events UI for the result-screen widgets of a mode and appends one adapter for each to
 * the caller's list, leaving what is already in it. A mode for which the source gives no widgets
 * adds nothing.
 */
#include "shell/features/events/widget_adapters_provider.h"

#include "events/processing/public_api/sub_controller_public_api.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"

namespace tessaly::shell {

void WidgetAdaptersProvider::GetWidgetsAdapters(GameMode gameMode,
                                                std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>& targetList) {
  const auto widgets = _widgetsSource.GetWinScreenWidgets(static_cast<int>(gameMode));
  if (!widgets) return;
  for (const events::WinScreenWidgetPair& pair : *widgets) {
    const WidgetAdapterData priority{GetPriorityByEventType(pair.EventTypeId)};
    targetList.push_back(std::make_shared<EventsWinScreenWidgetAdapter>(pair.WidgetTemplate, priority, pair.Data));
  }
}

}  // namespace tessaly::shell
