#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Node;
class ScrollView;
class Sprite;
}  // namespace tessaly::engine
namespace tessaly::game_screen {
class WinScreenParticles;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
class ArabicLinesOrder;
}  // namespace tessaly::presentation
namespace tessaly::ui {
class AbstractWidgetController;
class DeviceSpecificFloat;
}  // namespace tessaly::ui

namespace tessaly::daily_challenge {

class DailyChallengeController;
class DailyChallengePlayButton;
class DailyChallengeSoundController;
class DailyChallengeWinScreenDynamicEmptySpace;
class DailyChallengeWinScreenWidgetsDependentLayoutElement;

/// What the host opens a result screen with.
struct DailyChallengeGameResultScreenSettings {
  /// The day that was played.
  base::DateTime Month;
  /// Once the screen has closed towards the calendar, with the star's corners.
  std::function<void(const StarViewportCorners&)> OnOpenDailyChallengeCalendar;
  float Progress = 0;
  std::vector<base::Ref<ui::AbstractWidgetController>> Widgets;
  bool NeedParticles = false;
  bool NeedHideAnimation = false;
  bool NeedFadeOnStart = true;
  /// The module's, as its controller gathered them; the screen takes those of its first opening.
  DailyChallengeServicesPtr Services;
};

/// The image win screen's record: the solved level's picture besides.
struct DailyChallengeImageGameResultScreenSettings : DailyChallengeGameResultScreenSettings {
  base::Ref<engine::Sprite> ImageSprite;
};

/// The lose screen's record: a lost day has neither confetti nor an animated exit.
struct DailyChallengeLoseScreenSettings : DailyChallengeGameResultScreenSettings {
  DailyChallengeLoseScreenSettings() { NeedParticles = NeedHideAnimation = false; }

  base::Action OnRestart;
  /// Whether the screen closes before the host restarts the level.
  std::function<bool()> OnCheckForRestart;
};

/// What the three result screens share: the hosted widgets, the entrance on the first show, the confetti, the exit
/// towards the calendar, and the rays that follow the star as the content scrolls. Each is its own show and hide
/// animation.
class DailyChallengeGameResultScreen : public ui::AbstractWindowViewController,
                                       public ui::IOpen<DailyChallengeGameResultScreenSettings>,
                                       public ui::IShowAnimation,
                                       public ui::IHideAnimation {
 public:
  static constexpr float kAlphaStep = 100;
  static constexpr float kSpaceBetweenWidgets = 24;
  /// The screens were drawn for a camera that shows ten world units from the screen's foot to its top; the preview's
  /// scale counts in those, here a tenth of the viewport's height.
  static constexpr float kWorldUnitsPerScreenHeight = 10;

  /// The level preview's scale as it scrolls towards the top of the view: 1 well below it, down to 0.4 past it.
  /// `unit` is the length of one world unit of the rule.
  static float LevelPreviewScale(float topScrollPosition, float frameBottom, float frameHeight, float unit);

  void Describe(base::Fields& fields) override;
  void Open(DailyChallengeGameResultScreenSettings settings) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

  /// The OK button, and the back key while the screen takes input.
  virtual void NextLevel();
  /// Lower-left and upper-right viewport points of the star, not mirrored.
  StarViewportCorners GetStarRectTransformCorners() const;
  std::vector<std::string> GetWidgetsForAnalytics() const;
  const DailyChallengeGameResultScreenSettings& Settings() const { return _settings; }
  const std::vector<base::Ref<ui::AbstractWidgetController>>& WidgetsList() const { return _widgetsList; }

 protected:
  void OnInit() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnUnload() override { KillAllSequences(); }
  void OnObjectDestroyed() override { KillAllSequences(); }
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void Update() override;
  void CalculateScrollGradientsAlpha();
  void CalculateRaysAlpha();
  void CalculateLevelPreviewScale();
  void UpdateRaysPosition();
  /// Sizes the dynamic spaces two frames on, once the layout has settled.
  void UpdateDynamicEmptySpace();
  void KillShowSequence();
  void KillWidgetShowSequence();
  void KillHideSequence();
  virtual void OnBack() { NextLevel(); }
  virtual void OnHidden();
  virtual void UpdateTexts() = 0;
  /// The star, or the picture of the image variant.
  virtual engine::Node& StarRect() const;

  void ClearWidgets();
  void KillAllSequences();
  void UseServices(const DailyChallengeServicesPtr& services);
  /// Once, when the services have come.
  virtual void OnServices() {}

  DailyChallengeGameResultScreenSettings _settings;
  DailyChallengeServicesPtr _services;
  bool _isOkButtonClicked = false;
  base::Ref<engine::Button> _okButton;
  std::shared_ptr<presentation::LocalizationControllerBase> _localization;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  base::Ref<DailyChallengeController> _controller;
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;

 private:
  void UpdateWidgets();
  void UpdateWidgetLayout(bool hasWidgets);
  void OnWidgetStateChanged();
  void ShowWidgetsAnimation();
  void StartParticleFade(float pause, float duration);
  void StopParticleFade();
  /// Fades the confetti from its alpha now over `duration`, after `pause`, then calls `onComplete`.
  engine::Routine FadeForParticleSystem(float pause, float duration, base::Action onComplete);
  void CloseAllParticles();
  engine::Routine FollowStar();
  engine::Routine SizeDynamicEmptySpaces();
  engine::Routine ScrollToTop();

  base::Ref<engine::Node> _particlesHolder;
  base::Ref<game_screen::WinScreenParticles> _confetti;
  base::Ref<engine::CanvasGroup> _particlesGroup;
  base::Ref<engine::Image> _progressStar;
  base::Ref<engine::Node> _progressStarRect;
  std::vector<base::Ref<engine::Graphic>> _hiddenElements;
  base::Ref<engine::ScrollView> _scrollView;
  base::Ref<engine::Node> _scrollContent;
  base::Ref<engine::CanvasGroup> _topGradient;
  base::Ref<engine::CanvasGroup> _bottomGradient;
  base::Ref<engine::Node> _spacerTemplate;
  std::vector<base::Ref<engine::Image>> _rays;
  base::Ref<engine::Node> _raysParent;
  base::Ref<engine::Image> _foreground;
  base::Ref<engine::Node> _windowParent;
  base::Ref<engine::Node> _levelPreviewFrame;
  base::Ref<engine::Node> _levelPreview;
  std::vector<base::Ref<DailyChallengeWinScreenDynamicEmptySpace>> _dynamicEmptySpaces;
  std::vector<base::Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement>> _widgetsDependentLayoutElements;

  bool _needPlayShowAnimation = true;
  float _cachedRaysAlpha = 0;
  float _raysParentStartPositionY = 0;
  /// World y of the view's top edge.
  float _topScrollPosition = 0;
  /// Where the level preview settled after the entrance.
  engine::Vec2 _startStarPosition;
  std::vector<base::Ref<ui::AbstractWidgetController>> _widgetsList;
  std::vector<base::Ref<engine::Node>> _emptySpaces;
  engine::Tween _showSequence;
  engine::Tween _widgetShowSequence;
  engine::Tween _hideSequence;
  engine::RoutineHandle _particleFade;
};

/// The day is won: the date, the full star and its rays, confetti, and the way to the calendar.
class DailyChallengeWinScreen : public DailyChallengeGameResultScreen {
 public:
  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "dc_win_screen"; }
  void Open(DailyChallengeGameResultScreenSettings settings) override;

