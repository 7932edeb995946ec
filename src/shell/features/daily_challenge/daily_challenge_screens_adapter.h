#pragma once

#include "base/object.h"
#include "base/ref.h"
#include "daily_challenge/daily_challenge_host.h"
#include "shell/features/i_daily_challenge_screens.h"

namespace tessaly::daily_challenge {
class DailyChallengeController;
}

namespace tessaly::shell {

/// The daily game mode's way to the module: the calendar after a level, with the star converted once, here.
class DailyChallengeScreensAdapter final : public base::Object, public IDailyChallengeScreens {
 public:
  DailyChallengeScreensAdapter(base::Ref<daily_challenge::DailyChallengeController> controller,
                               std::shared_ptr<daily_challenge::IDailyChallengeLevelPreviewProvider> previews);

  daily_challenge::ShowCalendarPlacement ActualPlacement() const override;
  void OpenCalendar(const StarCorners& starCorners, daily_challenge::ShowCalendarPlacement placement) override;

  bool UseCustomImageForDays() const override;
  void GetWinScreenLevelPreview(base::DateTime date,
                                std::function<void(base::Ref<engine::Sprite>)> onComplete) override;

  /// In the Game scene's windows manager, which has the module's result screens while a daily level is played.
  void OpenWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) override;
  void OpenImageWinScreen(ui::IWindowsManager& windows, DailyResultScreen screen) override;
  void OpenLoseScreen(ui::IWindowsManager& windows, DailyResultScreen screen) override;

 private:
  base::Ref<daily_challenge::DailyChallengeController> _controller;
  std::shared_ptr<daily_challenge::IDailyChallengeLevelPreviewProvider> _previews;
};

}  // namespace tessaly::shell
