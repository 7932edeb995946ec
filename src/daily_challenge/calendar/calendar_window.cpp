/*
 * Runs the calendar screen: a horizontal scroll of month pages with arrows, a play button, toasts
 * and the animations that follow a solved level. UpdateScrollData rebuilds the month records and
 * SetDataToScroll then puts them into the scroller at the opening month. Arrows, swipes and the
 * cup sequence meet in StartJump, and JumpCompleted makes the reached page the opening month.
 * Showing the window plays the star's flight first and the cups after it. The flags for a running
 * jump and a running load decide which clicks and download answers still count.
 */
#include "daily_challenge/calendar/calendar_window.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "core/utils/application_utils.h"
#include "core/utils/fallback_data.h"
#include "daily_challenge/calendar/calendar_layout.h"
#include "daily_challenge/calendar/month_page.h"
#include "daily_challenge/calendar/month_pager.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_cups.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_popup_data.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/screens/cup_image.h"
#include "daily_challenge/screens/cup_window.h"
#include "daily_challenge/screens/daily_toast.h"
#include "daily_challenge/screens/play_button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/popups/toast_controller.h"
#include "ui/recycler/recycling_scroll_view.h"
#include "ui/slides/drag_listener.h"
#include "ui/tab_bar/tab_bar_controller.h"

namespace tessaly::daily_challenge {

using base::DateTime;
using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kJumpSeconds = 0.2f;
// The popover starts this far below the play button image's position, rises to it, and sinks by as
// much again when the loading ends.
constexpr float kPopoverDrop = 16;
/// How far out from its centre the opening of the star's cover (sprite "iris") is wholly clear, in half-widths.
constexpr float kOpeningClearShare = 0.7f;

}  // namespace

// The required fields are used below without a null check. The optional ones are two lists, which
// may be empty, and the play button's extension, which is tested before each use.
void DailyChallengeCalendarWindow::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("content", _content);
  fields.Required("scrollController", _scrollController);
  fields.Required("scrollCanvasGroup", _scrollCanvasGroup);
  fields.Required("dragListener", _dragListener);
  fields.Required("prevButton", _prevButton);
  fields.Required("prevButtonCanvasGroup", _prevButtonCanvasGroup);
  fields.Required("nextButton", _nextButton);
  fields.Required("nextButtonCanvasGroup", _nextButtonCanvasGroup);
  fields.Required("playButton", _playButton);
  fields.Required("calendarRectTransform", _calendarRectTransform);
  fields.Optional("flares", _flares);
  fields.Optional("dynamicFlares", _dynamicFlares);
  fields.Required("playButtonRect", _playButtonRect);
  fields.Required("starRect", _starRect);
  fields.Required("starImage", _starImage);
  fields.Required("levelImageBorderRect", _levelImageBorderRect);
  fields.Required("levelImage", _levelImage);
  fields.Required("levelImageBorder", _levelImageBorder);
  fields.Required("maskImage", _maskImage);
  fields.Required("maskedCanvasGroup", _maskedCanvasGroup);
  fields.Required("tabBarRoot", _tabBarRoot);
  fields.Required("popoverContentGroup", _popoverContentGroup);
  fields.Required("popoverContentRect", _popoverContentRect);
  fields.Required("playButtonImageRect", _playButtonImageRect);
  fields.Required("playButtonProgressBarGroup", _playButtonProgressBarGroup);
  fields.Required("fadeImage", _fadeImage);
  fields.Required("toastControllerTemplate", _toastControllerTemplate);
  fields.Optional("playButtonExtension", _playButtonExtension);
}

void DailyChallengeCalendarWindow::OnInit() {
  // The starting alphas are kept index for index: OnCupImageStateChanged fades these flares to 0
  // and needs the values to bring each one back.
  for (const auto& flare : _dynamicFlares) _dynamicFlaresDefaultValues.push_back(flare->Alpha());
}

// The settings are replaced at each opening, but the services are not: the first set that is not
// null stays, and an opening without one leaves it to the next.
void DailyChallengeCalendarWindow::Open(DailyChallengeCalendarWindowSettings settings) {
  _settings = std::move(settings);
  // The window is made once and opened many times; the services come with its first opening, right after `OnInit`.
  if (!_services && _settings.Services) UseServices(_settings.Services);
}

// The set is also kept whole, for the month pages and the cup window. Its members are tested
// before use in the methods below, so a missing service turns off its own part of the screen and
// not the rest.
void DailyChallengeCalendarWindow::UseServices(DailyChallengeServicesPtr services) {
  _services = std::move(services);
  const DailyChallengeServices& from = *_services;
  _controller = from.controller;
  _localizationController = from.localization;
  _appStateSender = from.appStateSender;
  _dataController = from.dataController;
  _calendarDataController = from.calendarDataController;
  _soundController = from.soundController;
  _resourceManager = from.resourceManager;
  _cacheManager = from.cacheManager;
  _dailyChallengeSettings = from.settings;
  _levelPreviewProvider = from.levelPreviews;
  _cupsProvider = from.cupsProvider;
  _scrollController->SetServices(_services);
  // Without a template the tab bar stays empty, and the later calls on it are skipped.
  if (_controller)
    if (const base::Ref<Template> tabBar = _controller->GetTabBarTemplate())
      _tabBar = Instantiate(tabBar->Root(), _tabBarRoot).GetComponentInChildren<ui::TabBarController>();
  if (_playButtonExtension)
    _playButtonExtension->Init(from.playButtonContent, DailyChallengePlayButton::Placement::Calendar);
  UpdateScrollData();
}

// Without a manager the device counts as held upright. The two widths are right only after
// InitializeRectInfo has measured them, so records made earlier have to be rebuilt then.
float DailyChallengeCalendarWindow::PageWidth() const {
  return _manager && _manager->Orientation() == ui::ZorScreenOrientation::Landscape ? _widthLandscape : _widthPortrait;
}

// Climbs to the topmost ancestor, because viewport corners are shares of the whole canvas and not
// of this window.
Vec2 DailyChallengeCalendarWindow::RootCanvasSize() const {
  const Node* node = &GetNode();
  while (node->Parent()) node = node->Parent();
  return node->Size();
}

// The records are shared with the calendar data, not copied, so what is set on them here is seen
// there too. Without a data controller the list is left empty, which the methods that index it
// have to allow for.
void DailyChallengeCalendarWindow::UpdateScrollData() {
  _scrollData.clear();
  if (!_calendarDataController) return;
  const float width = PageWidth();
  const bool completed = _calendarDataController->IsLevelCompleted();
  for (const auto& month : _calendarDataController->GetMonthsData()) {
    month->ElementWidth = width;
    // A record can outlive the window, so its callback holds a Ref, which turns empty when the
    // window is destroyed; the answer is then false.
    month->IsSubscribe = [self = base::Ref<DailyChallengeCalendarWindow>(this)] {
      return self && self->GetSubscribeState();
    };
    month->ToastRequest = base::Guard(this, &DailyChallengeCalendarWindow::OnToastRequest);
    month->CupImageStateChanged = base::Guard(this, &DailyChallengeCalendarWindow::OnCupImageStateChanged);
    // The empty date is written as well, so that a month does not keep the solved day of an
    // earlier return.
    month->CompletedLevelDate = completed ? _calendarDataController->CurrentLevelDate() : DateTime();
    _scrollData.push_back(month);
  }
}

