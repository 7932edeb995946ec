#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/features/i_events_core_facade.h"

namespace tessaly::events {
class EventsPublicApiUi;
}

namespace tessaly::shell {

/// The events' widgets of a result screen as the win screen's widget adapters, in the order the framework gives them.
/// `widgetsSource` must outlive it.
class WidgetAdaptersProvider final : public IWidgetAdaptersProvider {
 public:
  explicit WidgetAdaptersProvider(events::EventsPublicApiUi& widgetsSource) : _widgetsSource(widgetsSource) {}

  void GetWidgetsAdapters(GameMode gameMode,
                          std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>& targetList) override;
  /// Every event type's widgets rank alike.
  static int GetPriorityByEventType(std::uint32_t /*eventTypeId*/) { return 0; }

 private:
  events::EventsPublicApiUi& _widgetsSource;
};

}  // namespace tessaly::shell
