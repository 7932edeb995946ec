#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace tessaly::engine {

class Component;

/// One started routine, with whatever routines it is awaiting.
struct RoutineRun {
  std::optional<Routine> root;
  /// The innermost routine: the one that waits.
  Routine::Frame current;
  base::Ref<Component> host;
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  std::int64_t waitFrame = 0;
  double deadline = 0;
  std::function<bool()> condition;
  bool isExecuting = false;
  bool hasEnded = false;

  /// False once it has ended, or its host or the owner of any routine in the chain is gone.
  bool CanGoOn() const;
  void End();
};

/// Resumes routines, in the order in which they were started. Internal to the engine's scene code.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& host, Routine routine);
  void StopAll(const Component& host);

  void RunFrameWaits();
  void RunEndOfFrameWaits();
  /// Frees the routines that cannot go on.
  void DropEnded();

 private:
  static bool IsDue(RoutineRun& run);
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace tessaly::engine