// Measures the page widths once and then fills the scroll. Later calls skip the measuring and only
// fill the scroll again, as the window can be shown many times.
void DailyChallengeCalendarWindow::InitializeRectInfo() {
  bool measuredNow = false;
  if (!_isInitializedRectInfo) {
    const Vec2 size = _calendarRectTransform->Size();
    // The longer side is taken as the landscape width and the shorter as the portrait one. For a
    // viewport of 600 by 500 on a device held upright that would give 500, which the next check
    // replaces with the real page width of 600.
    _widthLandscape = std::max(size.x, size.y);
    _widthPortrait = std::min(size.x, size.y);
    // The page is as wide as its viewport whichever way the device is held.
    if (_manager && _manager->Orientation() != ui::ZorScreenOrientation::Landscape) _widthPortrait = size.x;
    _isInitializedRectInfo = true;
    measuredNow = true;
    // A square viewport is taken for one that is not laid out yet. Sides are compared in whole
    // units, so 500.2 and 500.7 are equal. The counter bounds the retries, so that a viewport that
    // really is square is accepted in the end.
    if (_ratioCheckCount <= 1 && static_cast<int>(size.x) == static_cast<int>(size.y)) {
      // The layout has not settled yet.
      _isInitializedRectInfo = false;
      ++_ratioCheckCount;
      StartRoutine(RetryRectInfo());
      return;
    }
  }
  // The records in the list still carry a width from before the measuring, so they are rebuilt
  // before the scroll gets them.
  if (measuredNow) UpdateScrollData();
  SetDataToScroll(false);
}

// ShowLogic does not wait for this retry: the opening goes on, and the scroll gets its months a
// frame or more later.
Routine DailyChallengeCalendarWindow::RetryRectInfo() {
  co_await NextFrame();
  InitializeRectInfo();
}

void DailyChallengeCalendarWindow::SetDataToScroll(bool clearScroll) {
  if (!_calendarDataController || _scrollData.empty()) return;
  const int count = static_cast<int>(_scrollData.size());
  // The stored index is clamped, as it may lie outside the list. For index 2 of 5 months the
  // position is 2 / 4 = 0.5, the share of the way from the first page to the last.
  const int index = std::clamp(_calendarDataController->OpeningMonthIndex(), 0, count - 1);
  // With one month there is nothing to scroll.
  const float position = count == 1 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1);
  // Set as if a drag had begun on this page, because GetActualScrollItemIndex counts from here. An
  // arrow tapped before the first drag would otherwise start from an old position.
  _scrollPositionOnDragStarted = _calendarRectTransform->Size().x * static_cast<float>(index);
  UpdateArrowNextViewState(index, false);
  UpdateArrowPrevViewState(index, false);
  UpdateBackFlaresAlpha(index, true);
  _scrollController->SetData(CellRecords(), position, clearScroll);
  _scrollData[static_cast<std::size_t>(index)]->SetCupImageRequired(true);
  DailyChallengeAnalytics::DailyChallengeMonthShow(_scrollData[static_cast<std::size_t>(index)]->Month,
                                                   CalendarMoving::show_calendar);
}

// Only the pointers are copied, so the pages work on the same records as this window and see later
// changes to them.
std::vector<std::shared_ptr<ICellData>> DailyChallengeCalendarWindow::CellRecords() const {
  return {_scrollData.begin(), _scrollData.end()};
}

// The opening month moves on only when a jump has landed, so during a jump this is still the page
// being left. The callers allow for null, which they get without a data controller or when the
// month has no page at present.
base::Ref<DailyChallengeCalendarMonthBehaviour> DailyChallengeCalendarWindow::GetCurrentMonth() const {
  if (!_calendarDataController) return nullptr;
  return _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(_calendarDataController->OpeningMonthIndex());
}

Node& DailyChallengeCalendarWindow::GetPlayButtonRect() const {
  return *_playButtonRect;
}

// Rounds the last settled position to a page and steps from there. With pages of 375 and a
// position of 760, 760 / 375 rounds to 2, and a step of 1 gives 3. A step past either end stays on
// the end page, and a width of 0 counts as the first page.
int DailyChallengeCalendarWindow::GetActualScrollItemIndex(int increaseValue) const {
  const float width = _calendarRectTransform->Size().x;
  const int count = static_cast<int>(_scrollData.size());
  const int settled = width > 0 ? static_cast<int>(std::nearbyint(_scrollPositionOnDragStarted / width)) : 0;
  return std::clamp(settled + increaseValue, 0, std::max(0, count - 1));
}

void DailyChallengeCalendarWindow::MoveToNextSlide(CalendarMoving by) {
  MoveBy(1, by);
}
void DailyChallengeCalendarWindow::MoveToPreviousSlide(CalendarMoving by) {
  MoveBy(-1, by);
}

void DailyChallengeCalendarWindow::MoveBy(int step, CalendarMoving by) {
  // A tap or swipe that comes during a jump is dropped, not queued.
  if (_isJumpActive) return;
  _isJumpActive = true;
  // Leaving the month also gives up the wait for its package: with the loading flag down, a late
  // answer is ignored and cannot start a level from another page.
  HideLoadingAnimation();
  // If a load was running, the call above has cleared this flag together with the loading flag, so
  // it is raised again before the jump.
  _isJumpActive = true;
  StartJump(GetActualScrollItemIndex(step), by, true);
}

// Takes an index instead of a step, for the cup sequence, and leaves a running load alone. It
// returns at once; the caller waits for the jump by watching the flag.
void DailyChallengeCalendarWindow::MoveToCurrentSlide(int rawIndex) {
  if (_isJumpActive) return;
  _isJumpActive = true;
  const int count = static_cast<int>(_scrollData.size());
  StartJump(std::clamp(rawIndex, 0, std::max(0, count - 1)), CalendarMoving::show_calendar, true);
}

