/*
 * Declares a window controller and the settings struct it is opened with. The opener fills the
 * struct with the month, the cup's starting corners, two callbacks, the services and the show
 * timings, and passes it by value to Open. The window has its own settings member, so it does not
 * depend on the opener's struct staying alive. The scene objects, the toast, the flags and the two
 * tween handles are members too, so they last from one call of the window's methods to the next.
 */
#pragma once

#include <memory>
#include <vector>

#include "base/date_time.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "daily_challenge/placements.h"
#include "daily_challenge/screens/daily_toast.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
// Names are enough here, since the window holds these types through references; code that calls
// their members must include the full headers.
class Button;
class CanvasGroup;
class Image;
class Label;
class Node;
class ParticleSystem;
}  // namespace tessaly::engine
namespace tessaly::game_screen {
class WinScreenParticles;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class ToastController;
}

namespace tessaly::daily_challenge {

class DailyChallengeCupImage;
class DailyChallengeSoundController;

/// What the calendar opens the cup window with.
struct DailyChallengeCupWindowSettings {
  // Needed because the window holds a settings member by value, which has to exist before Open
  // supplies the real one.
  DailyChallengeCupWindowSettings() = default;
  // Sets only the first four fields. Services starts empty and the durations keep the defaults
  // below, so an opener that needs other values assigns them after construction and before passing
  // the struct on.
  DailyChallengeCupWindowSettings(base::DateTime month, StarViewportCorners cupRectCorners, base::Action onHideCup,
                                  base::Action onCloseWindow)
      : Month(month),
        CupRectCorners(cupRectCorners),
        OnHideCup(std::move(onHideCup)),
        OnCloseWindow(std::move(onCloseWindow)) {}

  base::DateTime Month;
  /// Where the calendar's cup is, in viewport points: where the cup flies from.
  StarViewportCorners CupRectCorners{};
  /// The fly-in starts: the calendar hides its own cup.
  base::Action OnHideCup;
  base::Action OnCloseWindow;
  DailyChallengeServicesPtr Services;
  // These four are plain fields with defaults rather than constants, so each opening can carry its
  // own timings.
  float CupShowCupMovingDuration = 0.6f;
  float CupShowBackFadeDuration = 0.4f;
  float CupShowScreenElementsMovingDelay = 0.4f;
  float CupShowScreenElementsMovingDuration = 0.6f;
};

/// The month's cup, won: it flies out of the calendar into the middle, turns gold, and the rays, flares, texts and the
/// collect button come in under falling confetti. It stores nothing; the calendar records the cup before opening it.
class DailyChallengeCupWindow final : public ui::AbstractWindowViewController,
                                      public ui::IOpen<DailyChallengeCupWindowSettings>,
                                      public ui::IShowAnimation {
 public:
  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "dc_get_award"; }
  void Open(DailyChallengeCupWindowSettings settings) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;

  bool CanBeClosed() const { return _canBeClosed; }
  void NextLevel();
  void OnBack();

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void ApplyLocalization(const std::string& languageCode) override;

 private:
  engine::Routine WinAnimationRoutine(base::Action onComplete);
  engine::Routine ShowPendingToast();
  void StartParticles();
  void UnlockClose();
  void OnToastRequest(DailyChallengeToastType type);
  // Title first, line second: the same order in which DailyToast::Texts returns them and
  // DailyToast::Show takes them.
  std::pair<std::string, std::string> ToastTexts() const;
  void StopParticles();
  void PlaceCupOverCorners();

  base::Ref<engine::Node> _contentTransform;
  base::Ref<engine::Button> _collectButton;
  base::Ref<game_screen::WinScreenParticles> _confetti;
  base::Ref<engine::CanvasGroup> _particlesGroup;
  base::Ref<engine::Node> _flaresEffect;
  base::Ref<DailyChallengeCupImage> _cupImage;
  base::Ref<engine::Node> _cupImageRect;
  base::Ref<engine::Node> _targetRect;
  base::Ref<engine::CanvasGroup> _backgroundGroup;
  base::Ref<engine::Label> _title;
  base::Ref<engine::Label> _description;
  base::Ref<engine::CanvasGroup> _buttonGroup;
  base::Ref<engine::Node> _raysParent;
  std::vector<base::Ref<engine::CanvasGroup>> _flareGroups;
  base::Ref<ui::ToastController> _toastTemplate;
  base::Ref<engine::CanvasGroup> _windowGroup;

  DailyChallengeCupWindowSettings _settings;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::vector<base::Ref<engine::Image>> _rays;
  // Held by value. The toast's timer and hide callback keep a raw pointer to this member, so the
  // owner given to DailyToast::Show must be a component that does not outlive it, such as this
  // window.
  DailyToast _toast;
  // Starts false, so CanBeClosed refuses until something in the window raises it.
  bool _canBeClosed = false;
  bool _isToastOfflineAvailable = true;
  bool _isToastErrorAvailable = true;
  bool _needToShowToastAfterSubscribe = false;
  engine::Tween _showSequence;
  engine::Tween _particleFade;
};

}  // namespace tessaly::daily_challenge
