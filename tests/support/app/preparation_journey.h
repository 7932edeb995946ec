#pragma once

#include <memory>

#include "base/ref.h"
#include "support/app/journey_test.h"

namespace tessaly::preparation_event {
class EventPreparationBanner;
class EventPreparationController;
class PreparationEvent;
}  // namespace tessaly::preparation_event

namespace tessaly::test {

/// The preparation event as a player meets it: its banner in the menu's carousel and its widgets on the win screen.
class PreparationJourney : public JourneyTest {
 public:
  static preparation_event::EventPreparationController& Controller();
  /// The one running event, or null.
  static std::shared_ptr<preparation_event::PreparationEvent> Event();
  /// The banner in the carousel, or null.
  static base::Ref<preparation_event::EventPreparationBanner> Banner();

  /// From the menu: runs until the package chain has set the balance and the banner shows.
  void AwaitBanner();
  /// Swipes the carousel, as a player would, until the banner is in view.
  void BringBannerIntoView();
  /// Stores a match whose last move wins, and starts it as the event's current level.
  void StartEventLevel();
  /// Through such a match until the win screen takes input.
  void WinEventLevel();
};

}  // namespace tessaly::test
