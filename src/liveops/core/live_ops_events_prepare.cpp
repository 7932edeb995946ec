/*
 * Picks the event that becomes the controller's current one. A config is turned into a list of
 * selectable events, their configs go to the resource manager for download, and then either the
 * cached event or the one with the best priority is handed to the `_setCurrentEvent` callback.
 * Checking an event's time has side effects: one that has run out is recorded as finished on the
 * spot. `Initialize` has to come first, because the common progress and the event initialization
 * data are used without a null check.
 */
#include "liveops/core/live_ops_events_prepare.h"

#include <algorithm>

#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/packs/live_ops_resource_manager.h"

namespace tessaly::liveops {
namespace {

base::TimeSpan Seconds(std::int64_t seconds) {
  return base::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

/// The highest real condition; 60 for an event without any.
std::int32_t PriorityOf(const LiveOpsEvent& event) {
  // -1 means that no real condition was found. The enum's numbers serve directly as the rank, so
  // renumbering `LiveOpsConditionType` changes which event wins.
  std::int32_t priority = -1;
  for (const LiveOpsCondition& condition : event.Config().GetConditions()) {
    if (condition.IsReal) priority = std::max(priority, static_cast<std::int32_t>(condition.ConditionType));
  }
  return priority < 0 ? static_cast<std::int32_t>(LiveOpsConditionType::after_completing_tutorial) : priority;
}

}  // namespace

// Keeps the addresses of `data` and `commonProgress`, so both must outlive this object.
// `resourceManager` may be null; events are then selected without any download being asked for.
void LiveOpsSubControllerEventsPrepare::Initialize(SetCurrentEvent setCurrentEvent, GetEventProgress getEventProgress,
                                                   const LiveOpsEventInitializationData& data,
                                                   LiveOpsSubControllerCommonProgress& commonProgress,
                                                   LiveOpsResourceManager* resourceManager) {
  _setCurrentEvent = std::move(setCurrentEvent);
  _getEventProgress = std::move(getEventProgress);
  _eventInitializationData = &data;
  _commonProgress = &commonProgress;
  _resourceManager = resourceManager;
}

void LiveOpsSubControllerEventsPrepare::WorkWithConfig(const LiveOpsConfig& config, bool isChanged) {
  bool useCached = false;
  // An unchanged config keeps the prepared list, and with it the events and the state of their
  // conditions.
  if (isChanged || !_isSelectablesPrepared) {
    if (_resourceManager) _resourceManager->ClearDownloadQueue();
    const std::vector<const LiveOpsEventConfig*> downloads = UpdateSelectables(config, useCached);
    if (_resourceManager) _resourceManager->DownloadDependencies(downloads);
  } else if (_resourceManager) {
    _resourceManager->StartDownloadOnNewSession();
  }
  // A current event is not replaced here: a changed config has at most refreshed its settings in
  // `TryAddCurrentAsSelectable`.
  if (Controller() && Controller()->CurrentEvent()) return;
  if (useCached) return SelectCachedEvent();
  TryToSelectEvent();
}

std::vector<const LiveOpsEventConfig*> LiveOpsSubControllerEventsPrepare::UpdateSelectables(const LiveOpsConfig& config,
                                                                                            bool& useCached) {
  _isSelectablesPrepared = false;
  // While this is set, `TryToSelectEvent` returns at once, so a condition reached early cannot
  // pick from a half-built list. `WorkWithConfig` makes the selection after it is cleared.
  _isUpdatingSelectableList = true;
  // Clearing the list does not destroy an event that is also held elsewhere, as the controller
  // holds the current one, so its checking has to be ended explicitly.
  for (const auto& event : _selectableEvents) event->StopChecking();
  _selectableEvents.clear();

  // These point into configs owned by the events in `_selectableEvents`, not into `config`, and
  // are valid only as long as those events live.
  std::vector<const LiveOpsEventConfig*> downloads;
  const LiveOpsEvent* current = Controller() ? Controller()->CurrentEvent() : nullptr;
  std::int32_t id = current ? current->Id() : -1;
  // The current event comes before the cached one. Whichever is added has its id skipped in the
  // loop below, so it is not listed twice. If the cached event 12 is refused, `id` stays -1 and 12
  // is tried again as an ordinary event, with its conditions.
  if (!TryAddCurrentAsSelectable(config, downloads)) {
    const std::int32_t cached = _commonProgress->CurrentEventId();
    if (TryAddCachedAsSelectable(cached, config, downloads)) {
      id = cached;
      useCached = true;
    }
  }
  for (const LiveOpsEventConfig& entry : config.content) {
    if (entry.id != id) TryAddSelectable(entry, downloads);
  }
  // A copy: reaching a condition may select an event, and that may change the list.
  for (const auto& event : std::vector(_selectableEvents)) event->StartChecking();
  _isSelectablesPrepared = true;
  _isUpdatingSelectableList = false;
  return downloads;
}

// Takes a mutable entry, which is why callers pass a copy of the config's own. A failed check is
// reported to analytics.
bool LiveOpsSubControllerEventsPrepare::CheckValid(LiveOpsEventConfig& entry) const {
  std::string error;
  if (entry.IsValid(error)) return true;
  LiveOpsAnalytics::LiveopsValidationError(entry.analytics_id, entry.id, FailReason::config_error, error);
  return false;
}

bool LiveOpsSubControllerEventsPrepare::TryAddCurrentAsSelectable(const LiveOpsConfig& config,
                                                                  std::vector<const LiveOpsEventConfig*>& downloads) {
  LiveOpsController* controller = Controller();
  if (!controller || !controller->CurrentEvent() || controller->CurrentEvent()->Id() < 1) return false;
  LiveOpsEvent& current = *controller->CurrentEvent();
  if (const LiveOpsEventConfig* entry = config.Find(current.Id())) {
    LiveOpsEventConfig newer = *entry;
    // Updated in place, so that holders of the current event see the new settings. When the config
    // no longer has the event, or has an invalid entry for it, the old settings stay and the event
    // is still listed.
    if (CheckValid(newer)) current.Config().Update(&newer);
  }
  const auto shared = controller->CurrentEventShared();
  _selectableEvents.push_back(shared);
  downloads.push_back(&current.Config());
  return true;
}

bool LiveOpsSubControllerEventsPrepare::TryAddCachedAsSelectable(std::int32_t id, const LiveOpsConfig& config,
                                                                 std::vector<const LiveOpsEventConfig*>& downloads) {
  if (id <= 0) return false;
  const LiveOpsEventConfig* found = config.Find(id);
  if (!found) return false;
  LiveOpsEventConfig entry = *found;
  if (!CheckValid(entry)) return false;
  std::optional<LiveOpsEventProgress> progress = _getEventProgress ? _getEventProgress(id) : std::nullopt;
  // Resuming needs a stored record that is not marked finished; an event without one has to pass
  // its start conditions like the others.
  if (!progress || progress->IsCustomValue(progress_keys::Finished)) return false;
  if (!IsEventSelectableByTime(entry, progress)) return false;
  // Built without checkers: `SelectCachedEvent` takes this event by id and does not ask whether
  // its conditions are reached.
  auto event = std::make_shared<LiveOpsEvent>(std::move(entry), std::move(*progress), LiveOpsConditionCheckers{},
                                              *_eventInitializationData);
  // Taken before the move below, which leaves `event` null; the event itself stays at its address.
  downloads.push_back(&event->Config());
  _selectableEvents.push_back(std::move(event));
  return true;
}

void LiveOpsSubControllerEventsPrepare::TryAddSelectable(const LiveOpsEventConfig& source,
                                                         std::vector<const LiveOpsEventConfig*>& downloads) {
  LiveOpsEventConfig entry = source;
  if (!CheckValid(entry)) return;
  if (_commonProgress->IsEventFinished(entry.id)) return;
  std::optional<LiveOpsEventProgress> stored = _getEventProgress ? _getEventProgress(entry.id) : std::nullopt;
  // From here on there is a record, a fresh one for an event not seen before, so the dereferences
  // below are valid.
  std::optional<LiveOpsEventProgress> progress = stored ? stored : LiveOpsEventProgress::GetStartProgress(entry.id);
  if (!IsEventSelectableByTime(entry, progress)) return;
  // Works on the same `progress` that the event is built from, so the start-event mark it may set
  // goes into the new event.
  if (entry.start_event && !IsPossibleLaunchStartEvent(&entry, *progress)) return;
  LiveOpsConditionCheckers checkers =
      Controller() ? Controller()->GetSelectionCheckers(entry) : LiveOpsConditionCheckers{};
  auto event = std::make_shared<LiveOpsEvent>(std::move(entry), std::move(*progress), std::move(checkers),
                                              *_eventInitializationData);
  downloads.push_back(&event->Config());
  _selectableEvents.push_back(std::move(event));
}

// A started event is timed from its own recorded start, others from the config's start date. False
// means more than "no": `RecordRunOut` has then already finished the event and may have changed
// `progress`.
bool LiveOpsSubControllerEventsPrepare::IsEventSelectableByTime(const LiveOpsEventConfig& entry,
                                                                std::optional<LiveOpsEventProgress>& progress) {
  base::DateTime start;
  bool started = false;
  if (progress && progress->State >= LiveOpsEventState::Started) {
    start = LiveOpsTimeManager::FromLiveopsLong(progress->StartTimeLong);
    started = true;
  } else if (!entry.GetStartDate(start)) {
    // Without a start date there is nothing to count from, so an event that has not started cannot
    // run out.
    return true;
  }
  const bool bannerShown = progress && progress->IsCustomValue(progress_keys::BannerShown);
  const base::DateTime now = LiveOpsTimeManager::Now();
  if (!_commonProgress->IsOldUser()) {
    const std::shared_ptr<ILiveOpsAppStateSender> sender = Controller() ? Controller()->AppStateSender() : nullptr;
    const base::DateTime installed =
        sender ? sender->InstallDate() : LiveOpsTimeManager::FromLiveopsLong(_commonProgress->InstallDateLong());
    // The flag is only raised here, and once raised this block is skipped.
    if (installed.AddSaturating(Seconds(OldUserTime)) < now) _commonProgress->SetIsOldUser(true);
    _commonProgress->SaveCommonProgress();
  }
  // In 64 bits: the sum of an int32 duration and two days, or their difference, must not wrap.
  std::int64_t length = entry.duration;
  // With a duration of 86400, a started event whose banner was shown stays selectable for 86400 +
  // 172800 = 259200 seconds, which leaves time for its finish UI. Otherwise, for a user not yet
  // old and a `duration_min` of 3600, the limit is 82800, so the event is not offered shortly
  // before its end. Old users get the full 86400.
  if (started && bannerShown) {
    length += LiveOpsEvent::ShowFinishUiTime;
  } else if (!_commonProgress->IsOldUser()) {
    length -= entry.duration_min;
  }
  // The last moment still counts. Saturating keeps a very long duration at the end of the date
  // range instead of overflowing.
  if (start.AddSaturating(Seconds(length)) >= now) return true;
  RecordRunOut(entry, progress, bannerShown);
  return false;
}

void LiveOpsSubControllerEventsPrepare::RecordRunOut(const LiveOpsEventConfig& entry,
                                                     std::optional<LiveOpsEventProgress>& progress, bool bannerShown) {
  if (!progress) {
    progress = LiveOpsEventProgress::GetStartProgress(entry.id);
    progress->State = LiveOpsEventState::Missed;
  } else if (progress->State < LiveOpsEventState::Started) {
    // Not begun becomes `Missed`, begun but not completed becomes `Lost`. A state beyond `Started`
    // is kept, so a completed event does not lose its result by running out.
    progress->State = LiveOpsEventState::Missed;
  } else if (progress->State == LiveOpsEventState::Started) {
    progress->State = LiveOpsEventState::Lost;
    LiveOpsAnalytics::LiveopsFinish(entry.analytics_id, entry.id, entry.EventType(), FinishReason::timeout,
                                    progress->EventStage, progress->Segment);
    LiveOpsAnalytics::LiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_completed, 0,
                                   base::EnumName(AMessageCompleted::time));
  }
  LiveOpsAnalytics::LiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_finished, -1,
                                 base::EnumName(bannerShown ? AMessageFinished::hidden : AMessageFinished::skipped));
  if (Controller()) Controller()->SetEventFinished(entry.id, *progress, entry.start_event);
}

