#pragma once

#include <set>

#include "base/event.h"
#include "base/object.h"

namespace tessaly::game {

/// A reason why the match takes no input.
enum class GameUiLockType { Bot, BoardAnimation, Win, GameInterstitial, FullBoardAnimation, NoMoreMoves };

/// The locks of one match, through which the turn loop and the animations wait for each other. Locks are sets, never
/// counts: adding one twice and removing it once clears it.
class GameUiLocker final : public base::Object {
 public:
  /// Any address that tells one tile from another. It is never followed.
  using TileId = const void*;

  /// Raised with `AnyLockActive` by every `SetBlocker`, also when nothing changed.
  base::Event<bool> BlockUi;
  base::Event<bool> BlockButtons;

  void SetBlocker(GameUiLockType type, bool isBlocked);
  /// Raises `BlockButtons` and leaves the locks alone.
  void SetPartialBlocker(bool isBlocked) { BlockButtons.Raise(isBlocked); }

  bool IsLockActive(GameUiLockType type) const { return _locks.contains(type); }
  bool AnyLockActive() const { return !_locks.empty(); }
  bool AnyFlyLockActive() const { return !_flyLock.empty(); }

  /// `BoardAnimation` is set while any tile holds this lock.
  void AddBoardAnimationLock(TileId tile);
  void RemoveBoardAnimationLock(TileId tile);

  /// The buttons are blocked while any tile flies between board and deck.
  void AddFlyLock(TileId tile);
  void RemoveFlyLock(TileId tile);

 private:
  std::set<GameUiLockType> _locks;
  std::set<TileId> _boardAnimationLock;
  std::set<TileId> _flyLock;
};

}  // namespace tessaly::game