// The caller has already raised the jump flag, and JumpCompleted lowers it. Flares, arrows and the
// target's cup are set off now rather than on landing, so that they change while the page is
// moving.
void DailyChallengeCalendarWindow::StartJump(int target, CalendarMoving by, bool sendEvents) {
  _scrollMoveDirectionDataIndex = target;
  UpdateBackFlaresAlpha(target, false);
  if (target < static_cast<int>(_scrollData.size()))
    _scrollData[static_cast<std::size_t>(target)]->SetCupImageRequired(true);
  // A jump to the month that is already open, such as a tap on an arrow at the end of the list,
  // makes no sound and sends no event.
  if (sendEvents && _calendarDataController && target != _calendarDataController->OpeningMonthIndex()) {
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
    SendSwipeEvent(target, by);
  }
  UpdateArrowNextViewState(target, true);
  UpdateArrowPrevViewState(target, true);
  // A rotation would give the scroller new data in the middle of its jump, so it is held off until
  // JumpCompleted.
  if (_controller) _controller->DisableAutorotation();
  _scrollController->Scroller().JumpToDataIndex(target, 0, 0, true, Ease::Linear, kJumpSeconds,
                                                base::Guard(this, [this, target] { JumpCompleted(target); }));
}

// The reached month is stored before the jump flag falls. CurrentIndex therefore names the same
// month just before and just after the change.
void DailyChallengeCalendarWindow::JumpCompleted(int index) {
  // Read from the scroller itself, so that the next step counts from where the jump really ended.
  _scrollPositionOnDragStarted = _scrollController->Scroller().ScrollPosition();
  if (_calendarDataController) _calendarDataController->SetOpeningMonthIndex(index);
  _isJumpActive = false;
  if (_controller) _controller->EnableAutorotation();
  if (const auto page = _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(index);
      page && page->Data() && _cupsProvider)
    _cupsProvider->CacheHResCupForMonth(page->Data()->DateKey);
  // Pages that were asked for their cup by earlier jumps are released here, and the reached page
  // alone keeps the request.
  for (std::size_t i = 0; i < _scrollData.size(); ++i)
    _scrollData[i]->SetCupImageRequired(static_cast<int>(i) == index);
}

// With five months the arrow is shown up to index 3 and hidden at 4. With one month or none, this
// arrow and the one for going back are both hidden.
void DailyChallengeCalendarWindow::UpdateArrowNextViewState(int index, bool needAnimation) {
  const float alpha = index >= static_cast<int>(_scrollData.size()) - 1 ? 0 : 1;
  if (needAnimation) {
    Tweens::Fade(*_nextButtonCanvasGroup, alpha, kArrowFade);
  } else {
    _nextButtonCanvasGroup->SetAlpha(alpha);
  }
}

void DailyChallengeCalendarWindow::UpdateArrowPrevViewState(int index, bool needAnimation) {
  const float alpha = index <= 0 ? 0 : 1;
  if (needAnimation) {
    Tweens::Fade(*_prevButtonCanvasGroup, alpha, kArrowFade);
  } else {
    _prevButtonCanvasGroup->SetAlpha(alpha);
  }
}

void DailyChallengeCalendarWindow::UpdateBackFlaresAlpha(int index, bool immediate) {
  if (_scrollData.empty()) return;
  const auto& month =
      _scrollData[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_scrollData.size()) - 1))];
  // A completed month has its flares at full strength, the others at half. An immediate change
  // uses the same tween with a length of zero.
  for (const auto& flare : _flares)
    Tweens::Fade(*flare, month->IsCompletedMonth ? 1.0f : 0.5f, immediate ? 0 : kArrowFade).Eased(Ease::InOutSine);
}

void DailyChallengeCalendarWindow::SendSwipeEvent(int index, CalendarMoving by) {
  if (index >= 0 && index < static_cast<int>(_scrollData.size()))
    DailyChallengeAnalytics::DailyChallengeMonthShow(_scrollData[static_cast<std::size_t>(index)]->Month, by);
}

void DailyChallengeCalendarWindow::SetCupImageRequired(int index) {
  if (index >= 0 && index < static_cast<int>(_scrollData.size()))
    _scrollData[static_cast<std::size_t>(index)]->SetCupImageRequired(true);
}

void DailyChallengeCalendarWindow::OnDragStarted() {
  _scrollPositionOnDragStarted = _scrollController->Scroller().ScrollPosition();
}

void DailyChallengeCalendarWindow::OnDragEnded() {
  // Any drag moves one month its way, from the page under the drag's start.
  const float moved = _scrollController->Scroller().ScrollPosition() - _scrollPositionOnDragStarted;
  // With pages of 375, a drag that starts at 750 and ends at 700 has moved by −50 and goes from
  // page 2 to page 1. A drag that ends where it began starts no jump.
  if (moved > 0) {
    MoveToNextSlide(CalendarMoving::swipe);
  } else if (moved < 0) {
    MoveToPreviousSlide(CalendarMoving::swipe);
  }
}

void DailyChallengeCalendarWindow::UpdateOrientation() {
  const float width = PageWidth();
  const float scrollSize = _scrollController->Scroller().ScrollSize();
  // The pages share these records, so the new width has to be in them before the scroller is given
  // its data again.
  for (const auto& month : _scrollData) month->ElementWidth = width;
  const int count = static_cast<int>(_scrollData.size());
  const int index = _calendarDataController ? std::max(0, _calendarDataController->OpeningMonthIndex()) : 0;
  // With one month the scroll size is 0, and the one page is at 0.
  const float normalised = scrollSize > 0 ? width * static_cast<float>(index) / scrollSize : 0;
  // The star's routine is holding one of the pages while it flies, so the pages are not set anew
  // during the flight.
  if (!_isStarFlyAnimationPlaying) _scrollController->SetData(CellRecords(), normalised, false);
  _scrollPositionOnDragStarted =
      _calendarRectTransform->Size().x * normalised * static_cast<float>(std::max(0, count - 1));
}

void DailyChallengeCalendarWindow::ShowLogic(base::Action onComplete) {
  // Each kind of toast may come once per showing. ShowToast takes back the permission for its
  // kind, and a cup animation takes back both.
  _isToastOfflineAvailable = _isToastErrorAvailable = true;
  UpdateScrollData();
  // These two subscriptions last from showing to hiding, unlike those of OnSubscribe, which pause
  // under a popup. The window must hear that a popup has closed while it takes no input itself.
  // The flag keeps a second showing without a hiding from doubling the handlers.
  if (!_isSubscribedOnDataChanged) {
    if (_calendarDataController)
      _calendarDataController->CalendarDataChanged.Subscribe(this,
                                                             &DailyChallengeCalendarWindow::OnCalendarDataChanged);
    if (_appStateSender)
      _appStateSender->AppPopupStateChanged.Subscribe(this, &DailyChallengeCalendarWindow::OnAppPopupStateChanged);
    _isSubscribedOnDataChanged = true;
  }
  if (_tabBar && _appStateSender) {
    _tabBar->SetButtons(_appStateSender->GetTabBarButtons(), ui::TabBarButtonType::DailyChallenge);
    _tabBar->Show();
  }
  // A jump cut off by the last hiding would have left the flag up, and each new jump would then be
  // refused.
  _isJumpActive = false;
  // The pages take no touches while the window appears; OnSubscribe lets them through again.
  _scrollCanvasGroup->SetBlocksRaycasts(false);
  _popoverContentRect->SetActive(false);
  // The base gets an empty completion, because the real one must wait until the steps below are
  // done.
  AbstractWindowViewController::ShowLogic([] {});
  if (_playButtonExtension) _playButtonExtension->Show();
  InitializeRectInfo();
  onComplete();
}

