/*
 * Holds the common behaviour of an event's main screen, from opening to its closing when the
 * player leaves or time runs out. Open takes a snapshot of the event's ids and records the visit;
 * OnSubscribe connects the buttons, the back key and the event's state changes, then checks
 * whether the event has already ended. An ended event sets `_isLost` and closes the screen through
 * a routine at the end of the frame, while the back button closes it directly. The tutorial, level
 * preview, countdown and level requests are helpers built around the same current event.
 */
#include "liveops/ui/screen/live_ops_event_screen_base.h"

#include <algorithm>

#include "base/errors.h"
#include "core/utils/routine_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/finish/live_ops_finish_time.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "presentation/localization/localization_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {
namespace {

/// Placements from which an ended event closes the screen at once: a game, its end, or a reward.
constexpr int kLosePlacements = int(LiveOpsScreenPlacement::RewardPopup) | int(LiveOpsScreenPlacement::GameScreen) |
                                int(LiveOpsScreenPlacement::WinScreen) | int(LiveOpsScreenPlacement::LoseScreen);

}  // namespace

void LiveOpsEventScreenBase::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("backButton", _backButton);
  fields.Optional("infoButton", _infoButton);
  fields.Optional("title", _title);
  fields.Optional("timer", _timer);
  fields.Optional("completedNote", _completedNote);
  fields.Optional("previewControllerTemplate", _previewControllerTemplate);
  fields.Optional("hidePreviewButtons", _hidePreviewButtons);
}

void LiveOpsEventScreenBase::OnInit() {
  EventsController = LiveOpsServicesRoot::ControllerOf(GetNode());
  // Kept as a plain pointer taken from the controller, and null without one, so its users test it
  // first.
  LiveOpsUiAdapter = EventsController ? EventsController->UiAdapter().get() : nullptr;
}

LiveOpsEvent* LiveOpsEventScreenBase::Event() const {
  return EventsController ? EventsController->CurrentEvent() : nullptr;
}

void LiveOpsEventScreenBase::Open(EventScreenSettings settings) {
  // Covers an Open that comes before the controller has been found.
  if (!EventsController) OnInit();
  _screenSettings = settings;
  // Both closing flags are reset, since a value left from an earlier opening would make
  // CheckEventLost return at once.
  _isLost = false;
  IsAwaitHide = false;
  // Kept as copies, so that the closing analytics name the event this screen was opened for. -1
  // stands for no event and silences them.
  EventId = EventsController ? EventsController->CurrentEventId() : -1;
  EventAnalyticsId = EventsController ? EventsController->CurrentEventAnalyticsId() : std::string();
  // Preview mode needs both an event that asks for it and a template; otherwise PreviewController
  // answers null.
  _isPreview = Event() && Event()->IsLevelPreview() && _previewControllerTemplate;
  if (_title) {
    presentation::ShowOutsideText(*_title, LiveOpsLocalization::GetEventTitle(),
                                  LiveOpsLocalization::Localization().get());
  }
  OnBoardingAnalytics();
}

void LiveOpsEventScreenBase::OnBoardingAnalytics() {
  LiveOpsEvent* event = Event();
  if (!event) return;
  // Only the popup-open report depends on the placement; the onboarding steps below are handled
  // for `none` too.
  if (_screenSettings.Placement != OpenPlacement::none) {
    LiveOpsAnalytics::LiveopsPopupOpen(EventAnalyticsId, EventId, PopupType::ge_screen, _screenSettings.Placement,
                                       event->SegmentId());
  }
  if (!event->IsCustomValue(progress_keys::GeScreen)) event->SetCustomValue(progress_keys::GeScreen);
  LiveOpsEventProgress& progress = event->Progress();
  bool changed = false;
  // The step is reported only when the progress accepts it as completed, and `changed` gathers
  // both steps into a single save.
  if (progress.CompleteOnBoardingStep("2")) {
    LiveOpsAnalytics::LiveOpsOnBoarding(EventAnalyticsId, EventId, "2", LiveOpsAnalytics::kOnBoardingTotalSteps,
                                        event->SegmentId());
    changed = true;
  }
  const auto& steps = progress.CompletedOnBoardingSteps;
  // Step 6 counts only once step 5 is in the list. The order of the two tests matters, because
  // CompleteOnBoardingStep records the step as well as answering.
  if (std::find(steps.begin(), steps.end(), "5") != steps.end() && progress.CompleteOnBoardingStep("6")) {
    LiveOpsAnalytics::LiveOpsOnBoarding(EventAnalyticsId, EventId, "6", LiveOpsAnalytics::kOnBoardingTotalSteps,
                                        event->SegmentId());
    changed = true;
  }
  if (changed) event->SaveProgress();
}

