/*
 * Decides when an event may start by waiting for a set of conditions, each held by its own
 * checker. MakeConditionCheckers builds the checkers that a target asks for, and the manager
 * starts them and counts down as they report. A checker either reaches its condition inside its
 * start or waits on a timer or a host event, writing what it counts into the shared progress
 * record. Reach is the single way out for each checker, and the manager runs its own callback once
 * the count falls to zero. Callbacks must be set before checking starts, since a condition can be
 * met at once.
 */
#include "liveops/model/start_conditions.h"

#include "base/guard.h"
#include "core/timers/wall_clock_timers.h"
#include "liveops/core/live_ops_host.h"

namespace tessaly::liveops {
namespace {

/// The hour of the day at which day-after-install events start.
constexpr int kEventStartHour = 7;

// Without timers the callback is dropped and will not run. The target is marked as local time, so
// an event starts by the player's own clock.
std::shared_ptr<core::TimerData> SetTimer(const base::Ref<core::WallClockTimers>& timers, base::DateTime target,
                                          core::TimerCallback callback) {
  if (!timers) return nullptr;
  return timers->SetupTimer(target.WithKind(base::DateTimeKind::Local), std::move(callback));
}

void StopTimer(const base::Ref<core::WallClockTimers>& timers, std::shared_ptr<core::TimerData>& timer) {
  if (timers) timers->StopTimer(timer);
  timer.reset();
}

}  // namespace

// Must come before StartChecking: a condition met during the start would otherwise find no
// callback, and its report would be lost.
void LiveOpsConditionCheckerBase::Initialize(LiveOpsConditionDelegate progressChanged,
                                             LiveOpsConditionDelegate conditionReached) {
  _progressChanged = std::move(progressChanged);
  _conditionReached = std::move(conditionReached);
}

void LiveOpsConditionCheckerBase::StartChecking(const LiveopsEventConditionsMeta& conditions,
                                                LiveopsEventConditionsMeta& conditionsProgress) {
  _isStarted = true;
  OnStartChecking(conditions, conditionsProgress);
}

void LiveOpsConditionCheckerBase::StopChecking() {
  // A reached checker has already given up its callbacks and its wait, and one not yet started
  // keeps its callbacks for a later start.
  if (!_isStarted || _isReady) return;
  _progressChanged = {};
  _conditionReached = {};
  OnStopChecking();
}

// The flag is set first, so StopChecking does nothing if the callback calls it. The callback is
// moved to a local because it may make the manager drop this checker, perhaps its last owner;
// therefore nothing here touches the checker after the call, and subclasses must call Reach last.
void LiveOpsConditionCheckerBase::Reach() {
  _isReady = true;
  _progressChanged = {};
  const LiveOpsConditionDelegate reached = std::exchange(_conditionReached, {});
  if (reached) reached(*this);
}

void LiveOpsConditionCheckerBase::ReportProgress() {
  if (_progressChanged) _progressChanged(*this);
}

void LiveOpsTimeConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                  LiveopsEventConditionsMeta&) {
  base::DateTime start;
  if (!conditions.GetStartDate(start)) return Reach();
  _timer = SetTimer(_timers, start, core::TimerCallback::Of(this, &LiveOpsTimeConditionChecker::OnTimer));
}

void LiveOpsTimeConditionChecker::OnStopChecking() {
  StopTimer(_timers, _timer);
}

void LiveOpsTutorialConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                      LiveopsEventConditionsMeta& progress) {
  _progress = &progress;
  // The host's own flag counts too: a player who finished the tutorial before the event arrived hears no event of it.
  if (_appStateSender->IsTutorialComplete()) progress.after_completing_tutorial = true;
  // The record's flag is enough by itself, so a tutorial noted there earlier counts even if the
  // host does not report it. Returning here also means that no subscription is left behind.
  if (conditions.after_completing_tutorial && progress.after_completing_tutorial) return Reach();
  _appStateSender->TutorialComplete.Subscribe(this, &LiveOpsTutorialConditionChecker::OnTutorialComplete);
}

