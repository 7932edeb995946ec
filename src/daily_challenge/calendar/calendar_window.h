#pragma once

#include <memory>
#include <vector>

#include "base/date_time.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "daily_challenge/data/calendar_records.h"
#include "daily_challenge/screens/daily_toast.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::core {
class IFallbackData;
}
namespace tessaly::engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Node;
}  // namespace tessaly::engine
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class DragListener;
class TabBarController;
class ToastController;
}  // namespace tessaly::ui

namespace tessaly::daily_challenge {

class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeCalendarMonthBehaviour;
class DailyChallengeController;
class DailyChallengeCupsProvider;
class DailyChallengeDataController;
class DailyChallengeResourceManager;
class DailyChallengeScrollController;
class DailyChallengeSettings;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;
struct DailyChallengeZorPopupData;

/// The daily challenge's main screen: a pager of months from the first one to the present, the play button of the
/// selected day, arrows, flares and the tab bar. Back from a solved day it flies the star into the day's cell and,
/// for a month just completed, plays the cup sequence and opens the cup window. It is its own show and hide
/// animation.
class DailyChallengeCalendarWindow final : public ui::AbstractWindowViewController,
                                           public ui::IOpen<DailyChallengeCalendarWindowSettings>,
                                           public ui::IShowAnimation,
                                           public ui::IHideAnimation {
 public:
  static constexpr float kArrowFade = 0.2f;

  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "dc_calendar"; }
  void Open(DailyChallengeCalendarWindowSettings settings) override;

  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

  /// The page at the model's opening month, if the pager shows it.
  base::Ref<DailyChallengeCalendarMonthBehaviour> GetCurrentMonth() const;
  engine::Node& GetPlayButtonRect() const;

  // Paging; `by` is how, for analytics.
  void MoveToNextSlide(CalendarMoving by);
  void MoveToPreviousSlide(CalendarMoving by);
  void MoveToCurrentSlide(int rawIndex);
  /// The page under the settled position, moved by `increaseValue` and kept in the list.
  int GetActualScrollItemIndex(int increaseValue) const;
  void UpdateOrientation();
  /// Whether the window takes input, as its month pages ask before they play a sound.
  bool GetSubscribeState() const { return IsSubscribed(); }
  bool IsJumpActive() const { return _isJumpActive; }
  bool IsLoadingActive() const { return _isLoadingActive; }
  bool IsStarFlyAnimationPlaying() const { return _isStarFlyAnimationPlaying; }
  float SettledPosition() const { return _scrollPositionOnDragStarted; }
  void OnPlayButtonClick();

 protected:
  void OnInit() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ApplyLocalization(const std::string& languageCode) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void OnUnload() override;
  void OnObjectDestroyed() override;
  void Update() override;

 private:
  /// "Play", or "Play again" when the day that the button plays is solved: the calendar replays a solved day, as the
  /// only day left once a month is done.
  void RefreshPlayLabel();
  void UseServices(DailyChallengeServicesPtr services);
  void UpdateScrollData();
  void InitializeRectInfo();
  engine::Routine RetryRectInfo();
  void SetDataToScroll(bool clearScroll);
  /// The months as the pager takes them.
  std::vector<std::shared_ptr<ICellData>> CellRecords() const;
  float PageWidth() const;
  void MoveBy(int step, CalendarMoving by);
  void StartJump(int target, CalendarMoving by, bool sendEvents);
  void JumpCompleted(int index);
  void UpdateArrowNextViewState(int index, bool needAnimation);
  void UpdateArrowPrevViewState(int index, bool needAnimation);
  void UpdateBackFlaresAlpha(int index, bool immediate);
  void SendSwipeEvent(int index, CalendarMoving by);
  void SetCupImageRequired(int index);
  void OnDragStarted();
  void OnDragEnded();

  engine::Routine UpdateDataAndShowAnimations(base::DateTime currentDate, bool isLevelCompleted,
                                              base::Action onComplete);
  engine::Routine StarFlyAnimationRoutine(base::DateTime currentDate, bool isLevelCompleted, int monthIndex);
  void CompletedStarFlyAnimation();
  engine::Routine GetCupAnimationRoutine(int monthIndex, base::Action onComplete);
  void OpenCupWindow(std::shared_ptr<DailyChallengeCalendarMonthData> month, StarViewportCorners cupCorners);
  void OnHideCup() { _isOpenCupScreenAndLoadCup = true; }
  void OnCloseCupWindow() { _isCloseCupScreen = true; }

  void ShowLoadingAnimation(bool needAnimation = true);
  void HideLoadingAnimation();
  void OnZvrDownloaded(const std::string& monthKey);
  void OnDownloadError(const DailyChallengeZorPopupData& popupData, std::shared_ptr<core::IFallbackData> fallback);
  void OnContentUpdated();
  void OnUpdateSequenceEnded();
  void ShowMissingContentError();

