#include "tournaments/backend/delayed_action.h"

namespace tessaly::tournaments {

void DelayedAction::Start(double seconds, std::function<void()> action) {
  Stop();
  _action = std::move(action);
  if (_startRoutine) _handle = _startRoutine(Wait(seconds));
}

void DelayedAction::Stop() {
  _handle.Stop();
  _handle = {};
}

bool DelayedAction::IsRunning() const {
  return _handle.IsRunning();
}

engine::Routine DelayedAction::Wait(double seconds) {
  co_await engine::RealSeconds(seconds);
  // The action may start another wait, which replaces this routine's handle.
  const auto action = std::move(_action);
  _handle = {};
  if (action) action();
}

}  // namespace tessaly::tournaments
