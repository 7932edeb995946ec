#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/guard.h"
#include "base/ref.h"
#include "daily_challenge/daily_challenge_services.h"
#include "engine/math/vector.h"
#include "ui/tab_bar/tab_bar_button_type.h"

namespace tessaly::engine {
class DataAsset;
}
namespace tessaly::ui {
class IWindowController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::daily_challenge {

/// The earned star as the win screen gives it: its lower-left and upper-right corners in viewport coordinates, 0 to
/// 1, never mirrored.
using StarViewportCorners = std::array<engine::Vec2, 2>;

/// What the calendar window is opened with.
struct DailyChallengeCalendarWindowSettings {
  base::Action OnSubscribe;
  std::function<void(ui::TabBarButtonType)> OnTabBarClick;
  base::Action OnBack;
  /// Only after a win, for the star's flight into the solved day.
  std::optional<StarViewportCorners> StarCorners;
  DailyChallengeServicesPtr Services;
};

struct DailyChallengeTutorialSettings {
  int CurrentPage = 0;
  base::Ref<engine::DataAsset> Pages;
  DailyChallengeServicesPtr Services;
};

/// How the controller opens the module's own windows, which live with the screens. Both open in `windows`, the
/// module's windows manager: the calendar as a window, the tutorial as a popup.
class IDailyChallengeWindows {
 public:
  virtual ~IDailyChallengeWindows() = default;

  virtual void OpenCalendar(ui::IWindowsManager& windows, DailyChallengeCalendarWindowSettings settings) = 0;
  virtual void OpenTutorial(ui::IWindowsManager& windows, DailyChallengeTutorialSettings settings) = 0;
  virtual bool IsCalendarWindow(const ui::IWindowController& window) const = 0;
  /// The calendar is the top window of `windows` and takes input.
  virtual bool IsCalendarListening(const ui::IWindowsManager& windows) const = 0;
};

}  // namespace tessaly::daily_challenge
