#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "liveops/model/live_ops_conditions.h"

namespace tessaly::core {
struct TimerData;
class WallClockTimers;
}  // namespace tessaly::core

namespace tessaly::liveops {

class ILiveOpsAppStateSender;
class LiveOpsConditionCheckerBase;

using LiveOpsConditionDelegate = std::function<void(LiveOpsConditionCheckerBase&)>;

/// Waits for one start condition. The target and the progress records must outlive the checking.
class LiveOpsConditionCheckerBase : public base::Object {
 public:
  bool IsReady() const { return _isReady; }
  bool IsStarted() const { return _isStarted; }
  void Initialize(LiveOpsConditionDelegate progressChanged, LiveOpsConditionDelegate conditionReached);
  void StartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& conditionsProgress);
  /// Only while waiting: drops the callbacks and whatever the checker waits on.
  void StopChecking();

 protected:
  virtual void OnStartChecking(const LiveopsEventConditionsMeta& conditions,
                               LiveopsEventConditionsMeta& conditionsProgress) = 0;
  virtual void OnStopChecking() = 0;
  void Reach();
  void ReportProgress();

 private:
  LiveOpsConditionDelegate _progressChanged;
  LiveOpsConditionDelegate _conditionReached;
  bool _isReady = false;
  bool _isStarted = false;
};

/// Reached at the start date, on the wall-clock timers; at once without a readable one. Without timers it waits for
/// ever.
class LiveOpsTimeConditionChecker final : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsTimeConditionChecker(base::Ref<core::WallClockTimers> timers) : _timers(std::move(timers)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& progress) override;
  void OnStopChecking() override;

 private:
  void OnTimer() { Reach(); }

  base::Ref<core::WallClockTimers> _timers;
  std::shared_ptr<core::TimerData> _timer;
};

/// Reached once the main tutorial is done: at once when the host says so, else at its `TutorialComplete`.
class LiveOpsTutorialConditionChecker final : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsTutorialConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> appStateSender)
      : _appStateSender(std::move(appStateSender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& progress) override;
  void OnStopChecking() override;

 private:
  void OnTutorialComplete();

  std::shared_ptr<ILiveOpsAppStateSender> _appStateSender;
  LiveopsEventConditionsMeta* _progress = nullptr;
};

/// Reached at `startHour` on the day that lies `days_since_install` days after the install day.
class LiveOpsDayAfterInstallConditionChecker final : public LiveOpsConditionCheckerBase {
 public:
  LiveOpsDayAfterInstallConditionChecker(base::DateTime installDate, int startHour,
                                         base::Ref<core::WallClockTimers> timers)
      : _installDate(installDate), _startHour(startHour), _timers(std::move(timers)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& progress) override;
  void OnStopChecking() override;

 private:
  void OnTimer() { Reach(); }

  base::DateTime _installDate;
  int _startHour;
  base::Ref<core::WallClockTimers> _timers;
  std::shared_ptr<core::TimerData> _timer;
};

/// Counts sessions from the host's number at the start, one more at each `SessionChanged`.
class LiveOpsSessionConditionChecker final : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsSessionConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> appStateSender)
      : _appStateSender(std::move(appStateSender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& progress) override;
  void OnStopChecking() override;

 private:
  void OnSessionChanged();

  std::shared_ptr<ILiveOpsAppStateSender> _appStateSender;
  LiveopsEventConditionsMeta* _progress = nullptr;
  std::int32_t _target = 0;
};

/// Counts the levels completed outside the event, read anew from the host at each `NotLiveOpsLevelComplete`.
class LiveOpsLevelsNeedConditionChecker final : public LiveOpsConditionCheckerBase {
 public:
  explicit LiveOpsLevelsNeedConditionChecker(std::shared_ptr<ILiveOpsAppStateSender> appStateSender)
      : _appStateSender(std::move(appStateSender)) {}

 protected:
  void OnStartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& progress) override;
  void OnStopChecking() override;

 private:
  void OnLevelComplete();

  std::shared_ptr<ILiveOpsAppStateSender> _appStateSender;
  LiveopsEventConditionsMeta* _progress = nullptr;
  std::int32_t _target = 0;
};

using LiveOpsConditionCheckers = std::vector<std::shared_ptr<LiveOpsConditionCheckerBase>>;

/// The checkers that a target asks for, in the order time, tutorial, day after install, sessions, levels. The dated
/// ones wait on `timers`.
LiveOpsConditionCheckers MakeConditionCheckers(const LiveopsEventConditionsMeta& conditions,
                                               const std::shared_ptr<ILiveOpsAppStateSender>& appStateSender,
                                               base::DateTime installDate,
                                               const base::Ref<core::WallClockTimers>& timers);

/// Reached once every checker of an event is; reached at once without checkers.
class LiveOpsEventStartConditionsManager final : public base::Object {
 public:
  LiveOpsEventStartConditionsManager(LiveOpsConditionCheckers checkers, std::function<void()> onReached);

  void StartChecking(const LiveopsEventConditionsMeta& conditions, LiveopsEventConditionsMeta& conditionsProgress);
  void StopChecking();
  void ManualSetReached();
  bool IsStarted() const { return _isStarted; }
  bool IsReached() const { return _isReached; }

 private:
  void OnReached(LiveOpsConditionCheckerBase& checker);
  void BecomeReached();

  LiveOpsConditionCheckers _checkers;
  std::function<void()> _onReached;
  std::size_t _outstanding = 0;
  bool _isStarted = false;
  bool _isReached = false;
};

}  // namespace tessaly::liveops
