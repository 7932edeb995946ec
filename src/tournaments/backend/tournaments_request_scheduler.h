#pragma once

#include <functional>
#include <memory>

#include "tournaments/backend/delayed_action.h"

namespace tessaly::tournaments {

class TimeStampController;
struct TournamentsResponseData;

/// Waits out the next-update delay that the last reply set, then sends an exchange without a reason.
class TournamentsRequestScheduler {
 public:
  TournamentsRequestScheduler(const TimeStampController& clock, std::function<void()> retry,
                              RoutineStarter startRoutine)
      : _clock(clock), _retry(std::move(retry)), _action(std::make_shared<DelayedAction>(std::move(startRoutine))) {}

  /// Nothing while a finished result waits or without a tournament, or for a delay below a second.
  void ScheduleNextSingleRequest(const TournamentsResponseData* reply);
  void TryStopScheduledRequest() { _action->Stop(); }
  bool IsScheduled() const { return _action->IsRunning(); }

 private:
  const TimeStampController& _clock;
  std::function<void()> _retry;
  std::shared_ptr<DelayedAction> _action;
};

/// Recomputes a tournament's state one second after its start or its end.
class EventStateController {
 public:
  EventStateController(const TimeStampController& clock, RoutineStarter startRoutine)
      : _clock(clock), _action(std::make_shared<DelayedAction>(std::move(startRoutine))) {}

  void TryScheduleStateChange(std::int64_t startDate, std::int64_t finishDate, std::function<void()> callback);
  void TryStopScheduledAction() { _action->Stop(); }

 private:
  const TimeStampController& _clock;
  std::shared_ptr<DelayedAction> _action;
};

}  // namespace tessaly::tournaments
