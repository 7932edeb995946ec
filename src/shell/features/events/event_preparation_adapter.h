#pragma once

#include "preparation_event/controller/i_event_preparation_adapter.h"

namespace tessaly::shell {

/// The host's side of the preparation event. This game has no VIP offer, so VIP balances are refused.
class EventPreparationAdapter final : public preparation_event::IEventPreparationAdapter {
 public:
  bool SupportsVipMode() const override { return false; }
  void OnVipModeExtraTimeIsOver(std::uint32_t /*eventId*/) override {}
};

}  // namespace tessaly::shell