void DailyChallengeCalendarWindow::PlayShow(base::Action showLogic, base::Action onComplete) {
  _fadeImage->SetAlpha(1);
  _fadeImage->GetNode().SetActive(true);
  Tweens::Fade(*_fadeImage, 0, kFadeSeconds).OnComplete(this, [this] { _fadeImage->GetNode().SetActive(false); });
  // This has to come before the level state is cleared further down, since the records take the
  // solved day's date from it. The date and the flag are copied next for the same reason.
  UpdateScrollData();
  const DateTime currentDate = _calendarDataController ? _calendarDataController->CurrentLevelDate() : DateTime();
  _currentDateForAnimation = currentDate;
  _isLevelCompleted = _calendarDataController && _calendarDataController->IsLevelCompleted();
  // Empty when the calendar data has changed under a window that is already shown; the animations
  // then play without a second showing.
  if (showLogic) showLogic();
  if (_isStarFlyAnimationPlayed) CompletedStarFlyAnimation();
  // The return sequence plays once.
  if (_calendarDataController) {
    _calendarDataController->SetCurrentLevelDate(DateTime());
    _calendarDataController->SetIsLevelCompleted(false);
  }
  // An inactive window skips the animations but still completes, so that the caller is not left
  // waiting.
  if (GetNode().IsActiveInHierarchy()) {
    StartRoutine(UpdateDataAndShowAnimations(currentDate, _isLevelCompleted, std::move(onComplete)));
  } else {
    onComplete();
  }
}

Routine DailyChallengeCalendarWindow::UpdateDataAndShowAnimations(DateTime currentDate, bool isLevelCompleted,
                                                                  base::Action onComplete) {
  // The flight is reckoned for one canvas size from start to end, so the screen should not turn
  // under it.
  if (_controller) _controller->DisableAutorotation();
  const int opening = _calendarDataController ? _calendarDataController->OpeningMonthIndex() : 0;
  co_await StartRoutine(StarFlyAnimationRoutine(currentDate, isLevelCompleted, opening));
  co_await EndOfFrame();
  // The local copy keeps the loop apart from award changes made while the cups are shown. The
  // months are taken from the back of the list to its front.
  std::vector<int> cups =
      _calendarDataController ? _calendarDataController->MonthIndicesForAnimation() : std::vector<int>();
  for (auto month = cups.rbegin(); month != cups.rend(); ++month) {
    const float width = _calendarRectTransform->Size().x;
    // A page already in place needs no jump. With pages of 375, month 2 is in place at 750, within
    // the tolerance.
    if (std::abs(_scrollController->Scroller().ScrollPosition() - width * static_cast<float>(*month)) > kEpsilon)
      MoveToCurrentSlide(*month);
    // MoveToCurrentSlide raises the flag before it returns, so this wait cannot miss the jump. If
    // no jump was needed, the loop ends without losing a frame.
    const auto jumping = [this] { return _isJumpActive; };
    while (jumping()) co_await NextFrame();
    co_await StartRoutine(GetCupAnimationRoutine(*month, onComplete));
  }
  _isLevelCompleted = false;
  // The cup routine is given the completion to call; without cups nobody else would call it.
  if (cups.empty() && onComplete) onComplete();
  co_await EndOfFrame();
  if (_controller) _controller->EnableAutorotation();
}

// Flies the star, or the level's picture where custom images are used, from its place on the
// previous screen into the solved day. An opening in a cover widens first to uncover the calendar.
// Without a solved level or a page for the month there is nothing to do.
Routine DailyChallengeCalendarWindow::StarFlyAnimationRoutine(DateTime currentDate, bool isLevelCompleted,
                                                              int monthIndex) {
  if (!isLevelCompleted) co_return;
  _currentDateForAnimation = currentDate;
  _currentMonthIndex = monthIndex;
  base::Ref<DailyChallengeCalendarMonthBehaviour> page =
      _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(monthIndex);
  if (!page) co_return;
  // With no starting place there is no flight, so the day gets its final state at once; otherwise
  // it would go on looking open.
  if (!_settings.StarCorners) {
    page->UpdateDayStateAfterStarAnimation(currentDate);
    co_return;
  }
  _isStarFlyAnimationPlaying = true;
  // Old sequences are finished before new ones are made. Their completion handlers empty these
  // members, and run later they would empty the new sequences instead.
  _starFlySequence.Complete();
  _starMaskSequence.Complete();
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::StarFlyAnimation);

  const bool customImages = _dailyChallengeSettings && _dailyChallengeSettings->UseCustomImagesForDays();
  const Vec2 canvas = RootCanvasSize();
  const auto start = DailyChallengeUiUtils::SetRectByCorners(*_settings.StarCorners, canvas);
  Node& star = customImages ? *_levelImageBorderRect : *_starRect;
  // SetRectByCorners counts from the canvas's centre, so the anchors have to be there too, for the
  // star as for the opening.
  star.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  star.SetAnchoredPosition(start.AnchoredPosition);
  star.SetSizeDelta(start.SizeDelta);
  _maskImage->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  _maskImage->SetAnchoredPosition(start.AnchoredPosition);
  // The opening has the star's centre and nine tenths of its size, so it begins inside the star's
  // rect.
  _maskImage->SetSizeDelta(start.SizeDelta * 0.9f);
  if (customImages && _levelPreviewProvider)
    _levelPreviewProvider->GetWinScreenLevelPreview(
        _currentDateForAnimation,
        base::Guard(this, [this](base::Ref<Sprite> picture) { _levelImage->SetSprite(picture); }));
  _starImage->SetEnabled(!customImages);
  _levelImageBorder->SetEnabled(customImages);
  _levelImage->SetEnabled(customImages);
  _maskedCanvasGroup->GetNode().SetActive(true);
  _maskedCanvasGroup->SetAlpha(1);

  co_await EndOfFrame();
  // From here on CompletedStarFlyAnimation has images to hide and a day to update; called earlier,
  // it would only finish the sequences.
  _isStarFlyAnimationPlayed = true;
  // The opening widens to 1.2 canvas heights at least, and on to where it has cleared every corner of the screen, so
  // that no edge of the cover is left to fade over the play button and the tab bar.
  const Vec2 farthest{canvas.x / 2 + std::abs(start.AnchoredPosition.x),
                      canvas.y / 2 + std::abs(start.AnchoredPosition.y)};
  // The distance to the farthest corner is a half-width, hence the 2, and only part of the opening
  // is clear, hence the division. On a 400 by 800 canvas with the star at (0, 100), the farthest
  // corner is about 538.5 away, and 2 × 538.5 / 0.7 gives about 1539, more than the minimum of
  // 960.
  const float cover = std::max(canvas.y * 1.2f, 2 * std::hypot(farthest.x, farthest.y) / kOpeningClearShare);
  _starMaskSequence = Sequence(this)
                          .Append(Tweens::SizeDelta(*_maskImage, {cover, cover}, 0.4f))
                          .Append(Tweens::Fade(*_maskedCanvasGroup, 0, 0.4f))
                          .OnComplete(this, [this] { _starMaskSequence = {}; });
  // The star sets off when the opening has its full size, while the cover is still fading for its
  // own 0.4 seconds.
  co_await Seconds(0.4);

  // Pages are reused by the scroller, so after the waits the one held may be gone or may show
  // another month. It is then replaced by the page now at this index.
  if (const auto again = _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(monthIndex);
      again && (!page || !page->Data() || page->Data()->Month.Month() != currentDate.Month() ||
                page->Data()->Month.Year() != currentDate.Year()))
    page = again;
  if (!page) co_return;
  const auto end = DailyChallengeUiUtils::SetRectByCorners(page->GetDayCorners(currentDate), canvas);
  // The star rises a little, then drops into the day as it shrinks to the cell.
  const Vec2 lifted = start.AnchoredPosition + Vec2{0, start.SizeDelta.y / 2};
  // The rise takes 0.2 seconds and the drop, which starts as the rise ends, 0.6. Together they
  // fill the 0.8 seconds waited below, so the star reaches the day just as the day takes its new
  // state.
  _starFlySequence =
      Sequence(this)
          .Append(Tweens::Value(star, start.AnchoredPosition, lifted, 0.2f,
                                [node = base::Ref<Node>(&star)](Vec2 at) {
                                  // The tween keeps a Ref and tests it at each step, as the node
                                  // can be destroyed before the tween has ended.
                                  if (node) node->SetAnchoredPosition(at);
                                })
                      .Eased(Ease::OutCubic)
                      .OnComplete(
                          this,
                          [node = base::Ref<Node>(&star), end] {
                            if (!node) return;
                            Tweens::Value(*node, node->AnchoredPosition(), end.AnchoredPosition, 0.6f, [node](Vec2 at) {
                              if (node) node->SetAnchoredPosition(at);
                            }).Eased(Ease::InSine);
                          }))
          .Append(Tweens::SizeDelta(star, end.SizeDelta, 0.8f).Eased(Ease::InSine))
          .OnComplete(this, [this] { _starFlySequence = {}; });
  co_await Seconds(0.8);
  CompletedStarFlyAnimation();
}