bool LiveOpsSubControllerEventsPrepare::IsPossibleLaunchStartEvent(const LiveOpsEventConfig* entry,
                                                                   LiveOpsEventProgress& progress) {
  if (!entry) return false;
  LiveOpsController* controller = Controller();
  // Another event is current: refused for now, without recording this one as missed.
  if (controller && controller->CurrentEvent() && controller->CurrentEvent()->Id() != entry->id) return false;
  // Once marked, the event stays launchable, and the day and session limits below are not asked
  // again.
  if (progress.IsCustomValue(progress_keys::StartEvent)) return true;
  if (!_commonProgress->HasNotMissedFinishedEvent() && !_commonProgress->IsOldUser()) {
    const LiveopsEventConditionsMeta conditions = entry->GetConditionsMeta();
    const base::DateTime installed = LiveOpsTimeManager::FromLiveopsLong(_commonProgress->InstallDateLong());
    // A limit of 0 or less is no limit. Days are compared as calendar dates: with 3 and an install
    // on the 10th, the 13th still passes and the 14th does not.
    if (conditions.max_days_after_install > 0 &&
        LiveOpsTimeManager::Now().Date() > installed.Date().AddDays(conditions.max_days_after_install)) {
      return false;
    }
    const std::int32_t sessions =
        controller && controller->AppStateSender() ? controller->AppStateSender()->SessionNumber() : 0;
    // Inclusive as well: with 5, session 5 passes and session 6 does not. Without a sender the
    // count is 0, which passes.
    if (conditions.max_sessions_after_install > 0 && conditions.max_sessions_after_install < sessions) return false;
    progress.SetCustomValue(progress_keys::StartEvent);
    // Stored at once, so that the mark is found when the progress is next read from the
    // collection.
    if (_eventInitializationData->ProgressCollection) {
      _eventInitializationData->ProgressCollection->SetProgress(entry->id, progress);
    }
    return true;
  }
  LiveOpsAnalytics::LiveOpsState(entry->analytics_id, entry->id, AnalyticsEventState::state_finished, -1,
                                 base::EnumName(AMessageFinished::skipped));
  // A separate record is finished as missed; the caller's `progress` is left as it was.
  LiveOpsEventProgress missed = LiveOpsEventProgress::GetStartProgress(entry->id);
  missed.State = LiveOpsEventState::Missed;
  if (controller) controller->SetEventFinished(entry->id, missed, true);
  return false;
}

