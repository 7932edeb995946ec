/*
 * Drives the postcard event screen: it shows a row of stage cards, keeps one level selected and
 * starts that level. ShowLogic leads to OnShow, which builds the cards, sets the playable card and
 * then decides between a reward popup, the tutorial and the level preview. Subscription doubles as
 * the input lock: click handlers for levels, preview and play button do nothing while the screen
 * is unsubscribed, which is also how the medal animation holds off the player. Delayed steps look
 * the event up again or go through guarded callbacks, since the event can end in the meantime.
 */
#include "liveops/postcard/postcard_screen_vc.h"

#include <algorithm>

#include "core/extensions/delays.h"
#include "core/utils/routine_manager.h"
#include "engine/drawing/raw_image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/postcard/particle_maker.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_play_button.h"
#include "liveops/postcard/postcard_row_rules.h"
#include "liveops/postcard/postcard_stage_view.h"
#include "liveops/postcard/postcards_viewer.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "ui/screen/safe_area.h"

namespace tessaly::liveops {
namespace {

/// Where the particle maker waits, far from anything on the screen.
constexpr engine::Vec2 kParticleMakerPlace{0, 10000};

}  // namespace

void PostcardScreenVc::Describe(base::Fields& fields) {
  LiveOpsEventScreenBase::Describe(fields);
  fields.Required("cardsViewer", _cardsViewer);
  fields.Required("playButton", _playButton);
  fields.Required("particleMaker", _particleMakerTemplate);
  fields.Required("rawImage", _rawImage);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Optional("safeAreaContent", _safeAreaContent);
}

void PostcardScreenVc::Open(EventScreenSettings settings) {
  LiveOpsEventScreenBase::Open(settings);
  _gameEvent = Event();
  _cardsViewer->Open(base::Guard(this, [this] { SoundClick(); }));
  // Cleared on every opening, since OnBackButton sets it and HideLogic reads it to tell how the
  // screen was closed.
  IsAwaitHide = false;
}

// The pointer leads into the selected view's own copy of the level, so it's good only as long as
// that view; null means nothing is selected.
const LiveOpsLevel* PostcardScreenVc::CurrentLevel() const {
  return _selectedLevelView ? &_selectedLevelView->Level() : nullptr;
}

std::int32_t PostcardScreenVc::ShownCard() const {
  return _cardsViewer->SelectedSlideIndex();
}

std::int32_t PostcardScreenVc::PlayableCard() const {
  return _cardsViewer->PlayableCardIndex();
}

void PostcardScreenVc::SetSelectedLevelView(PostcardLevelView* view) {
  if (_selectedLevelView.Get() == view) return;
  // Deselecting works on `_selectedLevelView`, so it has to run before the field takes the new
  // view, or the old tile would go on pulsing.
  OnDeselectCurrent();
  _selectedLevelView = view;
  if (_selectedLevelView) {
    OnSelectCurrent();
  } else {
    OnSelectNothing();
  }
}

void PostcardScreenVc::OnSelectCurrent() {
  _selectedLevelView->Select(true);
  LiveOpsLevelPreviewController* preview = PreviewController();
  PostcardStageView* card = _selectedLevelView->Parent();
  if (!preview || !card) return;
  // A new level's bubble points at its stamp, a begun one's at its ring.
  const bool isNew = _selectedLevelView->IsNewLevel();
  base::Ref<engine::Node> pointAt = isNew ? _selectedLevelView->LockerRt() : _selectedLevelView->ProgressBarPart();
  // A begun level may have no ring, as the tile's ring fields are optional; the bubble then points
  // at the icon.
  if (!pointAt) pointAt = _selectedLevelView->LockerRt();
  preview->SetData(&_selectedLevelView->Level(), &card->GetNode(), &_selectedLevelView->GetNode(), pointAt,
                   _selectedLevelView->CellScale(), isNew);
}

void PostcardScreenVc::OnDeselectCurrent() {
  if (_selectedLevelView) _selectedLevelView->Select(false);
}

void PostcardScreenVc::OnSelectNothing() {
  if (LiveOpsLevelPreviewController* preview = PreviewController()) preview->HideAnimation(false, nullptr);
}

bool PostcardScreenVc::IsRewardPending() const {
  const LiveOpsEvent* event = Event();
  return event && event->Progress().NotVisitedRewards && !event->Progress().NotVisitedRewards->empty();
}

void PostcardScreenVc::ShowLogic(base::Action onComplete) {
  _wasVisible = false;
  // The base gets an empty action so that `onComplete` runs at the end of this method, after the
  // cards are in place.
  LiveOpsEventScreenBase::ShowLogic([] {});
  if (_safeAreaContent) {
    // The screen can be shown many times, so the handler is removed before it's added, and one
    // safe area change lays the cards out once.
    _safeAreaContent->Applied.Unsubscribe(this, &PostcardScreenVc::OnSafeAreaApplied);
    _safeAreaContent->Applied.Subscribe(this, &PostcardScreenVc::OnSafeAreaApplied);
  }
  GetNode().SetAsLastSibling();
  if (Event() && !CheckEventLost(true)) {
    ListenToAppPopups();
    if (LiveOpsLevelPreviewController* preview = PreviewController()) {
      preview->Initialize(EventsController);
      preview->OnScreenShow(GetNode());
    }
    // Back from its own reward or tutorial popup, the screen keeps its cards as they are.
    if (ScreenSettings().Placement != OpenPlacement::none || _cardsViewer->StageViews().empty()) {
      // With the old selection forgotten, SetSelectedLevelView takes the view that Show returns as
      // a new one and fills the preview again, even if it's the same view.
      _selectedLevelView = nullptr;
      OnShow();
    }
  }
  onComplete();
}

void PostcardScreenVc::OnShow() {
  LiveOpsEvent* event = Event();
  const auto* levels = event ? event->GetAllLevels() : nullptr;
  if (!levels || levels->empty()) return;
  CreateParticleMaker();

  std::int32_t stageCount = 0;
  // Stages count from 0, so the highest one plus 1 is the number of cards: levels in stages 0, 0,
  // 1 and 2 make 3.
  for (const LiveOpsLevel& level : *levels) stageCount = std::max(stageCount, level.Stage + 1);
  SetSelectedLevelView(_cardsViewer->Show(
      stageCount, EventsController, *event, [this](PostcardLevelView& view) { OnLevelClick(view); },
      base::Guard(this, &PostcardScreenVc::OnStageMissClick), CardSize()));
  _cardsViewer->OnMove.Unsubscribe(this, &PostcardScreenVc::OnMove);
  _cardsViewer->OnMove.Subscribe(this, &PostcardScreenVc::OnMove);

  const std::int32_t eventStage = event->Progress().EventStage;
  // The upper limit is the count and not the last index: event stage 3 with 3 cards stays 3, one
  // past the row. PostcardFinishedCard then gives 2, the last card, as the one just finished.
  const std::int32_t playable = std::clamp(eventStage, 0, stageCount);
  _cardsViewer->SetPlayableCardIndex(playable);
  _playButton->SetPlayIndex(eventStage);
  _playButton->SetCurrentIndex(playable);

  // This reads the playable card, so it has to follow SetPlayableCardIndex. A reward popup takes
  // precedence over the tutorial, and when it has already moved the row to the finished card, the
  // move below must not undo that.
  const auto [popupStarted, rowMoved] = TryShowRewardPopup();
  const bool tutorial = !popupStarted && TryShowTutorial();
  if (!rowMoved) {
    const std::int32_t page = ScreenSettings().CurrentPage;
    // A page of -1 means that the opener asked for no particular card, so the row starts at the
    // playable one.
    if (page != -1) {
      _cardsViewer->MoveContentToSlideIndex(page, false, 0, true, false);
    } else {
      _cardsViewer->MoveContentToSlideIndex(playable, false, 0, true, true);
    }
  }
  StartCountdown(base::Guard(this, &PostcardScreenVc::OnFinishTimer));
  // The bubble comes in after the row, unless a popup is about to cover it.
  if (LiveOpsLevelPreviewController* preview = PreviewController()) {
    preview->ChangeView(false, nullptr);
    preview->HideAnimation(false, nullptr);
    if (!tutorial && !popupStarted) preview->ShowAnimation(true, nullptr, kPreviewDelay);
  }
}

void PostcardScreenVc::CreateParticleMaker() {
  // One maker serves the screen for its whole life, however often it's shown.
  if (_particleMakerInstance) return;
  ParticleMaker& maker = engine::Instantiate(*_particleMakerTemplate, nullptr);
  engine::Node& node = maker.GetNode();
  node.SetName("LiveOps.ParticlesMaker");
  node.SetAnchoredPosition(kParticleMakerPlace);
  // The maker has no parent and outlives scene changes, so nothing in the scene takes it down;
  // OnObjectDestroyed has to.
  node.KeepAcrossScenes();
  node.SetActive(true);
  maker.SetupRawImageAndReferenceRect(_rawImage, _rawImage->GetNode().Parent());
  maker.StopRender();
  _particleMakerInstance = &maker;
}

float PostcardScreenVc::CardSize() const {
  // The configurator is run before each reading, so that the size fits the present layout and not
  // an earlier one.
  _dynamicConfigurator->Configure();
  return _dynamicConfigurator->CardSize();
}

// The first flag says that a popup is on its way, the second that the row has already been placed.
// Rewards without a medal give {true, false}, and OnShow still moves the row; a medal gives {true,
// true}.
std::pair<bool, bool> PostcardScreenVc::TryShowRewardPopup() {
  LiveOpsEvent* event = Event();
  if (!event || !event->Progress().NotVisitedRewards || event->Progress().NotVisitedRewards->empty()) {
    return {false, false};
  }
  const auto& pending = *event->Progress().NotVisitedRewards;
  const bool hasMedal = std::ranges::any_of(
      pending, [](const LiveOpsRewardItem_v3& reward) { return reward.Type == LiveOpsRewardType::Medal; });
  std::vector<LiveOpsRewardItem_v3> rewards = EventsController->GetRewardsToShow(pending);
  // The pending list can hold items and still yield nothing to show; the reward then counts as
  // visited without a popup.
  if (rewards.empty()) {
    event->VisitReward();
    return {false, false};
  }
  EventRewardPopupSettings settings{.Rewards = std::move(rewards),
                                    .EventId = event->Id(),
                                    .EventName = event->AnalyticsId(),
                                    .SegmentId = event->SegmentId(),
                                    .Placement = OpenPlacement::ge_screen};
  if (!hasMedal) {
    settings.OnCloseCallback = base::Guard(this, [this] { CheckEventLost(true); });
    core::RoutineManager::StartCor(OpenRewardPopupNextFrame(_manager, std::move(settings)));
    return {true, false};
  }

  const std::int32_t finished = PostcardFinishedCard(PlayableCard());
  // The medal belongs to the stage before the playable one: with playable card 2, the row jumps to
  // card 1, and closing the popup slides it on to card 2.
  _cardsViewer->MoveContentToSlideIndex(finished, false, 0, true, true);
  // After the whole event is won there's no next card to slide to, so no close callback is set.
  if (event->State() != LiveOpsEventState::Won) {
    settings.OnCloseCallback = base::Guard(this, [this, finished] { OnRewardClosed(finished); });
  }
  const base::Ref<ui::IWindowsManager> manager = _manager;
  // The popup opens as the last step of the animation. The action holds the window manager itself
  // and checks it before use.
  ShowRewardAnimation(finished, [manager, settings = std::move(settings)] {
    if (manager) manager->Open<EventRewardPopUpVc>(settings, true);
  });
  return {true, true};
}

void PostcardScreenVc::OnRewardClosed(std::int32_t finishedCard) {
  // If the event has ended while the popup was open, CheckEventLost deals with that and the row
  // stays put.
  if (CheckEventLost(true)) return;
  _cardsViewer->MoveContentToSlideIndex(finishedCard + 1, true, PostcardsViewer::_moveDuration, true, true);
}

void PostcardScreenVc::ShowRewardAnimation(std::int32_t cardIndex, base::Action then) {
  const auto& cards = _cardsViewer->StageViews();
  // Without such a card there's nothing to animate, so the next step runs at once and the running
  // flag stays unset.
  if (cardIndex < 0 || cardIndex >= static_cast<std::int32_t>(cards.size())) return then();
  _isRewardAnimationRunning = true;
  core::DelayFrames(
      *this,
      [this, cardIndex, then = std::move(then)] {
        // Unsubscribing blocks clicks while the medal plays. OnWinAnimationFinished subscribes
        // again, so every way out of this step has to lead there.
        if (IsSubscribed()) Unsubscribe();
        if (_particleMakerInstance) _particleMakerInstance->RenderForSecondsFromParticles(true);
        if (EventsController && EventsController->Sounds()) {
          EventsController->Sounds()->PlaySound(SoundPlacement::TrophySound);
        }
        const base::Ref<PostcardStageView> card = _cardsViewer->StageViews()[std::size_t(cardIndex)];
        // A missing card still goes through the common ending; otherwise the screen would stay
        // deaf to input and the popup would never open.
        if (!card) return OnWinAnimationFinished(then);
        card->StartWinAnimation(base::Guard(this, [this, then] { OnWinAnimationFinished(then); }));
        card->StartAnimation();
      },
      1);
}

void PostcardScreenVc::OnWinAnimationFinished(base::Action then) {
  core::InvokeAction(
      *this,
      [this, then = std::move(then)] {
        _isRewardAnimationRunning = false;
        // The screen may have been hidden or subscribed again during the delay, so both are
        // checked: a hidden screen must not start listening, nor a listening one subscribe twice.
        if (IsShown() && !IsSubscribed()) Subscribe();
        then();
      },
      kRewardDelay, /*isRealTime=*/true);
}

void PostcardScreenVc::OnMove(std::int32_t target, bool animated) {
  const LiveOpsEvent* event = Event();
  if (event && event->State() == LiveOpsEventState::Won) {
    _playButton->SetWon();
  } else {
    _playButton->SetCurrentIndex(target);
  }
  // The bubble belongs to its card: it comes back with it and goes when another card is shown.
  LiveOpsLevelPreviewController* preview = PreviewController();
  if (!preview || !preview->GetNode().IsActiveInHierarchy()) return;
  if (preview->Level() && target == preview->Stage()) {
    preview->ShowAnimation(animated, nullptr, 0);
  } else {
    preview->HideAnimation(animated, nullptr);
  }
}

void PostcardScreenVc::OnLevelClick(PostcardLevelView& view) {
  if (!IsSubscribed()) return;
  SoundClick();
  // Compared before the selection changes, because afterwards the clicked view would be the
  // selected one in any case. A first click selects and changes the bubble; another click on the
  // same level toggles it.
  const bool again = _selectedLevelView.Get() == &view;
  SetSelectedLevelView(&view);
  LiveOpsLevelPreviewController* preview = PreviewController();
  if (!preview) return;
  if (!again) {
    preview->ChangeView(true, nullptr);
  } else if (preview->IsShown()) {
    preview->HideAnimation(true, nullptr);
  } else {
    preview->ShowAnimation(true, nullptr, 0);
  }
}

void PostcardScreenVc::OnStageMissClick() {
  if (IsSubscribed()) OnHidePreviewButtonClick();
}

void PostcardScreenVc::OnPreviewClick() {
  if (!IsSubscribed()) return;
  SoundClick();
  TryRun();
}

void PostcardScreenVc::OnPlayButtonClick() {
  if (!IsSubscribed()) return;
  SoundClick();
  const std::int32_t shown = ShownCard();
  const std::int32_t playable = PlayableCard();
  if (shown == playable) return TryRun();
  // Forward it goes one card at a time, backward straight to the playable card: with playable 3,
  // card 0 leads to 1, but card 5 leads to 3.
  const std::int32_t target = shown < playable ? shown + 1 : playable;
  _cardsViewer->MoveContentToSlideIndex(target, true, PostcardsViewer::_moveDuration, true, false);
}

void PostcardScreenVc::TryRun() {
  const LiveOpsEvent* event = Event();
  // A level starts only from a selection and while the event is in its Started state; in any other
  // case the click has no further effect.
  if (!_selectedLevelView || !event || event->State() != LiveOpsEventState::Started) return;
  _playRequestData = RequestLevelStart(_selectedLevelView->Level(), _playButton->ButtonNode());
}

void PostcardScreenVc::OnSubscribe() {
  LiveOpsEventScreenBase::OnSubscribe();
  _playButton->Subscribe();
  _playButton->OnClick.Subscribe(this, &PostcardScreenVc::OnPlayButtonClick);
  _cardsViewer->Subscribe();
  // An event that ended under the screen closes it above, and retiring the event may already have unloaded the screen
  // and the event's pack with the bubble's template.
  if (IsLost()) return;
  // On the first subscription `_wasVisible` is false and the bubble is left to OnShow with its
  // delay. Later ones, after a popup for instance, bring it back here, unless a pending reward is
  // about to cover it.
  if (LiveOpsLevelPreviewController* preview = PreviewController();
      preview && _selectedLevelView && preview->Level() && !IsRewardPending() && _wasVisible) {
    preview->ShowAnimation(true, nullptr, 0);
  }
}

void PostcardScreenVc::OnUnsubscribe() {
  LiveOpsEventScreenBase::OnUnsubscribe();
  _playButton->Unsubscribe();
  _playButton->OnClick.Unsubscribe(this, &PostcardScreenVc::OnPlayButtonClick);
  _cardsViewer->Unsubscribe();
  if (LiveOpsLevelPreviewController* preview = PreviewController()) preview->HideAnimation(true, nullptr);
  // Remembered for the next OnSubscribe, which then knows that the screen is coming back and not
  // opening; ShowLogic resets it.
  _wasVisible = true;
}

void PostcardScreenVc::HideLogic(base::Action onComplete) {
  if (_safeAreaContent) _safeAreaContent->Applied.Unsubscribe(this, &PostcardScreenVc::OnSafeAreaApplied);
  if (_particleMakerInstance) _particleMakerInstance->StopRender();
  _cardsViewer->Hide();
  // The back button sets `IsAwaitHide`, so closing that way isn't reported as play, and without an
  // event id there's nothing to report.
  if (!IsAwaitHide && EventId != -1) AnalyticsClosePopup(CloseAction::play);
  LiveOpsEventScreenBase::HideLogic(std::move(onComplete));
}

void PostcardScreenVc::OnBackButton() {
  if (!IsSubscribed()) return;
  // Set before the base handler, so that a hide it brings about already sees the flag.
  IsAwaitHide = true;
  LiveOpsEventScreenBase::OnBackButton();
}

void PostcardScreenVc::OnInfoButtonPressed() {
  SoundClick();
  if (_manager) _manager->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{.CurrentPage = ShownCard()}, true);
}

