#pragma once

#include <memory>

#include "core/di/project_context.h"
#include "shell/modes/strategies/base_game_mode_strategy.h"

namespace tessaly::shell {

/// Registered with `GameModeController`, which asks for a new strategy each time the mode becomes the current one.
class GameModeProviderBase {
 public:
  virtual ~GameModeProviderBase() = default;
  virtual std::shared_ptr<BaseGameModeStrategy> ProvideMode() const = 0;
};

/// Constructs a `Strategy` from the project's instances of `Services`.
template <class Strategy, class... Services>
class GameModeProvider final : public GameModeProviderBase {
 public:
  std::shared_ptr<BaseGameModeStrategy> ProvideMode() const override {
    return std::make_shared<Strategy>(core::ProjectContext::GetInstance<Services>()...);
  }
};

}  // namespace tessaly::shell
