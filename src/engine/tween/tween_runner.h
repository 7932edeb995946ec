#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace tessaly::engine {

/// Owns the tweens and plays them in the order they were made. Reached as `System<TweenRunner>()`.
class TweenRunner {
 public:
  ~TweenRunner();

  Tween Add(std::shared_ptr<Timeline> timeline);
  void KillAll(const base::Ref<base::Object>& target, bool complete);

  /// For the frame loop. Tweens made during the call wait for the next one.
  void Tick();
  /// For the frame loop: ends the tweens whose objects have died, while those can still be read.
  void EndOrphans();

 private:
  /// Callbacks may add to the list, but only `Tick` removes from it: an index stays good and a timeline stays put.
  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace tessaly::engine
