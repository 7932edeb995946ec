#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"

namespace tessaly::core {
class WallClockTimers;
}

namespace tessaly::presentation {
class LocalizationControllerBase;
}

namespace tessaly::events {

/// What the framework's rules and screens reach of the application, gathered in one place so that they look nothing
/// up themselves. The shell's facade fills it once and hands it to the controller's `Initialize`, which gives each part
/// to what needs it: the timers to the date conditions and the session re-check, the texts to the localization
/// sub-controller and, through it, to the widgets and formatters.
///
/// Both are asked each time rather than kept: the timers are made at their first use, and the application's texts may
/// come up after the framework. Either may answer none, as outside a running application.
struct EventsServices {
  /// The wall-clock timers of the timed features.
  std::function<base::Ref<core::WallClockTimers>()> timers;
  /// The application's texts, its language and its number forms.
  std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> localization;

  /// None without a source.
  base::Ref<core::WallClockTimers> Timers() const;
};

}  // namespace tessaly::events