 protected:
  void UpdateTexts() override;

  base::Ref<presentation::ArabicLinesOrder> _description;
};

/// The win screen of a calendar that shows level pictures: the picture in a frame in place of the star.
class DailyChallengeImageWinScreen final : public DailyChallengeWinScreen,
                                           public ui::IOpen<DailyChallengeImageGameResultScreenSettings> {
 public:
  using OpenData = DailyChallengeImageGameResultScreenSettings;

  void Describe(base::Fields& fields) override;
  using DailyChallengeWinScreen::Open;
  /// Keeps the record only: no widgets are cleared and nothing is reported.
  void Open(DailyChallengeImageGameResultScreenSettings settings) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;

 protected:
  engine::Node& StarRect() const override;

 private:
  base::Ref<engine::Image> _picture;
  base::Ref<engine::Node> _frame;
  DailyChallengeImageGameResultScreenSettings _imageSettings;
};

/// The day is lost: how far it got, a restart, and the way to the calendar.
class DailyChallengeLoseScreen final : public DailyChallengeGameResultScreen,
                                       public ui::IOpen<DailyChallengeLoseScreenSettings> {
 public:
  using OpenData = DailyChallengeLoseScreenSettings;

  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "dc_lose_screen"; }
  /// A record of another kind still shows its texts, widgets and way to the calendar, but is not reported.
  void Open(DailyChallengeGameResultScreenSettings settings) override;
  void Open(DailyChallengeLoseScreenSettings settings) override;
  void NextLevel() override;
  void OnRestart();

  /// The progress as the title shows it: times 100, rounded down, kept within 0..100.
  static int CompletedPercent(float progress);

 protected:
  void OnInit() override;
  void OnBack() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void HideLogic(base::Action onComplete) override;
  void OnHidden() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void UpdateTexts() override;
  void OnServices() override;

 private:
  void ScaleFlares();

  base::Ref<engine::Label> _title;
  base::Ref<engine::Button> _restartButton;
  base::Ref<ui::DeviceSpecificFloat> _flaresScale;
  base::Ref<engine::Node> _flares;
  base::Ref<DailyChallengePlayButton> _playButton;
  std::optional<DailyChallengeLoseScreenSettings> _loseSettings;
  bool _backing = false;
  bool _navigatingToCalendar = false;
};

}  // namespace tessaly::daily_challenge