  void OnCupImageStateChanged(base::DateTime month, bool state, bool immediate);
  void OnToastRequest(base::DateTime month, DailyChallengeToastType type);
  void ShowToast(DailyChallengeToastType type);
  void CloseToast();
  std::pair<std::string, std::string> ToastTexts() const;
  engine::Routine ShowToastAfterSubscribe();
  void OnAppPopupStateChanged(bool opened);
  void OnCalendarDataChanged();
  void OnTabBarClick(ui::TabBarButtonType type);
  int CurrentIndex() const;
  engine::Vec2 RootCanvasSize() const;

  DailyChallengeCalendarWindowSettings _settings;
  bool _isLevelCompleted = false;
  // From the template.
  base::Ref<engine::Node> _content;
  base::Ref<DailyChallengeScrollController> _scrollController;
  base::Ref<engine::CanvasGroup> _scrollCanvasGroup;
  base::Ref<ui::DragListener> _dragListener;
  base::Ref<engine::Button> _prevButton;
  base::Ref<engine::CanvasGroup> _prevButtonCanvasGroup;
  base::Ref<engine::Button> _nextButton;
  base::Ref<engine::CanvasGroup> _nextButtonCanvasGroup;
  base::Ref<engine::Button> _playButton;
  base::Ref<engine::Node> _calendarRectTransform;
  std::vector<base::Ref<engine::Graphic>> _flares;
  std::vector<base::Ref<engine::CanvasGroup>> _dynamicFlares;
  base::Ref<engine::Node> _playButtonRect;
  base::Ref<engine::Node> _starRect;
  base::Ref<engine::Image> _starImage;
  /// What flies in a calendar of level pictures: the picture in its frame.
  base::Ref<engine::Node> _levelImageBorderRect;
  base::Ref<engine::Image> _levelImage;
  base::Ref<engine::Image> _levelImageBorder;
  base::Ref<engine::Node> _maskImage;
  base::Ref<engine::CanvasGroup> _maskedCanvasGroup;
  base::Ref<engine::Node> _tabBarRoot;
  base::Ref<engine::CanvasGroup> _popoverContentGroup;
  base::Ref<engine::Node> _popoverContentRect;
  base::Ref<engine::Node> _playButtonImageRect;
  base::Ref<engine::CanvasGroup> _playButtonProgressBarGroup;
  base::Ref<engine::Image> _fadeImage;
  base::Ref<ui::ToastController> _toastControllerTemplate;
  base::Ref<class DailyChallengePlayButton> _playButtonExtension;

  // Measured.
  float _widthLandscape = 0;
  float _widthPortrait = 0;
  bool _isInitializedRectInfo = false;
  int _ratioCheckCount = 0;

  bool _isJumpActive = false;
  bool _isLoadingActive = false;
  bool _isOpenCupScreenAndLoadCup = false;
  bool _isCloseCupScreen = false;
  bool _wasSubscribed = false;
  float _scrollPositionOnDragStarted = 0;
  engine::Tween _starFlySequence;
  engine::Tween _starMaskSequence;
  base::DateTime _currentDateForAnimation;
  bool _isStarFlyAnimationPlaying = false;
  bool _isStarFlyAnimationPlayed = false;
  int _currentMonthIndex = 0;
  /// The label's key as last set; empty before the first refresh.
  std::string _playLabelKey;
  bool _isToastOfflineAvailable = true;
  bool _isToastErrorAvailable = true;
  bool _isToastShown = false;
  std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> _scrollData;
  std::vector<float> _dynamicFlaresDefaultValues;
  bool _needToShowToastAfterSubscribe = false;
  base::DateTime _toastRequestActualMonth;
  engine::RoutineHandle _showToastAfterSubscribeRoutine;
  int _scrollMoveDirectionDataIndex = 0;
  bool _isSubscribedOnDataChanged = false;
  engine::Tween _flaresStateChangeSequence;
  engine::Tween _showPopoverTween;
  engine::Tween _movePopoverTween;
  engine::Tween _showProgressBarTween;

  DailyChallengeServicesPtr _services;
  base::Ref<DailyChallengeController> _controller;
  std::shared_ptr<presentation::LocalizationControllerBase> _localizationController;
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeCalendarDataController> _calendarDataController;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::shared_ptr<DailyChallengeSettings> _dailyChallengeSettings;
  std::shared_ptr<IDailyChallengeLevelPreviewProvider> _levelPreviewProvider;
  std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
  base::Ref<ui::TabBarController> _tabBar;
  DailyToast _toast;
};

}  // namespace tessaly::daily_challenge
