/*
 * Turns the event's saved progress into a map and replays a win on it. ShowLogic counts the levels
 * of each stage, has the map controller build them, then looks for unvisited rewards, because that
 * result (_isReward) decides whether the map shows the latest win or stands as before it. Once the
 * popup closes, control passes through callbacks: OnRewardPopupClosed, AfterDone, MakeNextCurrent,
 * TakeInput. _inSequence blocks Subscribe during that run, so once it is set each way out has to
 * reach TakeInput, or taps stay off. The steps plan afresh from the event, which may have changed
 * or gone meanwhile.
 */
#include "liveops/map/live_ops_map_screen_vc.h"

#include "core/utils/routine_manager.h"
#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/map/map_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_progress_rules.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/model/stage_based_event.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void LiveOpsMapScreenVc::Describe(base::Fields& fields) {
  LiveOpsEventScreenBase::Describe(fields);
  fields.Required("mapController", _mapController);
  // Without this field the map keeps the WithBackObjects default of MapBuildSettings. ShowLogic
  // clears the two lists in _buildSettings but leaves this value, so it holds for later showings
  // too.
  fields.Optional("mapType", _buildSettings.MapType);
}

void LiveOpsMapScreenVc::Open(EventScreenSettings settings) {
  LiveOpsEventScreenBase::Open(settings);
}

const std::vector<LiveOpsLevel>* LiveOpsMapScreenVc::Levels() const {
  const LiveOpsEvent* event = Event();
  return event ? event->GetAllLevels() : nullptr;
}

const LiveOpsLevel* LiveOpsMapScreenVc::CurrentLevel() const {
  return FirstIncompleteLevel();
}

// Searches from the end, so gaps do not matter: with levels complete, open, complete it gives the
// third, where CurrentLevel gives the second. The pointer goes into the list that Levels returns.
const LiveOpsLevel* LiveOpsMapScreenVc::CompletedLevel() const {
  const auto* levels = Levels();
  if (!levels) return nullptr;
  for (auto level = levels->rbegin(); level != levels->rend(); ++level) {
    if (level->IsComplete()) return &*level;
  }
  return nullptr;
}

LiveOpsStageBasedEvent* LiveOpsMapScreenVc::StageBasedGameEvent() const {
  LiveOpsEvent* event = Event();
  return event ? event->StageBased() : nullptr;
}

std::int32_t LiveOpsMapScreenVc::GetCurrentStage(bool withLast) const {
  const auto* levels = Levels();
  return levels ? MapCurrentStage(*levels, withLast) : 0;
}

// With stages 0, 0, 1 and the first two levels complete, the current level is in stage 1 and the
// one before it in stage 0, so this is true. With just the first complete, both calls give 0.
bool LiveOpsMapScreenVc::IsStageTransition() const {
  return GetCurrentStage(true) != GetCurrentStage(false);
}

void LiveOpsMapScreenVc::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  LiveOpsEventScreenBase::OnOrientationChanged(orientation);
  if (!_mapController || !IsShown()) return;
  _mapController->OnRotate(orientation, base::Guard(this, &LiveOpsMapScreenVc::OnOrientationApplied));
  // The map is scrolled back twice: at once by the direct call below, and again when OnRotate
  // calls back after the layout has settled.
  OnOrientationApplied();
}

void LiveOpsMapScreenVc::OnOrientationApplied() {
  MoveToLast(!_isReward);
  if (_playRequestData) _playRequestData->InvokeTransformUpdated();
}

