#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "awards/core/awards_adapter_challenges.h"
#include "awards/data/active_options.h"
#include "base/date_time.h"
#include "base/guard.h"
#include "base/ref.h"
#include "core/utils/feature.h"
#include "daily_challenge/placements.h"
#include "engine/math/vector.h"

namespace tessaly::daily_challenge {
class DailyChallengeController;
}

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::ui {
class AbstractWidgetController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

class DailyChallengeFeatureConfig;
class IPopUpProvider;

/// A feature that hands out awards.
class IAwardsFeature {
 public:
  virtual ~IAwardsFeature() = default;
  virtual awards::ActiveOptions AwardsOption() const = 0;
};

/// The shell's side of the daily challenge's app-state sender: which day is being played, and how it goes.
class IDailyLevelSender {
 public:
  using Source = daily_challenge::PlayClickSource;

  virtual ~IDailyLevelSender() = default;

  // Of the level requested last.
  virtual base::DateTime CurrentDate() const = 0;
  virtual Source PlayClickSource() const = 0;

  virtual void RequestLevelStart(base::DateTime date, float progress, Source source, bool isLocal) = 0;

  virtual void OnLevelStarted(base::DateTime date, float progress, Source source) = 0;
  virtual void OnLevelProgressChanged(base::DateTime date, float progress) = 0;
  virtual void OnLevelCompleted(base::DateTime date, float progress) = 0;
  virtual void OnLevelFailed(base::DateTime date, float progress) = 0;
};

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

/// The shell's door to the daily challenge. While `IsEnabled` is false, everything it hands out is empty.
class IDailyChallengeFacade : public core::IFeature, public IAwardsFeature, public awards::IAwardsAdapterChallenges {
 public:
  using IAwardsAdapterChallenges::OpenCalendar;

  virtual base::Ref<daily_challenge::DailyChallengeController> DailyChallengeController() const = 0;
  virtual std::shared_ptr<IDailyLevelSender> DailyChallengeAppStateSender() const = 0;
  virtual std::shared_ptr<IDailyChallengeScreens> Screens() const = 0;
  virtual base::Ref<DailyChallengeFeatureConfig> FeatureConfig() const = 0;

  /// At the present month, whichever was selected before.
  virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement) = 0;
  virtual void OpenCalendar(daily_challenge::ShowCalendarPlacement placement, base::DateTime month) = 0;

  virtual std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() = 0;
  virtual void ResetPopUpProvider() = 0;
};

}  // namespace tessaly::shell
