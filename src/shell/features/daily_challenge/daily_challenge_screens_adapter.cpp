#include "shell/features/daily_challenge/daily_challenge_screens_adapter.h"

#include <utility>

#include "daily_challenge/daily_challenge_controller.h"
#include "shell/features/daily_challenge/star_corners.h"

namespace tessaly::shell {

using daily_challenge::ShowCalendarPlacement;

DailyChallengeScreensAdapter::DailyChallengeScreensAdapter(
    base::Ref<daily_challenge::DailyChallengeController> controller)
    : _controller(std::move(controller)) {}

ShowCalendarPlacement DailyChallengeScreensAdapter::ActualPlacement() const {
  return _controller ? _controller->ActualPlacement() : ShowCalendarPlacement::banner;
}

void DailyChallengeScreensAdapter::OpenCalendar(const StarCorners& starCorners, ShowCalendarPlacement placement) {
  if (_controller) _controller->OpenCalendar(ToStarViewportCorners(starCorners), placement);
}

bool DailyChallengeScreensAdapter::UseCustomImageForDays() const {
  return _controller && _controller->UseCustomImageForDays();
}

void DailyChallengeScreensAdapter::GetWinScreenLevelPreview(base::DateTime /*date*/,
                                                            std::function<void(base::Ref<engine::Sprite>)> onComplete) {
  // No level pictures are shipped; the settings keep `UseCustomImagesForDays` off, so this is not reached.
  if (onComplete) onComplete({});
}

void DailyChallengeScreensAdapter::OpenWinScreen(ui::IWindowsManager& /*windows*/, DailyResultScreen screen) {
  if (screen.OnCalendar) screen.OnCalendar({});
}

void DailyChallengeScreensAdapter::OpenImageWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  OpenWinScreen(windows, std::move(screen));
}

void DailyChallengeScreensAdapter::OpenLoseScreen(ui::IWindowsManager& /*windows*/, DailyResultScreen screen) {
  if (screen.OnCalendar) screen.OnCalendar({});
}

}  // namespace tessaly::shell