void LiveOpsMapScreenVc::ShowLogic(base::Action onComplete) {
  _inSequence = false;
  // The base gets an empty callback, and onComplete runs at the end of this method instead, once
  // the map is in place. It also runs when there is no event or the event is lost.
  LiveOpsEventScreenBase::ShowLogic([] {});
  GetNode().SetAsLastSibling();
  LiveOpsEvent* event = Event();
  if (event && !CheckEventLost(true)) {
    ListenToAppPopups();
    StartCountdown(base::Guard(this, &LiveOpsMapScreenVc::OnFinishTimer));
    MapBuildSettings& build = _buildSettings;
    build.LevelsByStage.clear();
    build.MedalsByIncreasing.clear();
    if (const auto* levels = Levels()) {
      for (const LiveOpsLevel& level : *levels) {
        // Grows the list up to this stage with zero counts: stages 0, 0, 1 give {2, 1}. The map
        // numbers its levels stage by stage, so an index there matches the event's list as long as
        // the levels come in stage order.
        if (level.Stage >= std::int32_t(build.LevelsByStage.size())) build.LevelsByStage.resize(level.Stage + 1);
        ++build.LevelsByStage[std::size_t(level.Stage)];
      }
    }
    if (const LiveOpsStageBasedEvent* staged = event->StageBased(); staged && staged->LevelsProgress()) {
      build.MedalsByIncreasing = staged->LevelsProgress()->GetLevelsWithAward();
    }
    // The builder treats a map without levels as an argument error, so none is asked for.
    if (!build.LevelsByStage.empty()) {
      const bool tablet = _manager && _manager->IsTablet();
      const bool landscape = _manager && (static_cast<int>(_manager->Orientation()) &
                                          static_cast<int>(ui::ZorScreenOrientation::Landscape)) != 0;
      _mapController->CreateMap(
          build, base::Guard(this, [this](std::int32_t index, engine::Node& button) { OnCellClick(index, button); }),
          tablet, landscape);
      // Must come before the next two calls, which read _isReward: a pending reward leaves the
      // last win out, so that it can be replayed once the popup closes.
      TryShowReward();
      FillProgress(!_isReward);
      MoveToLast(!_isReward);
      const bool tutorial = !_isReward && TryShowTutorial();
      // A level preview comes in after the map, unless a popup is about to cover it.
      if (LiveOpsLevelPreviewController* preview = IsPreview() ? PreviewController() : nullptr) {
        preview->HideAnimation(false, nullptr);
        if (!_isReward && !tutorial) preview->ShowAnimation(true, nullptr, 0.2f);
      }
    }
  }
  if (onComplete) onComplete();
}

void LiveOpsMapScreenVc::TryShowReward() {
  _isReward = false;
  LiveOpsEvent* event = Event();
  if (!event || !event->Progress().NotVisitedRewards) return;
  const std::vector<LiveOpsRewardItem_v3> rewards =
      EventsController->GetRewardsToShow(*event->Progress().NotVisitedRewards);
  // There is nothing to show, so the reward is marked visited at once, and with _isReward still
  // false the map shows the latest progress without a replay.
  if (rewards.empty()) {
    event->VisitReward();
    return;
  }
  _isReward = true;
  EventRewardPopupSettings settings{.Rewards = rewards,
                                    .EventId = event->Id(),
                                    .EventName = event->AnalyticsId(),
                                    .SegmentId = event->SegmentId(),
                                    .Placement = OpenPlacement::ge_screen,
                                    .OnCloseCallback = base::Guard(this, &LiveOpsMapScreenVc::OnRewardPopupClosed)};
  core::RoutineManager::StartCor(OpenRewardPopupNextFrame(_manager, std::move(settings)));
}

void LiveOpsMapScreenVc::FillProgress(bool withLast) {
  const auto* levels = Levels();
  if (!levels) return;
  const MapProgressPlan plan = PlanMapProgress(*levels, withLast);
  for (std::size_t i = 0; i < plan.States.size(); ++i) {
    _mapController->SetLevelState(std::int32_t(i), plan.States[i], false, nullptr);
    // A won level shown as current until its win is replayed has no ring: it is over.
    if (MapExtensions::ToMapType((*levels)[i].State) == plan.States[i]) {
      _mapController->SetLevelProgress(std::int32_t(i), (*levels)[i].Progress, plan.States[i]);
    }
  }
  // UnlockedBridges is a count from the bottom: 2 opens bridges 0 and 1, without animation.
  for (std::int32_t bridge = 0; bridge < plan.UnlockedBridges; ++bridge) {
    if (const auto found = _mapController->GetBridgeByIndex(bridge)) found->SetState(true, false, nullptr);
  }
}

