#pragma once

#include <memory>

#include "shell/modes/strategies/base_game_mode_strategy.h"

namespace tessaly::shell {

/// Registered with `GameModeController`, which asks for a new strategy each time the mode becomes the current one.
class GameModeProviderBase {
 public:
  virtual ~GameModeProviderBase() = default;
  virtual std::shared_ptr<BaseGameModeStrategy> ProvideMode() const = 0;
};

/// Strategies take their services from the project context, so one provider serves for all of them.
template <class Strategy>
class GameModeProvider final : public GameModeProviderBase {
 public:
  std::shared_ptr<BaseGameModeStrategy> ProvideMode() const override { return std::make_shared<Strategy>(); }
};

}  // namespace tessaly::shell