void LiveOpsTutorialConditionChecker::OnTutorialComplete() {
  // Unsubscribing and writing the record both come before Reach, since this checker may be gone
  // once Reach returns.
  _appStateSender->TutorialComplete.Unsubscribe(this, &LiveOpsTutorialConditionChecker::OnTutorialComplete);
  _progress->after_completing_tutorial = true;
  Reach();
}

void LiveOpsTutorialConditionChecker::OnStopChecking() {
  _appStateSender->TutorialComplete.Unsubscribe(this, &LiveOpsTutorialConditionChecker::OnTutorialComplete);
}

// The install time of day is cut off before the hour and days are added. With start hour 7, an
// install on 10 March at 18:30 and a value of 2 give 12 March at 07:00; an install at 23:50 with a
// value of 1 waits only until 07:00 the next morning.
void LiveOpsDayAfterInstallConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                             LiveopsEventConditionsMeta&) {
  if (conditions.days_since_install < 1) return Reach();
  const base::DateTime target =
      _installDate.Date().AddSeconds(3600.0 * _startHour).AddDays(conditions.days_since_install);
  _timer = SetTimer(_timers, target, core::TimerCallback::Of(this, &LiveOpsDayAfterInstallConditionChecker::OnTimer));
}

void LiveOpsDayAfterInstallConditionChecker::OnStopChecking() {
  StopTimer(_timers, _timer);
}

// The host's number replaces whatever the record held. With a target of 5 and a host number of 3,
// the start reports progress, the first session change reports 4, and the second reaches the
// condition.
void LiveOpsSessionConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                     LiveopsEventConditionsMeta& progress) {
  _progress = &progress;
  _target = conditions.sessions_since_install;
  progress.sessions_since_install = _appStateSender->SessionNumber();
  if (progress.sessions_since_install >= _target) return Reach();
  ReportProgress();
  _appStateSender->SessionChanged.Subscribe(this, &LiveOpsSessionConditionChecker::OnSessionChanged);
}

void LiveOpsSessionConditionChecker::OnSessionChanged() {
  ++_progress->sessions_since_install;
  // The step that meets the target sends no progress report, only the reached callback.
  if (_progress->sessions_since_install < _target) return ReportProgress();
  _appStateSender->SessionChanged.Unsubscribe(this, &LiveOpsSessionConditionChecker::OnSessionChanged);
  Reach();
}

void LiveOpsSessionConditionChecker::OnStopChecking() {
  _appStateSender->SessionChanged.Unsubscribe(this, &LiveOpsSessionConditionChecker::OnSessionChanged);
}

void LiveOpsLevelsNeedConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                                                        LiveopsEventConditionsMeta& progress) {
  _progress = &progress;
  _target = conditions.levels_need;
  progress.levels_need = _appStateSender->LevelsComplete();
  if (progress.levels_need >= _target) return Reach();
  _appStateSender->NotLiveOpsLevelComplete.Subscribe(this, &LiveOpsLevelsNeedConditionChecker::OnLevelComplete);
}

// Reads the host's total instead of adding one, so levels counted between two events are not lost:
// from 7 with a target of 10, a single event that finds the total at 10 is enough.
void LiveOpsLevelsNeedConditionChecker::OnLevelComplete() {
  _progress->levels_need = _appStateSender->LevelsComplete();
  if (_progress->levels_need < _target) return ReportProgress();
  _appStateSender->NotLiveOpsLevelComplete.Unsubscribe(this, &LiveOpsLevelsNeedConditionChecker::OnLevelComplete);
  Reach();
}

void LiveOpsLevelsNeedConditionChecker::OnStopChecking() {
  _appStateSender->NotLiveOpsLevelComplete.Unsubscribe(this, &LiveOpsLevelsNeedConditionChecker::OnLevelComplete);
}

