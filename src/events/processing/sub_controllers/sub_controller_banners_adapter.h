#pragma once

#include <vector>

#include "base/object.h"
#include "events/processing/sub_controllers/banner_request_meta.h"

namespace tessaly::events {

class EventsController;

/// Gathers the event types' main-menu banner requests for the host's carousel. Requests of every registered type are
/// passed on; the visible banners are those of enabled types. The framework switch is the caller's to test.
class SubControllerBannersAdapter final : public base::Object {
 public:
  BannerShowRequestEvent BannerRequestShow;
  BannerHideRequestEvent BannerRequestHide;

  explicit SubControllerBannersAdapter(EventsController& controller) : _controller(controller) {}

  void Initialize();
  std::vector<BannerRequestMeta> GetVisibleBanners() const;

 private:
  EventsController& _controller;
};

}  // namespace tessaly::events
