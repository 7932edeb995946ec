#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::tournaments {

/// The picture of a player at the start of a leaderboard row, with the stage the host shows beside it. This base
/// shows nothing: a host that gives rows pictures derives its own view and offers a template of it through its
/// avatar controller.
class PlayerAvatarView : public engine::Component {
 public:
  virtual void SetAvatar(const base::Ref<engine::Sprite>& /*picture*/) {}
  virtual void Init(int /*stage*/) {}
};

}  // namespace tessaly::tournaments
