#pragma once

#include <functional>

#include "core/utils/persistent_component.h"

namespace tessaly::test {

/// Calls an action in every frame, whichever helper runs it, until the application quits.
class EachFrame final : public engine::Component {
 public:
  static void Call(std::function<void()> action) {
    core::PersistentComponent<EachFrame>()->_action = std::move(action);
  }

 private:
  void Update() override { _action(); }

  std::function<void()> _action;
};

}  // namespace tessaly::test
