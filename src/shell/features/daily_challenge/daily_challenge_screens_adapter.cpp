/*
 * Forwards the shell's calendar and preview calls to the module's controller and preview provider,
 * and builds the settings with which the module's win, image-win and lose windows open. Star
 * corners change form at this border: world to viewport on the way into the module, viewport to
 * world when a result screen asks for the calendar. Controller and provider may both be null, and
 * each call then falls back to a default or does nothing.
 */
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
  // Without a controller there is no placement to report, so `banner` stands in.
  return _controller ? _controller->ActualPlacement() : ShowCalendarPlacement::banner;
}

void DailyChallengeScreensAdapter::OpenCalendar(const StarCorners& starCorners, ShowCalendarPlacement placement) {
  // The corners are converted at the moment of the call, so they fit the camera as it is now.
  if (_controller) _controller->OpenCalendar(ToStarViewportCorners(starCorners), placement);
}

bool DailyChallengeScreensAdapter::UseCustomImageForDays() const {
  return _controller && _controller->UseCustomImageForDays();
}

void DailyChallengeScreensAdapter::GetWinScreenLevelPreview(base::DateTime date,
                                                            std::function<void(base::Ref<engine::Sprite>)> onComplete) {
  // With no provider `onComplete` is never called, so a caller can't count on an answer.
  if (_previews) _previews->GetWinScreenLevelPreview(date, std::move(onComplete));
}

namespace {

/// Fills what the three records share.
void FillShared(DailyResultScreen& screen, daily_challenge::DailyChallengeGameResultScreenSettings& settings,
                const base::Ref<daily_challenge::DailyChallengeController>& controller) {
  settings.Services = controller ? controller->Services() : nullptr;
  settings.Month = screen.Month;
  settings.OnOpenDailyChallengeCalendar =
      [onCalendar = std::move(screen.OnCalendar)](const daily_challenge::StarViewportCorners& corners) {
        // An empty callback is allowed; the press then does nothing.
        if (onCalendar) onCalendar(ToStarWorldCorners(corners));
      };
  settings.Progress = screen.Progress;
  settings.Widgets = std::move(screen.Widgets);
  settings.NeedParticles = screen.NeedParticles;
  settings.NeedHideAnimation = screen.NeedHideAnimation;
  settings.NeedFadeOnStart = screen.NeedFadeOnStart;
}

}  // namespace

void DailyChallengeScreensAdapter::OpenWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  daily_challenge::DailyChallengeGameResultScreenSettings settings;
  FillShared(screen, settings, _controller);
  windows.Open<daily_challenge::DailyChallengeWinScreen>(std::move(settings), /*isPopup=*/false);
}

void DailyChallengeScreensAdapter::OpenImageWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  daily_challenge::DailyChallengeImageGameResultScreenSettings settings;
  FillShared(screen, settings, _controller);
  // Only this variant carries a picture; `FillShared` leaves the field alone, so it can still be
  // moved here.
  settings.ImageSprite = std::move(screen.ImageSprite);
  windows.Open<daily_challenge::DailyChallengeImageWinScreen>(std::move(settings), /*isPopup=*/false);
}

void DailyChallengeScreensAdapter::OpenLoseScreen(ui::IWindowsManager& windows, DailyResultScreen screen) {
  daily_challenge::DailyChallengeLoseScreenSettings settings;
  FillShared(screen, settings, _controller);
  // Has to follow `FillShared`, which copies both flags from the caller: a lose screen shows no
  // particles and no hide animation whatever was asked for.
  settings.NeedParticles = settings.NeedHideAnimation = false;
  settings.OnRestart = std::move(screen.OnRestart);
  // Passed on as given, without a check for empty callbacks.
  settings.OnCheckForRestart = std::move(screen.OnCheckForRestart);
  windows.Open<daily_challenge::DailyChallengeLoseScreen>(std::move(settings), /*isPopup=*/false);
}

}  // namespace tessaly::shell
