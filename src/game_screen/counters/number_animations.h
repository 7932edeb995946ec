#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::game_screen {

/// Changes the number of neutral tiles under a passing glare.
class NeutralTilesAnimation final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Play(int tiles);

 private:
  base::Ref<engine::Label> _tilesText;
  base::Ref<engine::Node> _glare;
  engine::Tween _change;
};

/// Changes the number of the turn.
class RoundsAnimation final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Play(int rounds);

 private:
  base::Ref<engine::Label> _currentRoundsText;
  engine::Tween _change;
};

}  // namespace tessaly::game_screen
