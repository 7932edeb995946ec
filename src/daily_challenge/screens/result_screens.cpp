/*
 * Runs the win and lose screens of a daily challenge, from opening to the return to the calendar.
 * The base Open stores the settings, takes the services and clears old widgets; ShowLogic then
 * creates the new ones and starts tweens and routines that wait for the layout before measuring
 * it. Update keeps gradients, rays and preview in step with the scrolled content. The ok button
 * sets a flag, unsubscribes and hides, and OnHidden reads such a flag to decide whether the
 * calendar callback gets the star's corners. Derived screens change the star's rect, the texts and
 * parts of opening and hiding.
 */
#include "daily_challenge/screens/result_screens.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "core/screen/screen_utils.h"
#include "daily_challenge/calendar/calendar_layout.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/screens/play_button.h"
#include "daily_challenge/screens/result_layout.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/image.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "presentation/arabic/arabic_lines_order.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/screen/device_specific_value.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::daily_challenge {

using base::DateTime;
using namespace engine;

namespace {

constexpr float kParticlesPause = 3.5f;
constexpr float kParticlesFade = 1;

/// Whole days from today to `date`, negative for days gone.
int DayDifference(DateTime date) {
  const DateTime today = DailyChallengeTimeManager::Today();
  // Rebuilding the date from year, month and day drops its time, so a level played on the 7th at
  // 23:50 counts as the 7th. Against midnight on the 10th that gives -3.
  const DateTime day(date.Year(), date.Month(), date.Day());
  return (day - today).Days();
}

}  // namespace

void DailyChallengeGameResultScreen::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("okButton", _okButton);
  fields.Required("particlesHolder", _particlesHolder);
  fields.Required("confetti", _confetti);
  fields.Required("particlesGroup", _particlesGroup);
  fields.Optional("progressStar", _progressStar);
  fields.Required("progressStarRect", _progressStarRect);
  fields.Optional("hiddenElements", _hiddenElements);
  fields.Required("scrollView", _scrollView);
  fields.Required("scrollContent", _scrollContent);
  fields.Optional("topGradient", _topGradient);
  fields.Optional("bottomGradient", _bottomGradient);
  fields.Required("spacerTemplate", _spacerTemplate);
  fields.Optional("rays", _rays);
  fields.Required("raysParent", _raysParent);
  fields.Required("foreground", _foreground);
  fields.Required("windowParent", _windowParent);
  fields.Required("levelPreviewFrame", _levelPreviewFrame);
  fields.Required("levelPreview", _levelPreview);
  fields.Optional("dynamicEmptySpaces", _dynamicEmptySpaces);
  fields.Optional("widgetsDependentLayoutElements", _widgetsDependentLayoutElements);
}

void DailyChallengeGameResultScreen::OnInit() {
  // Corner 1 lies on the top edge and corner 0 on the bottom one, as CalculateLevelPreviewScale
  // also assumes. The value is cached, so OnOrientationChanged has to read it again.
  _topScrollPosition = _windowParent->WorldCorners()[1].y;
}

void DailyChallengeGameResultScreen::UseServices(const DailyChallengeServicesPtr& services) {
  // The first services that are not null stay for the life of the screen. Later calls return here,
  // so OnServices runs once even when the screen is opened many times.
  if (_services || !services) return;
  _services = services;
  _localization = services->localization;
  _soundController = services->soundController;
  _controller = services->controller;
  _appStateSender = services->appStateSender;
  OnServices();
}

void DailyChallengeGameResultScreen::Open(DailyChallengeGameResultScreenSettings settings) {
  _settings = std::move(settings);
  UseServices(_settings.Services);
  // Removes the widgets of an earlier opening. The new ones are not made here but in ShowLogic,
  // when it plays the show animation.
  ClearWidgets();
}

std::vector<std::string> DailyChallengeGameResultScreen::GetWidgetsForAnalytics() const {
  std::vector<std::string> names;
  // Reads the originals in the settings rather than _widgetsList, because the screens report from
  // Open, before UpdateWidgets has made any instance. Empty entries are left out.
  for (const auto& widget : _settings.Widgets)
    if (widget) names.push_back(widget->GetNode().Name());
  return names;
}