// Runs at the end of a flight and also early, on a rotation or a new showing. The flag lets the
// first part run once per flight. The images are hidden before the sequences are finished, so the
// leap to their end values is not seen.
void DailyChallengeCalendarWindow::CompletedStarFlyAnimation() {
  if (_isStarFlyAnimationPlayed) {
    _isStarFlyAnimationPlaying = false;
    _isStarFlyAnimationPlayed = false;
    _starImage->SetEnabled(false);
    _levelImageBorder->SetEnabled(false);
    _levelImage->SetEnabled(false);
    _maskedCanvasGroup->GetNode().SetActive(false);
    // Looked up by index once more, because the page that the flight began with may have been
    // reused since.
    if (const auto page = _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(_currentMonthIndex))
      page->UpdateDayStateAfterStarAnimation(_currentDateForAnimation);
  }
  _starFlySequence.Complete();
  _starFlySequence = {};
  _starMaskSequence.Complete();
  _starMaskSequence = {};
}

// Plays one month's cup and ends only after the cup window has closed, so the caller can show
// several in turn. The early exits call the completion themselves, since no animation will do it
// for them.
Routine DailyChallengeCalendarWindow::GetCupAnimationRoutine(int monthIndex, base::Action onComplete) {
  if (!_calendarDataController || monthIndex < 0 ||
      monthIndex >= static_cast<int>(_calendarDataController->GetMonthsData().size())) {
    if (onComplete) onComplete();
    co_return;
  }
  const auto month = _calendarDataController->GetMonthByIndex(monthIndex);
  // An award already received is not celebrated again, even if the month is still in the caller's
  // list.
  if (!month->IsCompletedMonth || month->IsAwardReceived) {
    if (onComplete) onComplete();
    co_return;
  }
  // Both flags are lowered before the animation starts. Left up by an earlier cup, they would end
  // the waits below at once.
  _isOpenCupScreenAndLoadCup = _isCloseCupScreen = false;
  // No toast may come over the cup, nor later in this showing: ShowLogic gives the permission
  // back.
  _isToastOfflineAvailable = _isToastErrorAvailable = false;
  const base::Ref<DailyChallengeCalendarMonthBehaviour> page =
      _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(monthIndex);
  if (!page) {
    if (onComplete) onComplete();
    co_return;
  }
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::CalendarMonthAnimation);
  // The back key gets an action that does nothing, so it cannot close the calendar during the
  // animation. OnSubscribe puts the real action back.
  if (_manager) _manager->SetOnEscape([] {});
  co_await page->CupAnimation(onComplete, base::Guard(this, &DailyChallengeCalendarWindow::OpenCupWindow));
  const auto taken = [this] { return _isOpenCupScreenAndLoadCup; };
  while (!taken()) co_await NextFrame();
  // The page is tested again after each wait, since it can be destroyed meanwhile. Its own cup is
  // off from here until the cup window has closed.
  if (page) page->DisableCupForCupAnimation();
  const auto closed = [this] { return _isCloseCupScreen; };
  while (!closed()) co_await NextFrame();
  if (page) page->EnableCupAfterCupAnimation();
  co_await EndOfFrame();
}

void DailyChallengeCalendarWindow::OpenCupWindow(std::shared_ptr<DailyChallengeCalendarMonthData> month,
                                                 StarViewportCorners cupCorners) {
  // The calendar stops taking input before another window comes over it.
  Unsubscribe();
  // The award is recorded before the window opens, and even if there is no manager to open it.
  if (_dataController) _dataController->UpdateAwardStateForMonth(month->Month, true);
  const DateTime today = DailyChallengeTimeManager::Today();
  // Year and month are padded with zeros to four and two digits, so a third month ends in _03.
  // Without a data controller the count goes out as 0.
  DailyChallengeAnalytics::DailyChallengeCupGot(
      _dataController ? _dataController->GetCompletedCupsCount() : 0,
      DailyChallengeTimeManager::MonthDifference(month->Month, today),
      base::Format("{0:0000}_{1:00}", month->Month.Year(), month->Month.Month()),
      _appStateSender ? _appStateSender->UserLevel() : std::string());
  if (!_manager) return;
  DailyChallengeCupWindowSettings settings(month->Month, cupCorners,
                                           base::Guard(this, &DailyChallengeCalendarWindow::OnHideCup),
                                           base::Guard(this, &DailyChallengeCalendarWindow::OnCloseCupWindow));
  settings.Services = _services;
  _manager->Open<DailyChallengeCupWindow>(std::move(settings), /*isPopup=*/true);
}

