#pragma once

#include <string>

#include "base/ref.h"
#include "engine/scene/entity.h"
#include "events/toolkit/banners/event_banner_base.h"

namespace tessaly::preparation_event {

struct EventBalance;

/// The event's main-menu banner. Here only what the package check needs of it; its countdown, faces and live updates
/// come with the event's screens.
class EventPreparationBanner final : public events::EventBannerBase {
 public:
  void Describe(base::Fields& fields) override;

  /// In VIP mode both call-to-action faces must be set.
  bool IsDataValid(const EventBalance& balance, std::string& error) const;

 protected:
  void OnSubscribe() override {}
  void OnUnsubscribe() override {}

 private:
  base::Ref<engine::Entity> _playButton;
  base::Ref<engine::Entity> _getVipButton;
};

}  // namespace tessaly::preparation_event
