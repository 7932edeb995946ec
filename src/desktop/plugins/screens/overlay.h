#pragma once

#include <functional>
#include <string_view>

#include "engine/input/keyboard.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::desktop {

/// Stands for a screen that a plug-in would put over the whole game. It takes all input; Escape or any of its buttons
/// dismisses it, and so does the next overlay.
class Overlay final : public engine::Component, public engine::IKeyboardHandler {
 public:
  enum class End { Dismissed, RanOut };
  using EndHandler = std::function<void(End)>;

  /// Shows the template "desktop/NAME". `onEnd` is called once, in the frame after it has gone.
  static Overlay& Show(std::string_view name, EndHandler onEnd = {});

  /// Lets it run out, and fills its image "safe/progress/fill" meanwhile. Time spent minimised does not count.
  void EndAfter(double seconds) { StartRoutine(CountDown(seconds)); }

 private:
  void OnKey(engine::Key, bool) override {}
  /// The holder of the keyboard focus hears of Escape only in this way, and the game not at all.
  void OnFocusLost() override { Finish(End::Dismissed); }

  engine::Routine CountDown(double seconds);
  void Finish(End end);

  EndHandler _onEnd;
};

}  // namespace tessaly::desktop