Node& DailyChallengeGameResultScreen::StarRect() const {
  return *_progressStarRect;
}

StarViewportCorners DailyChallengeGameResultScreen::GetStarRectTransformCorners() const {
  return DailyChallengeUiUtils::GetRectCorners(StarRect(), false);
}

// Nothing is animated at this step: the star is filled, the show logic runs and completion follows
// at once. The visible entrance is started by ShowLogic. Progress is clamped, so 1.4 fills the
// star as 1 does.
void DailyChallengeGameResultScreen::PlayShow(base::Action showLogic, base::Action onComplete) {
  if (_progressStar) _progressStar->SetFillAmount(std::clamp(_settings.Progress, 0.f, 1.f));
  showLogic();
  onComplete();
}

void DailyChallengeGameResultScreen::ShowLogic(base::Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _isOkButtonClicked = false;
  // Reading the flag also clears it, so one request plays the entrance once. A later show without
  // a new request takes this short path: it shows the existing widgets, keeps the particles off
  // and refreshes the texts.
  if (!std::exchange(_needPlayShowAnimation, false)) {
    for (const auto& widget : _widgetsList)
      if (widget) widget->Show();
    _particlesHolder->SetActive(false);
    UpdateTexts();
    return;
  }
  for (const auto& graphic : _hiddenElements) graphic->SetAlpha(1);
  KillShowSequence();
  Sequence sequence(this);
  // May come before UpdateWidgets, although the gaps depend on whether there are widgets: the
  // routine waits two frames before it sizes them, and by then UpdateWidgetLayout has passed the
  // flag on.
  UpdateDynamicEmptySpace();
  if (_settings.NeedFadeOnStart) {
    _foreground->SetAlpha(1);
    _foreground->GetNode().SetActive(true);
    sequence.Insert(0, Tweens::Fade(*_foreground, 0, 0.6f));
  } else {
    _foreground->SetAlpha(0);
  }
  _particlesHolder->SetActive(_settings.NeedParticles);
  if (_settings.NeedParticles) {
    _confetti->PlayParticles();
    // The confetti plays for 3.5 seconds at full strength, then fades over 1 second and is stopped
    // by CloseAllParticles.
    StartParticleFade(kParticlesPause, kParticlesFade);
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
  }
  const Color rays = presentation::ThemeManager::ColorOf("win_screen_rays_color");
  for (const auto& ray : _rays) {
    // The rays start in the theme's colour but fully transparent, and fade up to the alpha the
    // theme gives that colour, not to 1. Until the sequence ends, CalculateRaysAlpha and
    // UpdateRaysPosition keep their hands off the rays.
    ray->SetColor(rays.WithAlpha(0));
    sequence.Insert(0, Tweens::Fade(*ray, rays.a, 0.8f));
  }
  _showSequence = sequence.OnComplete(this, [this] { _showSequence = {}; });
  // Has to come before ShowWidgetsAnimation, which walks the list that this call fills.
  UpdateWidgets();
  ShowWidgetsAnimation();
  // A first value only, for the frames before the layout settles; FollowStar replaces it.
  _raysParentStartPositionY = _raysParent->WorldPosition().y;
  StartRoutine(FollowStar());
  UpdateTexts();
}

Routine DailyChallengeGameResultScreen::FollowStar() {
  // The layout settles over the first frames.
  co_await NextFrame();
  co_await NextFrame();
  // Measures after two frames and again one frame later, so the second pass overwrites whatever
  // moved in between. The preview's position is kept for PlayHide to restore, and the height of
  // the rays is the zero point from which CalculateRaysAlpha measures scrolling.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass > 0) co_await NextFrame();
    _raysParent->SetWorldPosition(StarRect().WorldPosition());
    _startStarPosition = _levelPreview->WorldPosition();
    _raysParentStartPositionY = _raysParent->WorldPosition().y;
  }
}