// Unset conditions get no checker, so a target that asks for nothing gives an empty list, which
// the manager treats as reached at once. The checkers are only built here; waiting begins with the
// manager's StartChecking.
LiveOpsConditionCheckers MakeConditionCheckers(const LiveopsEventConditionsMeta& conditions,
                                               const std::shared_ptr<ILiveOpsAppStateSender>& appStateSender,
                                               base::DateTime installDate,
                                               const base::Ref<core::WallClockTimers>& timers) {
  LiveOpsConditionCheckers checkers;
  if (!conditions.start_date.empty()) checkers.push_back(std::make_shared<LiveOpsTimeConditionChecker>(timers));
  if (conditions.after_completing_tutorial) {
    checkers.push_back(std::make_shared<LiveOpsTutorialConditionChecker>(appStateSender));
  }
  if (conditions.days_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsDayAfterInstallConditionChecker>(installDate, kEventStartHour, timers));
  }
  if (conditions.sessions_since_install > 0) {
    checkers.push_back(std::make_shared<LiveOpsSessionConditionChecker>(appStateSender));
  }
  if (conditions.levels_need > 0)
    checkers.push_back(std::make_shared<LiveOpsLevelsNeedConditionChecker>(appStateSender));
  return checkers;
}

LiveOpsEventStartConditionsManager::LiveOpsEventStartConditionsManager(LiveOpsConditionCheckers checkers,
                                                                       std::function<void()> onReached)
    : _checkers(std::move(checkers)), _onReached(std::move(onReached)) {}

void LiveOpsEventStartConditionsManager::StartChecking(const LiveopsEventConditionsMeta& conditions,
                                                       LiveopsEventConditionsMeta& conditionsProgress) {
  _isStarted = true;
  // The full count is set before the loop because a checker can reach inside its own start. With
  // three checkers of which the first reaches at once, the count drops to 2 and cannot hit zero
  // before the last one has started.
  _outstanding = _checkers.size();
  if (_checkers.empty()) return BecomeReached();
  // A copy: a checker that reaches inside its start may drop the list.
  const LiveOpsConditionCheckers checkers = _checkers;
  // Starts in reverse of the build order, so levels go first and the start date last. The empty
  // progress callback means that counts are seen only through `conditionsProgress`.
  for (auto checker = checkers.rbegin(); checker != checkers.rend(); ++checker) {
    (*checker)->Initialize([](LiveOpsConditionCheckerBase&) {},
                           base::Guard(this, &LiveOpsEventStartConditionsManager::OnReached));
    (*checker)->StartChecking(conditions, conditionsProgress);
  }
}

void LiveOpsEventStartConditionsManager::OnReached(LiveOpsConditionCheckerBase&) {
  // The test for zero keeps the unsigned count from wrapping round.
  if (_outstanding > 0 && --_outstanding == 0) BecomeReached();
}

// The state is final before the callback runs, so the callback sees IsReached as true and a
// StopChecking from it does nothing. Moving the callback out makes it run at most once.
void LiveOpsEventStartConditionsManager::BecomeReached() {
  _checkers.clear();
  _isReached = true;
  const std::function<void()> onReached = std::exchange(_onReached, {});
  if (onReached) onReached();
}

// Leaves `_onReached` in place, so ManualSetReached can still report after a stop. The checkers
// are dropped for good, so a new wait takes a new manager.
void LiveOpsEventStartConditionsManager::StopChecking() {
  if (!_isStarted || _isReached) return;
  for (const auto& checker : LiveOpsConditionCheckers(_checkers)) checker->StopChecking();
  _checkers.clear();
}

// Stopping first drops the checkers' callbacks, so none of them can report later. It works before
// any start too, and on a manager already reached it does not run the callback again.
void LiveOpsEventStartConditionsManager::ManualSetReached() {
  StopChecking();
  _isStarted = true;
  if (!_isReached) BecomeReached();
}

}  // namespace tessaly::liveops
