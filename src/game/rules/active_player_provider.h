#pragma once

#include "base/object.h"
#include "game/rules/player_id.h"

namespace tessaly::game {

/// The side to move. Each game scene has its own.
class ActivePlayerProvider final : public base::Object {
 public:
  void Init(PlayerId activePlayer) { SetActivePlayer(activePlayer); }

  PlayerId ActivePlayer() const { return _activePlayer; }
  void SetActivePlayer(PlayerId player) { _activePlayer = player; }
  void SetNextPlayer() { _activePlayer = OpponentOf(_activePlayer); }

 private:
  PlayerId _activePlayer = kNobody;
};

}  // namespace tessaly::game
