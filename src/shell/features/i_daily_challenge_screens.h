#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/date_time.h"
#include "base/guard.h"
#include "base/ref.h"
#include "daily_challenge/placements.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::ui {
class AbstractWidgetController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

/// The world corners of the star that flies from a result screen into the calendar.
using StarCorners = std::array<engine::Vec2, 4>;

/// What the daily challenge's three result screens are opened with.
struct DailyResultScreen {
  base::DateTime Month;
  std::function<void(const StarCorners&)> OnCalendar;
  float Progress = 0;
  std::vector<base::Ref<ui::AbstractWidgetController>> Widgets;
  bool NeedFadeOnStart = true;

  // After a win.
  bool NeedParticles = false;
  bool NeedHideAnimation = false;
  base::Ref<engine::Sprite> ImageSprite;

  // After a loss.
  base::Action OnRestart;
  std::function<bool()> OnCheckForRestart;
};

/// The daily challenge's own screens, as its game mode needs them.
class IDailyChallengeScreens {
 public:
  virtual ~IDailyChallengeScreens() = default;

  virtual daily_challenge::ShowCalendarPlacement ActualPlacement() const = 0;
  virtual void OpenCalendar(const StarCorners& starCorners, daily_challenge::ShowCalendarPlacement placement) = 0;

  virtual bool UseCustomImageForDays() const = 0;
  virtual void GetWinScreenLevelPreview(base::DateTime date,
                                        std::function<void(base::Ref<engine::Sprite>)> onComplete) = 0;

  virtual void OpenWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) = 0;
  virtual void OpenImageWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) = 0;
  virtual void OpenLoseScreen(ui::IWindowsManager& windows, DailyResultScreen screen) = 0;
};

}  // namespace tessaly::shell