// Checked each frame, because the label depends on the page, the selected day, its progress and
// the star's landing, and no single event here covers them all.
void DailyChallengeCalendarWindow::Update() {
  RefreshPlayLabel();
}

void DailyChallengeCalendarWindow::RefreshPlayLabel() {
  const auto page = GetCurrentMonth();
  IDailyChallengeCalendarDayBehaviour* day = page ? page->SelectedDay() : nullptr;
  // A day whose star is still on its way looks open, and its button says so until the star lands.
  const bool isSolved =
      day && day->Data() && IsDayComplete(day->Data()->Progress) && !day->Data()->IgnoreProgressForAnimation;
  const std::string key = isSolved ? "dc_calendar_play_again" : "dc_calendar_play";
  // The label is set only when the key changes, not each frame. The key is stored after the label
  // has been found, so a missing label is looked for again in the next frame.
  if (key == _playLabelKey) return;
  const auto label = _playButton->GetNode().GetComponentInChildren<presentation::LocalizedLabelField>();
  if (!label) return;
  _playLabelKey = key;
  label->SetKeyProperty(key);
}

void DailyChallengeCalendarWindow::OnPlayButtonClick() {
  if (_isJumpActive) return;
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  auto selected = [this]() -> IDailyChallengeCalendarDayBehaviour* {
    const auto page = GetCurrentMonth();
    return page ? page->SelectedDay() : nullptr;
  };
  IDailyChallengeCalendarDayBehaviour* day = selected();
  // The page may be missing or may have no day selected. The scroll is then filled again and the
  // day looked up once more; if that fails too, the click does nothing.
  if (!day || !day->Data()) {
    UpdateScrollData();
    SetDataToScroll(false);
    day = selected();
    if (!day || !day->Data()) return;
  }
  const DateTime date = day->Data()->Date;
  const bool isLocal = _dailyChallengeSettings && _dailyChallengeSettings->UseLocalZvr();
  // A level starts at once if its content is local or its month's package is in the cache.
  // Otherwise the click turns into a wait for the download, and OnZvrDownloaded repeats it when
  // the package arrives.
  if (isLocal || (_cacheManager && _cacheManager->IsPackExist(DailyChallengeUtils::ToDateStringBackend(date)))) {
    if (_controller) _controller->SetLastRequestedLevelDate(date);
    if (_playButtonExtension) _playButtonExtension->OnClick();
    if (_appStateSender)
      _appStateSender->RequestLevelStart(date, day->Data()->Progress, PlayClickSource::calendar, isLocal);
    return;
  }
  // The loading flag must be up before the download is asked for, because the handlers ignore an
  // answer that comes while it is down.
  ShowLoadingAnimation();
  if (_resourceManager) _resourceManager->DownloadContent();
}

void DailyChallengeCalendarWindow::ShowLoadingAnimation(bool needAnimation) {
  if (_isJumpActive || _isLoadingActive) return;
  // Tweens left from the last time are finished first, so that they do not pull against the new
  // ones.
  _showPopoverTween.Complete();
  _movePopoverTween.Complete();
  _showProgressBarTween.Complete();
  _playButton->SetInteractable(false);
  _isLoadingActive = true;
  _showProgressBarTween = Tweens::Fade(*_playButtonProgressBarGroup, 1, needAnimation ? 0.3f : 0);
  // While a toast is on screen the popover stays away; the button is still locked and shows its
  // progress.
  if (_isToastShown) return;
  const Vec2 at = _playButtonImageRect->AnchoredPosition();
  _popoverContentGroup->SetAlpha(0);
  _popoverContentRect->SetActive(true);
  // With the button's image at a height of 40, the popover starts at 24 and rises to 40. With
  // animation it waits one second first and then takes 0.3.
  _popoverContentRect->SetAnchoredPosition(at - Vec2{0, kPopoverDrop});
  const float delay = needAnimation ? 1.0f : 0;
  const float seconds = needAnimation ? 0.3f : 0;
  _showPopoverTween = Tweens::Fade(*_popoverContentGroup, 1, seconds).Delayed(delay).Unscaled();
  _movePopoverTween = Tweens::Value(*_popoverContentRect, at - Vec2{0, kPopoverDrop}, at, seconds,
                                    [node = _popoverContentRect](Vec2 p) {
                                      if (node) node->SetAnchoredPosition(p);
                                    })
                          .Delayed(delay)
                          .Unscaled();
}

void DailyChallengeCalendarWindow::HideLoadingAnimation() {
  // This and the tweens are dealt with before the flag is tested, so the button can be pressed
  // again even if no load was running.
  _playButton->SetInteractable(true);
  _showPopoverTween.Complete();
  _movePopoverTween.Complete();
  _showProgressBarTween.Complete();
  if (!_isLoadingActive) return;
  _isJumpActive = _isLoadingActive = false;
  Tweens::Fade(*_playButtonProgressBarGroup, 0, 0.3f);
  // The popover was not switched on if a toast was up when the loading began, and then has nothing
  // to fade.
  if (_popoverContentRect->IsActive()) {
    Tweens::Fade(*_popoverContentGroup, 0, 0.3f);
    const Vec2 at = _playButtonImageRect->AnchoredPosition();
    Tweens::Value(*_popoverContentRect, _popoverContentRect->AnchoredPosition(), at - Vec2{0, kPopoverDrop}, 0.3f,
                  [node = _popoverContentRect](Vec2 p) {
                    if (node) node->SetAnchoredPosition(p);
                  });
  }
}

void DailyChallengeCalendarWindow::OnZvrDownloaded(const std::string& monthKey) {
  if (!_isLoadingActive || _isJumpActive) return;
  const auto page = GetCurrentMonth();
  // A package for another month does not end the wait; the one for this page may still come.
  if (!page || !page->Data() || page->Data()->DateKey != monthKey) return;
  // The wait is ended before the click is repeated. If the package is still not found, the
  // repeated click can then begin a new wait, which ShowLoadingAnimation would refuse while the
  // flag is up.
  HideLoadingAnimation();
  OnPlayButtonClick();
}