void LiveOpsEventScreenBase::OnSubscribe() {
  if (_infoButton) _infoButton->Clicked.Subscribe(this, &LiveOpsEventScreenBase::OnInfoButtonPressed);
  _backButton->Clicked.Subscribe(this, &LiveOpsEventScreenBase::OnBackButton);
  for (const base::Ref<engine::Button>& button : _hidePreviewButtons) {
    if (button) button->Clicked.Subscribe(this, &LiveOpsEventScreenBase::OnHidePreviewButtonClick);
  }
  if (_manager) _manager->SetOnEscape(base::Guard(this, &LiveOpsEventScreenBase::OnBackButton));
  if (EventsController)
    EventsController->EventStateChanged.Subscribe(this, &LiveOpsEventScreenBase::OnEventStateChanged);
  // Catches an event that ran out while this screen was not listening. It comes last, with the
  // handlers already in place.
  CheckEventLost(false);
}

void LiveOpsEventScreenBase::OnUnsubscribe() {
  if (_infoButton) _infoButton->Clicked.UnsubscribeAll(this);
  _backButton->Clicked.UnsubscribeAll(this);
  for (const base::Ref<engine::Button>& button : _hidePreviewButtons) {
    if (button) button->Clicked.UnsubscribeAll(this);
  }
  if (_manager) _manager->SetOnEscape(nullptr);
  if (EventsController) EventsController->EventStateChanged.UnsubscribeAll(this);
}

// Creates the preview on first use and returns the same one afterwards. Callers must accept null,
// both outside preview mode and when the template has gone.
LiveOpsLevelPreviewController* LiveOpsEventScreenBase::PreviewController() {
  if (!_isPreview) return nullptr;
  if (!_previewController) {
    // The template lives in the event's pack, which is unloaded when the event is retired; a tween of this screen may
    // still call in before the screen closes. A dead template's tree has lost its components: never copy it.
    if (!_previewControllerTemplate) {
      _isPreview = false;
      CloseForLostEvent();
      return nullptr;
    }
    engine::Node& bubble = engine::Instantiate(_previewControllerTemplate->Root(), base::Ref<engine::Node>(&GetNode()));
    _previewController = bubble.GetComponent<LiveOpsLevelPreviewController>();
    if (!_previewController) throw base::ArgumentError("the preview template has no level preview");
    // Hidden without animation right after creation, so the copy does not appear before it is
    // asked for.
    _previewController->HideAnimation(false, nullptr);
    _previewController->onClick().Subscribe(this, [this] { OnPreviewClick(); });
  }
  return _previewController.Get();
}

void LiveOpsEventScreenBase::OnHidePreviewButtonClick() {
  // Uses the member and not PreviewController(), so that a click meant to hide a preview does not
  // create one.
  if (_previewController) _previewController->HideAnimation(true, nullptr);
}

void LiveOpsEventScreenBase::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  if (!_isPreview || !_previewController) return;
  // The flag is up only while the position is updated, letting code called from there tell a
  // rotation from an ordinary move.
  IsOrientationChanging = true;
  _previewController->UpdatePosition();
  IsOrientationChanging = false;
}