void DailyChallengeGameResultScreen::UpdateDynamicEmptySpace() {
  StartRoutine(SizeDynamicEmptySpaces());
}

Routine DailyChallengeGameResultScreen::SizeDynamicEmptySpaces() {
  co_await NextFrame();
  co_await NextFrame();
  for (const auto& space : _dynamicEmptySpaces)
    if (space) space->UpdateHeight();
}

void DailyChallengeGameResultScreen::UpdateWidgets() {
  bool hasWidgets = false;
  for (std::size_t i = 0; i < _settings.Widgets.size(); ++i) {
    const auto& original = _settings.Widgets[i];
    if (!original) continue;
    auto& widget = Instantiate(*original, _scrollContent);
    widget.Init();
    // Asked after the widget's Init and before it is hidden. One widget with a state other than 0
    // is enough to choose the layout with widgets.
    hasWidgets = hasWidgets || widget.GetWidgetStateOnShow() != 0;
    // Hidden and made transparent so that ShowWidgetsAnimation can bring it in. This comes before
    // the subscriptions below, so nothing raised by this Hide reaches OnWidgetStateChanged.
    widget.Hide();
    if (const auto group = widget.Group()) group->SetAlpha(0);
    widget.OnShow.Subscribe(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
    widget.OnHide.Subscribe(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
    if (core::ScreenUtils::IsTablet())
      if (const auto layout = widget.GetNode().GetComponent<LayoutElement>()) {
        layout->SetPreferredWidth(375);
        layout->SetFlexibleWidth(-1);
      }
    // Three widgets A, B, C get two spacers, after A and after B. Skipped entries add neither
    // widget nor spacer, so spacer i stands right after widget i in the two lists, and
    // OnWidgetStateChanged relies on that pairing.
    if (i + 1 < _settings.Widgets.size()) {
      Node& spacer = Instantiate(*_spacerTemplate, _scrollContent);
      if (const auto layout = spacer.GetComponent<LayoutElement>()) layout->SetPreferredHeight(kSpaceBetweenWidgets);
      _emptySpaces.push_back(&spacer);
    }
    _widgetsList.push_back(&widget);
  }
  UpdateWidgetLayout(hasWidgets);
}

// Passes one answer to everything that depends on widgets. The gaps only store it, so a caller
// that wants new heights must also run UpdateDynamicEmptySpace.
void DailyChallengeGameResultScreen::UpdateWidgetLayout(bool hasWidgets) {
  for (const auto& element : _widgetsDependentLayoutElements)
    if (element) element->SetHasWidgets(hasWidgets);
  // The content keeps fitting its children either way: a content that stops fitting collapses to its anchors here, and
  // lays the star and the texts out round the view's top edge.
  _scrollView->SetEnabled(hasWidgets);
  if (!hasWidgets) _scrollContent->SetOffsets({0, 0}, {0, 0});
  for (const auto& space : _dynamicEmptySpaces)
    if (space) space->SetHasWidgets(hasWidgets);
}

void DailyChallengeGameResultScreen::OnWidgetStateChanged() {
  bool hasWidgets = false;
  for (std::size_t i = 0; i < _widgetsList.size(); ++i) {
    // Activity is read again from every node instead of being counted up and down, so repeated
    // events do no harm. A spacer follows the widget before it; the last widget has none, hence
    // the bounds check below.
    const bool active = _widgetsList[i] && _widgetsList[i]->GetNode().IsActive();
    hasWidgets = hasWidgets || active;
    if (i < _emptySpaces.size() && _emptySpaces[i]) _emptySpaces[i]->SetActive(active);
  }
  UpdateWidgetLayout(hasWidgets);
  UpdateDynamicEmptySpace();
  // Rebuilds at once, so that the content has its new size without waiting for a later layout
  // pass.
  if (const auto content = _scrollView->Content()) RebuildLayoutNow(*content);
}

void DailyChallengeGameResultScreen::ShowWidgetsAnimation() {
  // Rotation is held off while the widgets slide, because their end positions are taken once,
  // below; a turn midway would leave the tweens aiming at places from the old layout. The
  // sequence's completion allows it again.
  if (_controller) _controller->DisableAutorotation();
  KillWidgetShowSequence();
  Sequence sequence(this);
  // Widgets enter 0.2 seconds apart, starting at 0.6, 0.8 and 1.0 for three of them. Each fades in
  // over 0.6 seconds, so the third is done at 1.6. Empty entries take no time slot.
  float at = 0.6f;
  for (const auto& widget : _widgetsList) {
    if (!widget) continue;
    widget->Show();
    if (const auto group = widget->Group()) sequence.Insert(at, Tweens::Fade(*group, 1, 0.6f));
    if (const auto content = widget->ContentParent()) {
      // The resting place is read before the content is moved 24 down, so the slide ends exactly
      // where the layout had put it.
      const Vec2 end = content->AnchoredPosition();
      content->SetAnchoredPosition(end - Vec2{0, 24});
      sequence.Insert(at, Tweens::Value(*content, end - Vec2{0, 24}, end, 0.3f, [content](Vec2 p) {
                        if (content) content->SetAnchoredPosition(p);
                      }));
    }
    at += 0.2f;
  }
  _widgetShowSequence = sequence.OnComplete(this, [this] {
    _widgetShowSequence = {};
    if (_controller) _controller->EnableAutorotation();
  });
}

void DailyChallengeGameResultScreen::Update() {
  CalculateScrollGradientsAlpha();
  CalculateRaysAlpha();
  CalculateLevelPreviewScale();
  UpdateRaysPosition();
}

float DailyChallengeGameResultScreen::LevelPreviewScale(float topScrollPosition, float frameBottom, float frameHeight,
                                                        float unit) {
  if (unit <= 0) return 1;
  // The distance from the frame's bottom to the view's top, less two thirds of the frame's height,
  // measured in units. With top 0.9, height 0.3 and unit 0.1, a bottom at 0.5 gives 2 and is
  // clamped to 1, a bottom at 0.65 gives 0.5, and one at 0.7 gives 0 and is clamped to 0.4. The
  // preview thus shrinks as it nears the top, but never vanishes.
  const float scale = (topScrollPosition - frameBottom + frameHeight / 3 - frameHeight) / unit;
  return std::clamp(scale, 0.4f, 1.f);
}

void DailyChallengeGameResultScreen::CalculateLevelPreviewScale() {
  // In viewport heights, of which a world unit of the rule is a tenth.
  const std::array<Vec2, 4> corners = _levelPreviewFrame->WorldCorners();
  const float bottom = ScreenCamera::WorldToViewport(corners[0]).y;
  const float height = ScreenCamera::WorldToViewport(corners[1]).y - bottom;
  const float top = ScreenCamera::WorldToViewport({0, _topScrollPosition}).y;
  const float scale = LevelPreviewScale(top, bottom, height, 1 / kWorldUnitsPerScreenHeight);
  _levelPreview->SetScale({scale, scale});
}

void DailyChallengeGameResultScreen::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  // The cached top edge belongs to the old orientation, and both the preview's scale and the check
  // in PlayHide depend on it.
  _topScrollPosition = _windowParent->WorldCorners()[1].y;
  StartRoutine(ScrollToTop());
  UpdateDynamicEmptySpace();
  CloseAllParticles();
}

Routine DailyChallengeGameResultScreen::ScrollToTop() {
  // Gives the layout a frame to take up the new orientation before the position is set; 1 is the
  // top of the content.
  co_await NextFrame();
  _scrollView->SetNormalizedPosition(Axis::Vertical, 1);
}

void DailyChallengeGameResultScreen::CalculateScrollGradientsAlpha() {
  // Only while the content is longer than its view.
  const float content = _scrollContent->Size().y;
  const float view = _scrollView->GetNode().Size().y;
  const bool scrolls = content > view && _scrollView->IsEnabled();
  _scrollView->SetScrolls(Axis::Vertical, scrolls);
  // The position runs from 1 at the top to 0 at the bottom, so (1 - position) * content grows with
  // the distance scrolled down. With content 1000 high at 0.95 the top gradient gets 50 /
  // kAlphaStep, while the bottom one gets 950 / kAlphaStep; both are limited to 1.
  const float position = scrolls ? _scrollView->NormalizedPosition(Axis::Vertical) : 0;
  if (_topGradient) _topGradient->SetAlpha(scrolls ? std::clamp((1 - position) * content / kAlphaStep, 0.f, 1.f) : 0);
  if (_bottomGradient) _bottomGradient->SetAlpha(scrolls ? std::clamp(position * content / kAlphaStep, 0.f, 1.f) : 0);
}

void DailyChallengeGameResultScreen::CalculateRaysAlpha() {
  // The rays fade as the star scrolls away from where it settled.
  const float alpha = 1 - std::min(std::abs(_raysParentStartPositionY - _raysParent->WorldPosition().y), 1.f);
  // A star 0.25 world units from its settled height gives 0.75, and one unit or more gives 0.
  // Changes of 0.01 or less are ignored, and while the show sequence is active its own fades own
  // the colour.
  if (std::abs(alpha - _cachedRaysAlpha) > 0.01f && !_rays.empty() && !_showSequence.IsActive()) {
    _cachedRaysAlpha = alpha;
    const Color first = _rays.front()->GetColor();
    for (const auto& ray : _rays) ray->SetColor(first.WithAlpha(alpha * first.a));
  }
}

void DailyChallengeGameResultScreen::UpdateRaysPosition() {
  // Once the star has settled, the rays follow it as the content scrolls.
  if (!_showSequence.IsActive() && !_hideSequence.IsActive())
    _raysParent->SetWorldPosition({_raysParent->WorldPosition().x, StarRect().WorldPosition().y});
}

void DailyChallengeGameResultScreen::StartParticleFade(float pause, float duration) {
  // Stops a fade already under way, so that two routines never write the group's alpha in turns.
  // This happens when the exit begins during the confetti's pause.
  StopParticleFade();
  _particleFade =
      StartRoutine(FadeForParticleSystem(pause, duration, base::Guard(this, [this] { CloseAllParticles(); })));
}

void DailyChallengeGameResultScreen::StopParticleFade() {
  _particleFade.Stop();
  _particleFade = {};
}

Routine DailyChallengeGameResultScreen::FadeForParticleSystem(float pause, float duration, base::Action onComplete) {
  // Starts from the group's present alpha: at 0.5 with a duration of 0.4, 0.2 seconds remain and
  // the first value written is 0.5 again, without a jump. The amount is fixed before the pause,
  // not after it.
  float remaining = _particlesGroup->Alpha() * duration;
  co_await Seconds(pause);
  while (remaining >= 0) {
    const auto endOfFrame = EndOfFrame();
    co_await endOfFrame;
    _particlesGroup->SetAlpha(duration > 0 ? remaining / duration : 0);
    remaining -= Time::Delta();
  }
  onComplete();
}

void DailyChallengeGameResultScreen::CloseAllParticles() {
  _confetti->StopAllParticles();
  // Back to full alpha, since the next fade takes its starting point from here; left at 0, the
  // next confetti would play unseen.
  _particlesGroup->SetAlpha(1);
}

void DailyChallengeGameResultScreen::NextLevel() {
  // Must be set before Hide: PlayHide reads it to choose the animated exit, and OnHidden to open
  // the calendar.
  _isOkButtonClicked = true;
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  // Done before the exit starts, so that a second press while the screen fades cannot begin
  // another hide.
  Unsubscribe();
  Hide(false, true, [] {});
}

void DailyChallengeGameResultScreen::PlayHide(base::Action hideLogic, base::Action onComplete) {
  KillHideSequence();
  // Any hide that did not come from the ok button, or whose settings want no animation, finishes
  // within this call. The order is the same as in the animated exit: hide logic, OnHidden,
  // completion.
  if (!_isOkButtonClicked || !_settings.NeedHideAnimation) {
    hideLogic();
    StopParticleFade();
    OnHidden();
    onComplete();
    return;
  }
  // A preview scrolled up under the view's top comes back whole to where it settled, for the star to fly from.
  if (_levelPreview->WorldPosition().y >= _topScrollPosition) {
    _levelPreview->SetWorldPosition(_startStarPosition);
    _levelPreview->SetScale(1);
  }
  Sequence sequence(this);
  for (const auto& graphic : _hiddenElements) sequence.Insert(0, Tweens::Fade(*graphic, 0, 0.4f));
  for (const auto& ray : _rays) sequence.Insert(0, Tweens::Fade(*ray, 0, 0.4f));
  for (const auto& widget : _widgetsList)
    if (widget && widget->Group()) sequence.Insert(0, Tweens::Fade(*widget->Group(), 0, 0.4f));
  StartParticleFade(0, 0.4f);
  // The screen still tops its windows manager, whose own back would pop it mid-exit and lose the way to the
  // calendar, leaving the finished match behind. The hide step clears this.
  if (_manager) _manager->SetOnEscape([] {});
  // The fades are over at 0.4 seconds, and the screen is held until 0.8 before it is really
  // hidden. The two actions are captured by value because this call has long returned by then.
  sequence.CallAt(0.8f, [this, hideLogic, onComplete] {
    hideLogic();
    OnHidden();
    onComplete();
  });
  _hideSequence = sequence;
}

void DailyChallengeGameResultScreen::HideLogic(base::Action onComplete) {
  KillAllSequences();
  // The widgets are only hidden here; ClearWidgets destroys them.
  for (const auto& widget : _widgetsList)
    if (widget) widget->Hide();
  if (_manager) _manager->SetOnEscape({});
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeGameResultScreen::OnHidden() {
  KillAllSequences();
  // Without an ok press no calendar is opened. The corners are measured now, after PlayHide has
  // put a scrolled preview back.
  if (_isOkButtonClicked && _settings.OnOpenDailyChallengeCalendar)
    _settings.OnOpenDailyChallengeCalendar(GetStarRectTransformCorners());
}

void DailyChallengeGameResultScreen::KillShowSequence() {
  _showSequence.Kill();
  _showSequence = {};
}

void DailyChallengeGameResultScreen::KillWidgetShowSequence() {
  _widgetShowSequence.Kill();
  _widgetShowSequence = {};
}

void DailyChallengeGameResultScreen::KillHideSequence() {
  _hideSequence.Kill();
  _hideSequence = {};
}

// Both HideLogic and OnHidden call this. Each kill also empties its handle, so a repeated call
// finds nothing left to stop.
void DailyChallengeGameResultScreen::KillAllSequences() {
  KillShowSequence();
  KillWidgetShowSequence();
  KillHideSequence();
  StopParticleFade();
}

void DailyChallengeGameResultScreen::ClearWidgets() {
  for (const auto& widget : _widgetsList)
    if (widget) {
      // Unsubscribed before the node is destroyed, so that a widget going away cannot call
      // OnWidgetStateChanged while the lists are being taken down.
      widget->OnShow.UnsubscribeAll(this);
      widget->OnHide.UnsubscribeAll(this);
      widget->GetNode().Destroy();
    }
  for (const auto& spacer : _emptySpaces)
    if (spacer) spacer->Destroy();
  _widgetsList.clear();
  _emptySpaces.clear();
}

void DailyChallengeGameResultScreen::OnSubscribe() {
  _okButton->Clicked.Subscribe(this, &DailyChallengeGameResultScreen::NextLevel);
  if (_manager) _manager->SetOnEscape(base::Guard(this, [this] { OnBack(); }));
  for (const auto& widget : _widgetsList)
    if (widget) widget->Subscribe();
}

void DailyChallengeGameResultScreen::OnUnsubscribe() {
  _okButton->Clicked.UnsubscribeAll(this);
  if (_manager) _manager->SetOnEscape({});
  for (const auto& widget : _widgetsList)
    if (widget) widget->Unsubscribe();
}

void DailyChallengeWinScreen::Describe(base::Fields& fields) {
  DailyChallengeGameResultScreen::Describe(fields);
  fields.Required("description", _description);
}

void DailyChallengeWinScreen::Open(DailyChallengeGameResultScreenSettings settings) {
  // Comes first because it fills _settings, _controller and _appStateSender, which the report
  // below reads.
  DailyChallengeGameResultScreen::Open(std::move(settings));
  const DateTime played = _controller ? _controller->LastRequestedLevelDate() : _settings.Month;
  // Any difference other than 0 is reported as past: a level from three days ago sends -3 with
  // SelectedDay::past.
  const int dayDiff = DayDifference(played);
  DailyChallengeAnalytics::DailyChallengeWinScreen(GetWidgetsForAnalytics(),
                                                   _appStateSender ? _appStateSender->LevelId() : "", played,
                                                   dayDiff == 0 ? SelectedDay::current : SelectedDay::past, dayDiff);
}

void DailyChallengeWinScreen::UpdateTexts() {
  if (!_localization) return;
  const auto& texts = *_localization;
  const DateTime day = _settings.Month;
  // The text is built in two steps: the month's own pattern takes the day number, and the result
  // goes into the sentence. _settings.Month therefore has to carry the right day as well.
  // ForDisplay gets the finished sentence, not its pieces.
  const std::string date =
      base::Format(texts.GetValueByKey(DailyChallengeUtils::MonthTextKey("month_{0}_day", day)), day.Day());
  _description->Show(texts.ForDisplay(base::Format(texts.GetValueByKey("dc_complete_no_reward"), date)),
                     texts.IsArabic());
}

void DailyChallengeImageWinScreen::Describe(base::Fields& fields) {
  DailyChallengeWinScreen::Describe(fields);
  fields.Required("picture", _picture);
  fields.Required("frame", _frame);
}

void DailyChallengeImageWinScreen::Open(DailyChallengeImageGameResultScreenSettings settings) {
  // The shared part is copied before the whole is moved into _imageSettings; the other way round
  // it would be read from a moved-from object.
  _settings = settings;
  UseServices(_settings.Services);
  _imageSettings = std::move(settings);
}

void DailyChallengeImageWinScreen::PlayShow(base::Action showLogic, base::Action onComplete) {
  _picture->SetSprite(_imageSettings.ImageSprite);
  showLogic();
  onComplete();
}

// Puts the picture's frame in the star's place: the rays follow it, and its corners are the ones
// handed to the calendar.
Node& DailyChallengeImageWinScreen::StarRect() const {
  return *_frame;
}

int DailyChallengeLoseScreen::CompletedPercent(float progress) {
  // Converting NaN or infinity to int is undefined, so they are caught first and count as 0.
  // Rounding down keeps 0.999 at 99, so 100 is not shown for an unfinished level; 1.5 is limited
  // to 100 and -0.2 to 0.
  if (!std::isfinite(progress)) return 0;
  return std::clamp(static_cast<int>(std::floor(progress * 100)), 0, 100);
}

void DailyChallengeLoseScreen::Describe(base::Fields& fields) {
  DailyChallengeGameResultScreen::Describe(fields);
  fields.Required("title", _title);
  fields.Required("restartButton", _restartButton);
  fields.Optional("flaresScale", _flaresScale);
  fields.Optional("flares", _flares);
  fields.Optional("playButton", _playButton);
}

void DailyChallengeLoseScreen::OnInit() {
  DailyChallengeGameResultScreen::OnInit();
  ScaleFlares();
}

void DailyChallengeLoseScreen::OnServices() {
  if (_playButton) _playButton->Init(_services->playButtonContent, DailyChallengePlayButton::Placement::LoseScreen);
}

void DailyChallengeLoseScreen::ScaleFlares() {
  if (!_flares || !_flaresScale) return;
  const float scale = _flaresScale->Value();
  _flares->SetScale({scale, scale});
}

void DailyChallengeLoseScreen::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  DailyChallengeGameResultScreen::OnOrientationChanged(orientation);
  // The scale is read again after a turn, as the device-specific value may then differ.
  ScaleFlares();
}

void DailyChallengeLoseScreen::Open(DailyChallengeGameResultScreenSettings settings) {
  _backing = _navigatingToCalendar = false;
  // With these plain settings there are no restart callbacks, and OnRestart stops after its report
  // and click sound. Clearing them keeps those of an earlier opening from being called.
  _loseSettings.reset();
  DailyChallengeGameResultScreen::Open(std::move(settings));
}

void DailyChallengeLoseScreen::Open(DailyChallengeLoseScreenSettings settings) {
  _backing = _navigatingToCalendar = false;
  // The base takes its copy first, and only then is the whole moved into _loseSettings.
  DailyChallengeGameResultScreen::Open(settings);
  _loseSettings = std::move(settings);
  const DateTime played = _controller ? _controller->LastRequestedLevelDate() : _settings.Month;
  const int dayDiff = DayDifference(played);
  DailyChallengeAnalytics::DailyChallengeLoseScreen(GetWidgetsForAnalytics(), CompletedPercent(_settings.Progress),
                                                    _appStateSender ? _appStateSender->LevelId() : "", played,
                                                    dayDiff == 0 ? SelectedDay::current : SelectedDay::past, dayDiff);
}

void DailyChallengeLoseScreen::UpdateTexts() {
  if (!_localization) return;
  _title->SetText(_localization->ForDisplay(
      base::Format(_localization->GetValueByKey("dc_losescreen_title"), CompletedPercent(_settings.Progress))));
  if (_playButton) _playButton->Show();
}

void DailyChallengeLoseScreen::NextLevel() {
  // Set before the base call, because an exit without animation can reach OnHidden inside it, and
  // OnHidden reads this flag.
  _navigatingToCalendar = true;
  DailyChallengeGameResultScreen::NextLevel();
  // When OnBack started the exit, it sends its own report, so one exit is not counted both as
  // calendar and as back.
  if (!_backing)
    DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::calendar);
  if (_playButton) _playButton->OnClick();
}