void LiveOpsMapScreenVc::MoveToLast(bool withLast) {
  const auto* levels = Levels();
  if (!levels || levels->empty()) return;
  const MapFirstScroll scroll = PlanMapFirstScroll(*levels, withLast);
  if (scroll.Bridge) return _mapController->GoToBridge(*scroll.Bridge);
  _mapController->GoToLevel(scroll.Level, scroll.Stage, false, nullptr);
}

void LiveOpsMapScreenVc::OnRewardPopupClosed() {
  Unsubscribe();
  if (CheckEventLost(true)) return;
  // Set after the lost check, whose return skips TakeInput, and before the first animation. From
  // here a Subscribe by the windows manager does nothing until the chain ends.
  _inSequence = true;
  _isReward = false;
  const auto* levels = Levels();
  LiveOpsEvent* event = Event();
  if (!levels || !event) return TakeInput();
  const MapRewardClosedPlan plan =
      PlanMapRewardClosed(*levels, event->Progress().EventStage, std::int32_t(_mapController->Bridges().size()));
  if (!plan.DoneLevel) return MakeNextCurrent();
  _mapController->SetLevelState(*plan.DoneLevel, MapLevelStateType::Done, true,
                                base::Guard(this, &LiveOpsMapScreenVc::AfterDone));
}

void LiveOpsMapScreenVc::AfterDone() {
  const LiveOpsEvent* event = Event();
  const auto* levels = Levels();
  if (!event || !levels || event->State() == LiveOpsEventState::Won) return TakeInput();
  const MapRewardClosedPlan plan =
      PlanMapRewardClosed(*levels, event->Progress().EventStage, std::int32_t(_mapController->Bridges().size()));
  const base::Action next = base::Guard(this, &LiveOpsMapScreenVc::MakeNextCurrent);
  // RunUnlockAnimation returns false when it cannot start, and then never calls next. The plain
  // scroll to the level is tried after it, and without a level to scroll to the chain goes on
  // directly.
  if (plan.UnlockBridge && _mapController->RunUnlockAnimation(*plan.UnlockBridge, next)) return;
  if (plan.ScrollLevel) return _mapController->GoToLevel(*plan.ScrollLevel, plan.ScrollStage, true, next);
  MakeNextCurrent();
}

void LiveOpsMapScreenVc::MakeNextCurrent() {
  const auto* levels = Levels();
  const LiveOpsEvent* event = Event();
  if (!levels || !event) return TakeInput();
  const MapRewardClosedPlan plan = PlanMapRewardClosed(*levels, event->Progress().EventStage, 0);
  if (!plan.NextCurrent) return TakeInput();
  _mapController->SetLevelState(*plan.NextCurrent, MapLevelStateType::Current, true,
                                base::Guard(this, [this] { TakeInput(); }));
}

void LiveOpsMapScreenVc::TakeInput() {
  // Cleared first, because the Subscribe below does nothing while it is set.
  _inSequence = false;
  if (IsShown() && !IsSubscribed()) Subscribe();
}

void LiveOpsMapScreenVc::Subscribe() {
  if (!_inSequence) LiveOpsEventScreenBase::Subscribe();
}

void LiveOpsMapScreenVc::OnFinishTimer() {
  if (!IsSubscribed()) return;
  if (_timer) _timer->HideTimer();
  StartRoutine(MarkLastLevel());
}

engine::Routine LiveOpsMapScreenVc::MarkLastLevel() {
  // A frame later, so that whatever else the end of the time starts has seen the event as it was.
  co_await engine::NextFrame();
  if (LiveOpsEvent* event = Event()) event->SetCustomValue(progress_keys::LastLevel);
}

void LiveOpsMapScreenVc::OnCellClick(std::int32_t levelIndex, engine::Node& button) {
  if (!IsSubscribed()) return;
  SoundClick();
  LiveOpsEvent* event = Event();
  const auto* levels = Levels();
  if (!event || !levels || event->State() != LiveOpsEventState::Started) return;
  if (levelIndex < 0 || levelIndex >= std::int32_t(levels->size())) return;
  // Kept so that OnOrientationApplied can tell the request when a rotation has moved things.
  _playRequestData = RequestLevelStart((*levels)[std::size_t(levelIndex)], button);
}

}  // namespace tessaly::liveops
