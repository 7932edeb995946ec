/*
 * Keeps the sets of active locks and raises an event after each change, so a handler that asks for
 * the state sees the new one.
 */
#include "game/match/game_ui_locker.h"

namespace tessaly::game {

void GameUiLocker::SetBlocker(GameUiLockType type, bool isBlocked) {
  if (isBlocked) {
    _locks.insert(type);
  } else {
    _locks.erase(type);
  }
  BlockUi.Raise(AnyLockActive());
}

void GameUiLocker::AddBoardAnimationLock(TileId tile) {
  _boardAnimationLock.insert(tile);
  SetBlocker(GameUiLockType::BoardAnimation, true);
}

void GameUiLocker::RemoveBoardAnimationLock(TileId tile) {
  _boardAnimationLock.erase(tile);
  if (_boardAnimationLock.empty()) SetBlocker(GameUiLockType::BoardAnimation, false);
}

void GameUiLocker::AddFlyLock(TileId tile) {
  _flyLock.insert(tile);
  BlockButtons.Raise(true);
}

void GameUiLocker::RemoveFlyLock(TileId tile) {
  _flyLock.erase(tile);
  // With two tiles in flight, the first to land raises nothing; the second empties the set and
  // frees the buttons.
  if (_flyLock.empty()) BlockButtons.Raise(false);
}

}  // namespace tessaly::game
