#pragma once

#include "base/ref.h"
#include "liveops/core/live_ops_controller.h"
#include "support/app/journey_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {

/// The live-ops feature as the whole game runs it: its controller, its windows, and the road to its postcard event.
class LiveOpsJourney : public JourneyTest {
 public:
  static liveops::LiveOpsController& Controller();
  /// Whether the current event is of that type and shows its screens.
  static bool ShowsEvent(liveops::LiveOpsEventType type);

  /// Runs until the top window of the feature is a `T` that takes input.
  template <class T>
  base::Ref<T> AwaitTop() {
    RunUntil([&] {
      const auto window = Controller().WindowsManager()->GetTop().As<T>();
      return window && window->IsSubscribed();
    });
    return Controller().WindowsManager()->GetTop().As<T>();
  }

  /// Boots to the menu, where the map is the current event, and retires it for the postcard event that follows.
  void BootToPostcard();
  /// `BootToPostcard`, past the postcard tutorial and with its first `levels` levels won.
  void BootToPostcardWith(int levels);
};

}  // namespace tessaly::test
