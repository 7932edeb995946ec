#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "support/app/journey_test.h"

namespace tessaly::preparation_event {
class EventPreparationBanner;
class EventPreparationController;
class EventPreparationScreenController;
class EventPreparationScreenView;
class PreparationEvent;
}  // namespace tessaly::preparation_event

namespace tessaly::test {

/// The preparation event as a player meets it: its banner in the menu's carousel, its screen, and its widgets on the
/// win screen.
class PreparationJourney : public JourneyTest {
 public:
  static preparation_event::EventPreparationController& Controller();
  /// The first event of the processor's list, or null.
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
  /// Every level but the last counted as won, and the last won through its match; returns on the win screen, past
  /// whatever a win may bring first (the rating prompt, the tournament's calibration).
  void WinTheLastLevel();

  /// From a fresh data folder to the menu, once the package chain has set the balance.
  void BootWithBalance();
  static base::Ref<preparation_event::EventPreparationScreenController> Screen();
  static bool IsScreenLive();
  static bool IsTutorialLive();
  /// As the banner does, and on until the screen takes input, closing the first-time tutorial.
  void OpenScreen();
  /// As the other entries do: no tutorial is closed for it.
  void OpenScreenAgain();
  void CloseTutorial();
  void LeaveScreen();
  /// Runs the running presentation of rewards to its end.
  void FinishPresentation();
  /// Every level won and the last gift presented, under the finish popup with the award.
  void PresentTheLastGift();
  /// The same with the finish popup closed: the finished square, taking input.
  void OpenFinishedSquare();
  /// Won levels, as the event's levels strategy counts them.
  static void WinLevels(int count);
  /// The index of the n-th rewarded level, from 0.
  static int RewardLevel(int n);

  /// The active items of the field, and the items that the event's progress opens, both sorted.
  static std::vector<std::string> ShownItems(const preparation_event::EventPreparationScreenView& view);
  static std::vector<std::string> OpenedItems();
};

}  // namespace tessaly::test
