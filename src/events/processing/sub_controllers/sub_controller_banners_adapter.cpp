/*
 * Joins the banner providers of all event types into one pair of events and one list. Initialize
 * subscribes to each provider and raises its show and hide requests again from here, while
 * GetVisibleBanners asks the providers afresh on every call and keeps nothing.
 */
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"

#include "events/framework/events_controller.h"
#include "events/framework/types/i_event_type_controller.h"
#include "events/processing/processor/sub_controller_events_processor.h"

namespace tessaly::events {

void SubControllerBannersAdapter::Initialize() {
  const auto& subs = _controller.EventsProcessor()->GetSubs();
  if (!subs) return;
  for (const auto& sub : *subs) {
    if (!sub) continue;
    // Only types already in GetSubs at this moment are wired, so Initialize has to run after they
    // are registered.
    sub->ProviderBanner().BannerRequestShow.Subscribe(
        this, [this](std::uint32_t type, std::uint32_t id, std::uint32_t startDate, base::Ref<EventBannerBase> view) {
          BannerRequestShow.Raise(type, id, startDate, view);
        });
    sub->ProviderBanner().BannerRequestHide.Subscribe(
        this, [this](std::uint32_t type, std::uint32_t id) { BannerRequestHide.Raise(type, id); });
  }
}

std::vector<BannerRequestMeta> SubControllerBannersAdapter::GetVisibleBanners() const {
  std::vector<BannerRequestMeta> banners;
  const auto& subs = _controller.EventsProcessor()->GetSubs();
  if (!subs) return banners;
  for (const auto& sub : *subs) {
    // A disabled type is left out here although its show requests still pass through the
    // subscription above.
    if (!sub || !sub->IsEnabled()) continue;
    for (auto& banner : sub->ProviderBanner().GetVisibleBanners()) banners.push_back(std::move(banner));
  }
  return banners;
}

}  // namespace tessaly::events