void DailyChallengeLoseScreen::OnBack() {
  // Must precede NextLevel, which checks it. NextLevel runs only while subscribed and unsubscribes
  // itself, so going back during an exit does not start a second one.
  _backing = true;
  if (IsSubscribed()) NextLevel();
  DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::back);
}

void DailyChallengeLoseScreen::OnRestart() {
  DailyChallengeAnalytics::DailyChallengeLoseScreenClose(GetWidgetsForAnalytics(), LoseScreenAction::restart);
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  if (!_loseSettings) return;
  // Only a check that exists and agrees hides the screen; the restart callback below runs either
  // way. The ok flag is not set on this path, so the hide is immediate, and OnHidden opens no
  // calendar.
  if (_loseSettings->OnCheckForRestart && _loseSettings->OnCheckForRestart()) {
    Unsubscribe();
    Hide(false, true, [] {});
  }
  if (_loseSettings->OnRestart) _loseSettings->OnRestart();
}

void DailyChallengeLoseScreen::OnSubscribe() {
  DailyChallengeGameResultScreen::OnSubscribe();
  _restartButton->Clicked.Subscribe(this, &DailyChallengeLoseScreen::OnRestart);
  if (_playButton) _playButton->Subscribe();
}

void DailyChallengeLoseScreen::OnUnsubscribe() {
  DailyChallengeGameResultScreen::OnUnsubscribe();
  _restartButton->Clicked.UnsubscribeAll(this);
  if (_playButton) _playButton->Unsubscribe();
}

void DailyChallengeLoseScreen::HideLogic(base::Action onComplete) {
  DailyChallengeGameResultScreen::HideLogic(std::move(onComplete));
  if (_playButton) _playButton->Hide();
}

// Decides by _navigatingToCalendar, which NextLevel sets and both Open overloads clear, in place
// of the base's ok flag.
void DailyChallengeLoseScreen::OnHidden() {
  KillAllSequences();
  if (_navigatingToCalendar && _settings.OnOpenDailyChallengeCalendar)
    _settings.OnOpenDailyChallengeCalendar(GetStarRectTransformCorners());
}

}  // namespace tessaly::daily_challenge