void PostcardScreenVc::OnFinishTimer() {
  if (!IsSubscribed()) return;
  if (_timer) _timer->HideTimer();
  core::DelayFrames(
      *this,
      [this] {
        // The event is fetched again after the frame's wait, since it may be gone by then.
        if (LiveOpsEvent* event = Event()) event->SetCustomValue(progress_keys::LastLevel);
      },
      1);
}

void PostcardScreenVc::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  LiveOpsEventScreenBase::OnOrientationChanged(orientation);
  LayOutCardsAgain();
}

void PostcardScreenVc::OnSafeAreaApplied() {
  LayOutCardsAgain();
}

void PostcardScreenVc::LayOutCardsAgain() {
  if (_cardsViewer->StageViews().empty()) return;
  _cardsViewer->OnOrientationChanged(CardSize());
  // A card's place in the row depends on the card size, so after resizing the row is moved,
  // without animation, to the card it was already showing.
  _cardsViewer->MoveContentToSlideIndex(ShownCard(), false, 0, true, true);
}

void PostcardScreenVc::OnObjectDestroyed() {
  // A maker exists only if OnShow got as far as creating one, hence the check.
  if (_particleMakerInstance) _particleMakerInstance->GetNode().Destroy();
}

}  // namespace tessaly::liveops
