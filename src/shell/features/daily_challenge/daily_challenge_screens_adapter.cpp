#include "shell/features/daily_challenge/daily_challenge_screens_adapter.h"

#include <utility>

#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/screens/result_screens.h"
#include "shell/features/daily_challenge/star_corners.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

using daily_challenge::ShowCalendarPlacement;

DailyChallengeScreensAdapter::DailyChallengeScreensAdapter(
    base::Ref<daily_challenge::DailyChallengeController> controller,
    std::shared_ptr<daily_challenge::IDailyChallengeLevelPreviewProvider> previews)
    : _controller(std::move(controller)), _previews(std::move(previews)) {}

ShowCalendarPlacement DailyChallengeScreensAdapter::ActualPlacement() const {
  return _controller ? _controller->ActualPlacement() : ShowCalendarPlacement::banner;
}

void DailyChallengeScreensAdapter::OpenCalendar(const StarCorners& starCorners, ShowCalendarPlacement placement) {
  if (_controller) _controller->OpenCalendar(ToStarViewportCorners(starCorners), placement);
}

bool DailyChallengeScreensAdapter::UseCustomImageForDays() const {
  return _controller && _controller->UseCustomImageForDays();
}

void DailyChallengeScreensAdapter::GetWinScreenLevelPreview(base::DateTime date,
                                                            std::function<void(base::Ref<engine::Sprite>)> onComplete) {
  if (_previews) _previews->GetWinScreenLevelPreview(date, std::move(onComplete));
}

namespace {

daily_challenge::DailyChallengeGameResultScreenSettings ToModule(DailyResultScreen screen) {
  daily_challenge::DailyChallengeGameResultScreenSettings settings;
  settings.Month = screen.Month;
  settings.OnOpenDailyChallengeCalendar =
      [onCalendar = std::move(screen.OnCalendar)](const daily_challenge::StarViewportCorners& corners) {
        if (onCalendar) onCalendar(ToStarWorldCorners(corners));
      };
  settings.Progress = screen.Progress;
  settings.Widgets = std::move(screen.Widgets);
  settings.NeedParticles = screen.NeedParticles;
  settings.NeedHideAnimation = screen.NeedHideAnimation;
  settings.NeedFadeOnStart = screen.NeedFadeOnStart;
  settings.ImageSprite = std::move(screen.ImageSprite);
  settings.OnRestart = std::move(screen.OnRestart);
  settings.OnCheckForRestart = std::move(screen.OnCheckForRestart);
  return settings;
}

}  // namespace

void DailyChallengeScreensAdapter::OpenWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  windows.Open<daily_challenge::DailyChallengeWinScreen>(ToModule(std::move(screen)), /*isPopup=*/false);
}

void DailyChallengeScreensAdapter::OpenImageWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  windows.Open<daily_challenge::DailyChallengeImageWinScreen>(ToModule(std::move(screen)), /*isPopup=*/false);
}

void DailyChallengeScreensAdapter::OpenLoseScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  windows.Open<daily_challenge::DailyChallengeLoseScreen>(ToModule(std::move(screen)), /*isPopup=*/false);
}

}  // namespace tessaly::shell