void DailyChallengeCalendarWindow::OnDownloadError(const DailyChallengeZorPopupData& popupData,
                                                   std::shared_ptr<core::IFallbackData> fallback) {
  if (!_isLoadingActive || _isJumpActive) return;
  const auto page = GetCurrentMonth();
  if (!page || !page->Data()) return;
  // An error that names another month's package is ignored. One that names no package concerns the
  // current load as well and goes on.
  if (const auto* package = dynamic_cast<const PackageFallbackData*>(fallback.get());
      package && package->Id != page->Data()->DateKey)
    return;
  HideLoadingAnimation();
  IDailyChallengeCalendarDayBehaviour* day = page->SelectedDay();
  // The popup is asked for even when no day is selected, with an empty date in its place.
  if (_appStateSender && _manager)
    _appStateSender->RequestLevelStartError(day && day->Data() ? day->Data()->Date : DateTime(), popupData, fallback,
                                            *_manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popupData.Reason);
}

void DailyChallengeCalendarWindow::OnContentUpdated() {
  if (!_isLoadingActive || _isJumpActive) return;
  const auto page = GetCurrentMonth();
  IDailyChallengeCalendarDayBehaviour* day = page ? page->SelectedDay() : nullptr;
  if (!day || !day->Data()) return;
  const std::string key = DailyChallengeUtils::ToDateStringBackend(day->Data()->Date);
  // If the new content has the day, its package may still be on the way and the wait goes on. A
  // day that the content lacks has nothing to wait for.
  if (key.empty() || (_resourceManager && _resourceManager->ContentExists(key))) return;
  ShowMissingContentError();
}

void DailyChallengeCalendarWindow::OnUpdateSequenceEnded() {
  // An update that ended without bringing the month's package leaves nothing more to wait for.
  if (!_isLoadingActive || _isJumpActive) return;
  const auto page = GetCurrentMonth();
  if (!page || !page->Data() || (_cacheManager && _cacheManager->IsPackExist(page->Data()->DateKey))) return;
  ShowMissingContentError();
}

void DailyChallengeCalendarWindow::ShowMissingContentError() {
  const auto page = GetCurrentMonth();
  IDailyChallengeCalendarDayBehaviour* day = page ? page->SelectedDay() : nullptr;
  // The loading ends before the services are tested, so the button is released even if no popup
  // can be shown.
  HideLoadingAnimation();
  if (!_resourceManager || !_appStateSender || !_manager) return;
  const DailyChallengeZorPopupData popup = _resourceManager->DefineErrorPopupData();
  const DateTime date = day && day->Data() ? day->Data()->Date : DateTime();
  // The fallback carries the day's package key, the kind of key that OnDownloadError compares with
  // the page to tell whose error it is.
  _appStateSender->RequestLevelStartError(
      date, popup,
      std::make_shared<PackageFallbackData>(std::make_shared<core::NetworkFallbackData>(),
                                            DailyChallengeUtils::ToDateStringBackend(date)),
      *_manager);
  DailyChallengeAnalytics::DailyChallengeNoContent(popup.Reason);
}

// During a jump the target already counts as current. Cup changes and toast requests from the
// incoming page are accepted, and those from the outgoing one are dropped.
int DailyChallengeCalendarWindow::CurrentIndex() const {
  if (_isJumpActive) return _scrollMoveDirectionDataIndex;
  return _calendarDataController ? _calendarDataController->OpeningMonthIndex() : 0;
}

void DailyChallengeCalendarWindow::OnCupImageStateChanged(DateTime month, bool state, bool immediate) {
  const int index = CurrentIndex();
  if (index < 0 || index >= static_cast<int>(_scrollData.size()) ||
      _scrollData[static_cast<std::size_t>(index)]->Month != month)
    return;
  // Killed and not completed, so the flares go on from the alpha they have reached instead of
  // jumping to the old goal.
  _flaresStateChangeSequence.Kill();
  Sequence sequence(this);
  for (std::size_t i = 0; i < _dynamicFlares.size(); ++i)
    sequence.Join(Tweens::Fade(*_dynamicFlares[i], state ? _dynamicFlaresDefaultValues[i] : 0, immediate ? 0 : 0.2f));
  _flaresStateChangeSequence = sequence.OnComplete(this, [this] { _flaresStateChangeSequence = {}; });
}

std::pair<std::string, std::string> DailyChallengeCalendarWindow::ToastTexts() const {
  if (!_localizationController) return {};
  return DailyToast::Texts(*_localizationController, "dc_toast_description", "dc_toast_offline_description");
}

void DailyChallengeCalendarWindow::OnToastRequest(DateTime month, DailyChallengeToastType type) {
  if (type == DailyChallengeToastType::offline ? !_isToastOfflineAvailable : !_isToastErrorAvailable) return;
  const int index = CurrentIndex();
  if (index < 0 || index >= static_cast<int>(_scrollData.size()) ||
      _scrollData[static_cast<std::size_t>(index)]->Month != month)
    return;
  // A request that comes while the window takes no input is kept for ShowToastAfterSubscribe. Its
  // kind is not kept; it is decided again from the connection at that time.
  if (!IsSubscribed()) {
    _needToShowToastAfterSubscribe = true;
    _toastRequestActualMonth = month;
    return;
  }
  ShowToast(type);
}

void DailyChallengeCalendarWindow::ShowToast(DailyChallengeToastType type) {
  (type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable) = false;
  DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::calendar, type);
  _isToastShown = true;
  _toast.Show(*this, *_content, *_toastControllerTemplate, ToastTexts(), base::Guard(this, [this] {
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
    CloseToast();
  }));
}

void DailyChallengeCalendarWindow::CloseToast() {
  // The flag falls only when the toast has finished closing, and until then ShowLoadingAnimation
  // leaves the popover out.
  _toast.Close(base::Guard(this, [this] { _isToastShown = false; }));
}

Routine DailyChallengeCalendarWindow::ShowToastAfterSubscribe() {
  co_await NextFrame();
  co_await NextFrame();
  // Input may have been taken away again during the two frames. The request is cleared only after
  // this test, so in that case it waits for the next subscription.
  if (!_needToShowToastAfterSubscribe || !IsSubscribed()) co_return;
  _needToShowToastAfterSubscribe = false;
  ShowToast(core::ApplicationUtils::IsInternetConnection() ? DailyChallengeToastType::error
                                                           : DailyChallengeToastType::offline);
}

