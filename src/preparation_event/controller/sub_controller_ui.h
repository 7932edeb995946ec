#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "events/core/network/sub_controller_network.h"
#include "events/core/types/event_type_providers.h"

namespace tessaly::preparation_event {

/// The preparation event's door to its screen and popups. Until the event screen is drawn it opens nothing and
/// offers no popup.
class SubControllerUi final : public events::IEventTypeProviderUi {
 public:
  std::string GetEventTitle(std::uint32_t) override { return {}; }
  std::shared_ptr<events::EventWinScreenData> GetWinScreenData(std::uint32_t) override { return nullptr; }
  std::shared_ptr<events::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
  bool TryShowPopup(base::Action) override { return false; }
  bool OpenEventScreen(std::uint32_t, std::string_view) override { return false; }

  /// Called by the main-menu banner when the player taps it, at once when the packages are ready or after they
  /// were fetched.
  void TryOpenEventScreenFromBanner(events::PackageCallbackReason, std::uint32_t) {}
};

}  // namespace tessaly::preparation_event
