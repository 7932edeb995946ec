/*
 * Keeps one total of completed levels over the accounted game modes, recalculated in full on each
 * profile change, so the mode and count reported with the change are not needed.
 */
#include "shell/features/events/levels_counter.h"

#include <algorithm>

#include "game/saving/game_profile_manager.h"

namespace tessaly::shell {

LevelsCounter::LevelsCounter(std::shared_ptr<game::GameProfileManager> gameProfileManager)
    : _gameProfileManager(std::move(gameProfileManager)) {
  if (!_gameProfileManager) return;
  _gameProfileManager->CompletedLevelsCountChanged.Subscribe(this, &LevelsCounter::OnCompletedLevelsCountChange);
  RecalculateCompletedLevels();
}

void LevelsCounter::OnCompletedLevelsCountChange(game::GameMode /*mode*/, int /*count*/) {
  RecalculateCompletedLevels();
}

void LevelsCounter::RecalculateCompletedLevels() {
  if (!_gameProfileManager) return;
  std::uint32_t count = 0;
  for (const game::GameMode mode : kAccountedGameModes) {
    // A negative count adds 0 and cannot wrap the unsigned sum: 12 and -1 give 12.
    count += static_cast<std::uint32_t>(std::max(0, _gameProfileManager->GetLevelsCompleted(mode)));
  }
  SetCompletedLevelsCount(count);
}

void LevelsCounter::SetCompletedLevelsCount(std::uint32_t count) {
  // Subscribers hear only of real changes, after the new total is stored.
  if (count == _completedLevelsCount) return;
  _completedLevelsCount = count;
  CompletedLevelsCountChanged.Raise(count);
}

}  // namespace tessaly::shell