void LiveOpsEventScreenBase::HideLogic(base::Action onComplete) {
  // The exchange clears the flag while testing it, so the subscription is dropped once and the
  // screen can listen again later.
  if (std::exchange(_listensToPopups, false) && EventsController && EventsController->UiAdapter()) {
    EventsController->UiAdapter()->AppPopupStateChanged.UnsubscribeAll(this);
  }
  if (_previewController) _previewController->OnScreenHide();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void LiveOpsEventScreenBase::ListenToAppPopups() {
  // The flag is set by the same test that reads it, so a second call does not add a second
  // handler.
  if (std::exchange(_listensToPopups, true) || !EventsController || !EventsController->UiAdapter()) return;
  EventsController->UiAdapter()->AppPopupStateChanged.Subscribe(this, &LiveOpsEventScreenBase::OnAppPopupStateChanged);
}

void LiveOpsEventScreenBase::OnAppPopupStateChanged(bool opened) {
  if (opened) {
    // Remembers whether the screen was taking input, so that closing the app's popup does not
    // switch on a screen that was already off.
    _wasSubscribed = IsSubscribed();
    if (_wasSubscribed) Unsubscribe();
  } else if (std::exchange(_wasSubscribed, false)) {
    Subscribe();
  }
}

// The pointer leads into the event's own list, so it is valid only as long as that list is. Null
// means no event, no levels or all levels complete.
const LiveOpsLevel* LiveOpsEventScreenBase::FirstIncompleteLevel() const {
  if (const LiveOpsEvent* event = Event(); event && event->GetAllLevels()) {
    for (const LiveOpsLevel& level : *event->GetAllLevels()) {
      if (!level.IsComplete()) return &level;
    }
  }
  return nullptr;
}

void LiveOpsEventScreenBase::StartCountdown(base::Action onFinished) {
  const LiveOpsEvent* event = Event();
  if (!_timer || !event) return;
  const bool isWon = event->State() == LiveOpsEventState::Won;
  // A won event has no time left to count: in the countdown's place the screen says that it is complete.
  if (_completedNote) _completedNote->SetActive(isWon);
  if (isWon) {
    _timer->StopTimer();
    _timer->HideTimer();
    // `onFinished` is dropped here, as it is above without a timer or event, so callers cannot
    // count on it being called.
    return;
  }
  // The handler is attached before the start, so a countdown that finishes at once can still reach
  // it.
  _timer->Subscribe(std::move(onFinished));
  _timer->StartTimer(event->FinishDate());
}

std::shared_ptr<PlayRequestData> LiveOpsEventScreenBase::RequestLevelStart(const LiveOpsLevel& level,
                                                                           engine::Node& button) {
  const LiveOpsEvent* event = Event();
  // Only a started event can launch a level. A non-null event also proves that EventsController is
  // set, which the use of it below relies on.
  if (!event || event->State() != LiveOpsEventState::Started) return nullptr;
  auto request = std::make_shared<PlayRequestData>();
  request->LevelPackId = event->Config().level_pack ? event->Config().level_pack->id : 0;
  request->LevelId = level.LevelId;
  request->LevelNum = level.LevelNum;
  request->Difficulty = level.Difficulty;
  request->LevelProgress = level.Progress;
  request->PlayButton = &button;
  if (const auto& sender = EventsController->AppStateSender()) sender->RequestLevelStart(request);
  // The sender and the caller share this one object. It is returned even without a sender, so a
  // non-null answer does not prove that anyone received the request.
  return request;
}

void LiveOpsEventScreenBase::SoundClick() {
  if (EventsController && EventsController->Sounds()) {
    EventsController->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  }
}

void LiveOpsEventScreenBase::OnInfoButtonPressed() {
  SoundClick();
  if (_manager) _manager->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = 0}, true);
}

// True means that the tutorial has been scheduled, not that it is open: the routine checks again a
// frame later and may give up.
bool LiveOpsEventScreenBase::TryShowTutorial() {
  const LiveOpsEvent* event = Event();
  const auto* common = EventsController ? EventsController->CommonProgress() : nullptr;
  if (!event || !common || common->IsTutorialCompleted(event->EventType())) return false;
  core::RoutineManager::StartCor(OpenTutorialNextFrame(_manager, base::Ref<LiveOpsEventScreenBase>(this)));
  return true;
}

engine::Routine LiveOpsEventScreenBase::OpenTutorialNextFrame(base::Ref<ui::IWindowsManager> windows,
                                                              base::Ref<LiveOpsEventScreenBase> screen) {
  co_await engine::NextFrame();
  // During the wait the screen may have closed or been covered by another window; the tutorial
  // opens only if this same screen is still on top.
  if (!windows || !screen || windows->GetTop().As<LiveOpsEventScreenBase>() != screen) co_return;
  windows->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.IsOnBoarding = true}, true);
}