// Runs again whenever a popup over the calendar goes, so it can come several times in one showing.
// Each subscription made here needs its counterpart in OnUnsubscribe, or its handler would be
// added twice.
void DailyChallengeCalendarWindow::OnSubscribe() {
  _scrollCanvasGroup->SetBlocksRaycasts(true);
  _dragListener->DragStarted.Subscribe(this, &DailyChallengeCalendarWindow::OnDragStarted);
  _dragListener->DragEnded.Subscribe(this, &DailyChallengeCalendarWindow::OnDragEnded);
  _prevButton->Clicked.Subscribe(this, [this] { MoveToPreviousSlide(CalendarMoving::arrow_tap); });
  _nextButton->Clicked.Subscribe(this, [this] { MoveToNextSlide(CalendarMoving::arrow_tap); });
  _playButton->Clicked.Subscribe(this, &DailyChallengeCalendarWindow::OnPlayButtonClick);
  if (_tabBar)
    _tabBar->Subscribe(base::Guard(this, &DailyChallengeCalendarWindow::OnTabBarClick), base::Guard(this, [this] {
                         if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
                       }));
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_settings.OnBack) _settings.OnBack();
    }));
  if (_resourceManager) {
    _resourceManager->OnZvrDownloaded.Subscribe(this, &DailyChallengeCalendarWindow::OnZvrDownloaded);
    _resourceManager->OnDownloadError.Subscribe(this, &DailyChallengeCalendarWindow::OnDownloadError);
    _resourceManager->OnContentUpdated.Subscribe(this, &DailyChallengeCalendarWindow::OnContentUpdated);
    _resourceManager->OnUpdateSequenceEnded.Subscribe(this, &DailyChallengeCalendarWindow::OnUpdateSequenceEnded);
  }
  if (_playButtonExtension) _playButtonExtension->Subscribe();
  if (_settings.OnSubscribe) _settings.OnSubscribe();
  _showToastAfterSubscribeRoutine = StartRoutine(ShowToastAfterSubscribe());
}

void DailyChallengeCalendarWindow::OnUnsubscribe() {
  _scrollCanvasGroup->SetBlocksRaycasts(false);
  _dragListener->DragStarted.UnsubscribeAll(this);
  _dragListener->DragEnded.UnsubscribeAll(this);
  _prevButton->Clicked.UnsubscribeAll(this);
  _nextButton->Clicked.UnsubscribeAll(this);
  _playButton->Clicked.UnsubscribeAll(this);
  if (_tabBar) _tabBar->Unsubscribe();
  if (_manager) _manager->SetOnEscape({});
  if (_resourceManager) {
    _resourceManager->OnZvrDownloaded.UnsubscribeAll(this);
    _resourceManager->OnDownloadError.UnsubscribeAll(this);
    _resourceManager->OnContentUpdated.UnsubscribeAll(this);
    _resourceManager->OnUpdateSequenceEnded.UnsubscribeAll(this);
  }
  if (_playButtonExtension) _playButtonExtension->Unsubscribe();
  _isLevelCompleted = false;
  // Only the waiting stops here. A toast that was asked for stays noted, and the next subscription
  // takes it up.
  _showToastAfterSubscribeRoutine.Stop();
}

void DailyChallengeCalendarWindow::OnAppPopupStateChanged(bool opened) {
  if (opened) {
    // The state is remembered because a popup can open while the calendar is still playing its
    // animations. Its closing must not switch on input that was not on before.
    _wasSubscribed = IsSubscribed();
    Unsubscribe();
  } else if (_wasSubscribed) {
    Subscribe();
  }
}

void DailyChallengeCalendarWindow::OnCalendarDataChanged() {
  UpdateScrollData();
  SetDataToScroll(false);
  // A window that takes no input gets the new data and nothing more. One that does goes quiet
  // first, so that no tap can interfere with the animations.
  if (!IsSubscribed()) return;
  Unsubscribe();
  // A popup, such as the first visit's tutorial, may have come over the calendar meanwhile: the calendar then listens
  // again as the popup goes, and listening now would lose it the back key then.
  PlayShow({}, base::Guard(this, [this] {
             if (!_manager || _manager->GetTop().Get() == static_cast<ui::IWindowController*>(this)) Subscribe();
           }));
}

void DailyChallengeCalendarWindow::OnTabBarClick(ui::TabBarButtonType type) {
  // The calendar's own tab is already open, so a tap on it changes nothing.
  if (type == ui::TabBarButtonType::DailyChallenge) return;
  Hide(false, true, base::Guard(this, [this, type] {
         if (_settings.OnTabBarClick) _settings.OnTabBarClick(type);
       }));
}

void DailyChallengeCalendarWindow::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  _toast.SetTexts(ToastTexts());
}

void DailyChallengeCalendarWindow::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  UpdateOrientation();
  // The flight was reckoned for the canvas before the rotation, so it is ended at once and the day
  // takes its final state.
  CompletedStarFlyAnimation();
  _toast.OnOrientationChanged();
}

void DailyChallengeCalendarWindow::PlayHide(base::Action hideLogic, base::Action onComplete) {
  _isLevelCompleted = false;
  _fadeImage->SetAlpha(0);
  _fadeImage->GetNode().SetActive(true);
  // Nothing is hidden until the cover is opaque. The cover's removal, the hiding and the
  // completion then run in one call, with no frame drawn between them.
  Tweens::Fade(*_fadeImage, 1, kFadeSeconds).OnComplete(this, [this, hideLogic, onComplete] {
    _fadeImage->GetNode().SetActive(false);
    hideLogic();
    onComplete();
  });
}

void DailyChallengeCalendarWindow::HideLogic(base::Action onComplete) {
  _toast.HideNow();
  _isToastShown = false;
  _showToastAfterSubscribeRoutine.Stop();
  if (_playButtonExtension) _playButtonExtension->Hide();
  // The counterpart of the subscriptions in ShowLogic; with the flag lowered, the next showing
  // makes them again.
  if (_isSubscribedOnDataChanged) {
    if (_calendarDataController) _calendarDataController->CalendarDataChanged.UnsubscribeAll(this);
    if (_appStateSender) _appStateSender->AppPopupStateChanged.UnsubscribeAll(this);
    _isSubscribedOnDataChanged = false;
  }
  // All months are tried, since more than one page can exist at a time; an index without a page is
  // passed over.
  for (int i = 0; i < static_cast<int>(_scrollData.size()); ++i)
    if (const auto page = _scrollController->CellAt<DailyChallengeCalendarMonthBehaviour>(i)) page->UnloadCupSprite();
  // Ends a wait for a package too, so that a download finishing after the window has gone does not
  // start a level.
  HideLoadingAnimation();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// The window can be unloaded without having been hidden, so the subscriptions from ShowLogic are
// dropped here as well. Destruction calls this too, which means that it can run twice.
void DailyChallengeCalendarWindow::OnUnload() {
  _toast.OnUnload();
  if (_calendarDataController) _calendarDataController->CalendarDataChanged.UnsubscribeAll(this);
  if (_appStateSender) _appStateSender->AppPopupStateChanged.UnsubscribeAll(this);
  _isSubscribedOnDataChanged = false;
}

void DailyChallengeCalendarWindow::OnObjectDestroyed() {
  OnUnload();
}

}  // namespace tessaly::daily_challenge