void LiveOpsSubControllerEventsPrepare::TryToSelectEvent() {
  if (_isUpdatingSelectableList) return;
  if (Controller() && Controller()->CurrentEvent()) return;
  if (std::shared_ptr<LiveOpsEvent> best = GetPriorityEvent(); best && _setCurrentEvent) _setCurrentEvent(best);
}

std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetPriorityEvent() {
  if (_isUpdatingSelectableList) return nullptr;
  std::shared_ptr<LiveOpsEvent> best;
  std::int32_t bestPriority = 0;
  // Entries leave the list during the loop, so it runs from the back, checks the index again and
  // erases by value instead of by position.
  for (std::size_t index = _selectableEvents.size(); index-- > 0;) {
    if (index >= _selectableEvents.size()) continue;
    // A copy of the pointer, not a reference into the list: the event must survive its own
    // erasure.
    const std::shared_ptr<LiveOpsEvent> event = _selectableEvents[index];
    // Also a copy, so a final state written by the time check does not reach the event's own
    // progress.
    std::optional<LiveOpsEventProgress> progress = event->Progress();
    if (_commonProgress->IsEventFinished(event->Id()) || !IsEventSelectableByTime(event->Config(), progress)) {
      std::erase(_selectableEvents, event);
      continue;
    }
    if (event->IsStartEvent()) {
      if (IsPossibleLaunchStartEvent(&event->Config(), event->Progress())) {
        // A launchable start event settles the search, whatever was found so far. While its
        // conditions are not reached the answer is null, and no ordinary event is selected in its
        // place.
        return event->StartConditions().IsReached() ? event : nullptr;
      }
      std::erase(_selectableEvents, event);
      continue;
    }
    if (!event->StartConditions().IsReached()) continue;
    const std::int32_t priority = PriorityOf(*event);
    if (!best) {
      best = event;
      bestPriority = priority;
      continue;
    }
    // On equal priority the event found first stays, which is the later one in the list. Only
    // `start_date` ties are decided further, by the earlier start: the 3rd beats the 5th, and
    // equal dates change nothing.
    if (priority > bestPriority) {
      best = event;
      bestPriority = priority;
    } else if (priority == bestPriority && priority == static_cast<std::int32_t>(LiveOpsConditionType::start_date)) {
      base::DateTime bestStart;
      base::DateTime newStart;
      const bool bestHas = best->Config().GetStartDate(bestStart);
      const bool newHas = event->Config().GetStartDate(newStart);
      if (!bestHas || (newHas && newStart < bestStart)) best = event;
    }
  }
  return best;
}

// Nothing is selected when the cached id is not in the list.
void LiveOpsSubControllerEventsPrepare::SelectCachedEvent() {
  if (const auto event = GetSelectableById(_commonProgress->CurrentEventId()); event && _setCurrentEvent) {
    _setCurrentEvent(event);
  }
}

std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetSelectableById(std::int32_t id) const {
  const auto found = std::ranges::find_if(_selectableEvents, [id](const auto& event) { return event->Id() == id; });
  return found == _selectableEvents.end() ? nullptr : *found;
}

// An unknown id changes nothing. Only the list's hold on the event is dropped, so one that is
// current lives on with the controller.
void LiveOpsSubControllerEventsPrepare::RemoveSelectableById(std::int32_t id) {
  const auto found = std::ranges::find_if(_selectableEvents, [id](const auto& event) { return event->Id() == id; });
  if (found != _selectableEvents.end()) _selectableEvents.erase(found);
}

}  // namespace tessaly::liveops
