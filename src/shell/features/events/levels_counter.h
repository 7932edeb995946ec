#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "base/object.h"
#include "game/rules/game_mode.h"

namespace tessaly::game {
class GameProfileManager;
}

namespace tessaly::shell {

/// How many levels count for the events framework's start conditions.
class ILevelsCounter {
 public:
  base::Event<std::uint32_t> CompletedLevelsCountChanged;

  virtual ~ILevelsCounter() = default;
  virtual std::uint32_t CompletedLevelsCount() const = 0;
};

/// The completed levels of the modes that count for events: all but the events' own. The count lives in memory and is
/// computed again from the game profile at each of its changes.
class LevelsCounter final : public base::Object, public ILevelsCounter {
 public:
  explicit LevelsCounter(std::shared_ptr<game::GameProfileManager> gameProfileManager);

  std::uint32_t CompletedLevelsCount() const override { return _completedLevelsCount; }
  /// Raises `CompletedLevelsCountChanged` when the count differs.
  void SetCompletedLevelsCount(std::uint32_t count);
  void RecalculateCompletedLevels();

 private:
  static constexpr std::array kAccountedGameModes = {game::GameMode::Default, game::GameMode::DailyChallenge,
                                                     game::GameMode::LiveOps};

  void OnCompletedLevelsCountChange(game::GameMode mode, int count);

  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::uint32_t _completedLevelsCount = 0;
};

}  // namespace tessaly::shell
