#pragma once

#include <memory>

#include "base/errors.h"
#include "base/ref.h"
#include "engine/scene/application.h"

namespace tessaly::prompts {

/// Where the popup, which the host opens, finds its manager. It holds one object a type, for as long as the
/// application runs and something else keeps the object alive.
class RewardedManagerContext {
 public:
  template <class T>
  static void Bind(T& instance) {
    auto& bound = engine::System<Entry<T>>().instance;
    if (bound) throw base::ArgumentError(base::TypeName(typeid(T)) + " is bound already");
    bound = &instance;
  }

  /// Empty when none is bound.
  template <class T>
  static base::Ref<T> GetInstance() {
    return engine::System<Entry<T>>().instance;
  }

 private:
  template <class T>
  struct Entry {
    base::Ref<T> instance;
  };
};

}  // namespace tessaly::prompts
