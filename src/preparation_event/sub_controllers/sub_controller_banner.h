#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "events/framework/types/event_type_providers.h"

namespace tessaly::preparation_event {

class EventPreparationController;
class PreparationEvent;

/// The type's banner provider: asks the main menu to show or hide an event's banner, and lists the banners that may
/// show. The banner view is the template that the banner package's data names for the device; the provider marks it
/// as its own, so that the banners the menu makes from it find their type.
class SubControllerBanner final : public base::Object, public events::IEventTypeProviderBanner {
 public:
  /// `events` gives the live events, in list order. The controller outlives the provider.
  SubControllerBanner(EventPreparationController& controller,
                      std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events)
      : _controller(controller), _events(std::move(events)) {}

  EventPreparationController& Controller() const { return _controller; }

  void RequestShowBanner(PreparationEvent& event);
  void RequestHideBanner(std::uint32_t eventId);
  /// Null when the event may not show one, or its banner package gives no view.
  base::Ref<events::EventBannerBase> GetBanner(PreparationEvent& event);
  std::vector<events::BannerRequestMeta> GetVisibleBanners() override;

 private:
  EventPreparationController& _controller;
  std::function<std::vector<std::shared_ptr<PreparationEvent>>()> _events;
};

}  // namespace tessaly::preparation_event