void LiveOpsEventScreenBase::OnBackButton() {
  // Ignores a press that arrives while the screen is not subscribed, for example after an app
  // popup has unsubscribed it.
  if (!IsSubscribed()) return;
  SoundClick();
  // Reported before the state update and the closing, while the controller can still give the
  // segment of the event being left.
  AnalyticsClosePopup(CloseAction::back);
  // Pinned: updating the state or closing may end this window's event and unload it.
  const base::Ref<LiveOpsController> controller = EventsController;
  const base::Ref<ui::IWindowsManager> manager = _manager;
  ILiveOpsUiAdapter* adapter = LiveOpsUiAdapter;
  if (LiveOpsEvent* event = Event()) event->UpdateState(true);
  if (manager) manager->CloseTopmost(false);
  if (adapter) adapter->OpenStartScreen();
}

void LiveOpsEventScreenBase::AnalyticsClosePopup(CloseAction action) {
  if (EventId == -1) return;
  LiveOpsAnalytics::LiveopsPopupClose(EventAnalyticsId, EventId, PopupType::ge_screen, action,
                                      EventsController ? EventsController->CurrentSegment() : 0);
}

// The arguments are not needed, as the check reads the current event afresh; any state change is
// just an occasion to look at the clock.
void LiveOpsEventScreenBase::OnEventStateChanged(LiveOpsEvent& /*event*/, LiveOpsEventState /*state*/) {
  CheckEventLost(false);
}

// Returns true only on the call that finds the event lost and schedules the closing; later calls
// stop at `_isLost`. A won event is not treated as lost, however late it is.
bool LiveOpsEventScreenBase::CheckEventLost(bool showMethod) {
  LiveOpsEvent* event = Event();
  if (_isLost || !event || event->State() == LiveOpsEventState::Won) return false;
  const base::DateTime now = LiveOpsTimeManager::Now();
  // The finish moment itself counts as ended: with a finish at 12:00:00, a check at 11:59:59
  // returns here and one at 12:00:00 goes on.
  if (event->FinishDate() > now) return false;
  event->SetCustomValue(progress_keys::LastLevel);
  bool lost = IsUiTimeFinished(event->FinishDate(), now);
  // The finish date has passed but the time shown to the player has not run out. With `showMethod`
  // the screen may still close early, if its placement has no bit outside kLosePlacements and no
  // unvisited rewards are waiting.
  if (!lost && showMethod) {
    const bool fromGame = (int(_screenSettings.OpenPlacement) & ~kLosePlacements) == 0;
    lost = fromGame && !event->Progress().NotVisitedRewards.has_value();
  }
  if (!lost) return false;
  // Set before UpdateState, because a state change leads back here through OnEventStateChanged and
  // must not start a second closing.
  _isLost = true;
  event->UpdateState(true);
  IsAwaitHide = true;
  // Left to the end of the frame, so that the caller, often a handler of this very screen,
  // finishes before the window goes.
  core::RoutineManager::StartCor(CloseAtEndOfFrame(base::Ref<LiveOpsEventScreenBase>(this)));
  return true;
}

void LiveOpsEventScreenBase::CloseForLostEvent() {
  if (_isLost) return;
  // Marked even when the screen is not on top and no closing starts, so CheckEventLost will not
  // schedule one later either.
  _isLost = true;
  IsAwaitHide = true;
  // Only an open screen at the top closes: an unloaded one is already gone, and closing the topmost window from under
  // another would close that one instead.
  const base::Ref<LiveOpsEventScreenBase> self(this);
  if (self && _manager && _manager->GetTop().As<LiveOpsEventScreenBase>() == self) {
    core::RoutineManager::StartCor(CloseAtEndOfFrame(self));
  }
}

engine::Routine LiveOpsEventScreenBase::CloseAtEndOfFrame(base::Ref<LiveOpsEventScreenBase> screen) {
  co_await engine::EndOfFrame();
  // Tested again after the wait, since the screen may have gone in the meantime.
  if (screen) screen->CloseAfterTimeEnd();
}

void LiveOpsEventScreenBase::CloseAfterTimeEnd() {
  AnalyticsClosePopup(CloseAction::time_end);
  // Both are copied to locals first, so nothing is read from this window once CloseTopmost has
  // run.
  const base::Ref<ui::IWindowsManager> manager = _manager;
  ILiveOpsUiAdapter* adapter = LiveOpsUiAdapter;
  if (manager) manager->CloseTopmost(false);
  if (adapter) adapter->OpenStartScreen();
}

}  // namespace tessaly::liveops
