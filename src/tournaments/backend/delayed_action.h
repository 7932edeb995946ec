#pragma once

#include <functional>

#include "base/object.h"
#include "engine/scene/routine.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::tournaments {

/// One call after a wait in real time, on the host's routine host, so that it runs on while the game is paused. The
/// waits of the tournaments may last days. Starting again replaces the waiting call.
class DelayedAction final : public base::Object {
 public:
  explicit DelayedAction(RoutineStarter startRoutine) : _startRoutine(std::move(startRoutine)) {}
  ~DelayedAction() override { Stop(); }

  void Start(double seconds, std::function<void()> action);
  void Stop();
  bool IsRunning() const;

 private:
  engine::Routine Wait(double seconds);

  RoutineStarter _startRoutine;
  engine::RoutineHandle _handle;
  std::function<void()> _action;
};

}  // namespace tessaly::tournaments
