/*
 * Offers event banners in two ways: pushed to the menu through the show and hide signals, or
 * pulled as a list through GetVisibleBanners. Both ways of offering go through GetBanner, so the
 * same conditions and the same provider mark apply to each.
 */
#include "preparation_event/sub_controllers/sub_controller_banner.h"

#include "core/screen/screen_utils.h"
#include "events/toolkit/banners/event_banner_base.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/view/event_preparation_banner.h"

namespace tessaly::preparation_event {

void SubControllerBanner::RequestShowBanner(PreparationEvent& event) {
  // Only the pushed request stops at a banner already shown; GetVisibleBanners does not look at
  // this flag and still lists it.
  if (event.EventData().IsBannerShown()) return;
  if (const base::Ref<events::EventBannerBase> banner = GetBanner(event)) {
    BannerRequestShow.Raise(kEventTypeId, event.EventId(), event.EventData().StartTime(), banner);
  }
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
  BannerRequestHide.Raise(kEventTypeId, eventId);
}

base::Ref<events::EventBannerBase> SubControllerBanner::GetBanner(PreparationEvent& event) {
  if (!event.CanShowBanner()) return {};
  const bool isTablet = core::ScreenUtils::IsTablet();
  const base::Ref<EventPreparationBannerData> data = event.Packages().GetBannerData(isTablet);
  if (!data) return {};
  const base::Ref<EventPreparationBanner> view = data->GetBanner(isTablet);
  // The mark is set before the view leaves this method, so whoever receives the banner can already
  // ask for its provider. A null view passes through as a null result, which both callers skip.
  if (view) view->SetOfferedBy(this);
  return base::Ref<events::EventBannerBase>(view.Get());
}

std::vector<events::BannerRequestMeta> SubControllerBanner::GetVisibleBanners() {
  std::vector<events::BannerRequestMeta> banners;
  for (const auto& event : _events()) {
    if (const base::Ref<events::EventBannerBase> banner = GetBanner(*event)) {
      banners.push_back({kEventTypeId, event->EventId(), banner, event->EventData().StartTime()});
    }
  }
  return banners;
}

}  // namespace tessaly::preparation_event
