#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Label;
}  // namespace tessaly::engine
namespace tessaly::game {
class CellConfig;
}

namespace tessaly::game_screen {

/// The badge on a hidden tile: a lock, and the number of moves until it opens.
class LetterRevealView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Init(base::Ref<game::CellConfig> cellConfig);
  void OnRelease() { _unlockSequence.Kill(); }

  void SetText(std::string text);
  void Adapt(float fontMultiplier);
  /// Returns the seconds after which the tile should start to flip.
  float AnimateUnlock(float initialDelay, const engine::Curve& curve);

 private:
  base::Ref<engine::Label> _text;
  base::Ref<engine::Node> _container;
  base::Ref<engine::CanvasGroup> _lock;
  base::Ref<engine::Node> _topLock;
  base::Ref<engine::Node> _bottomLock;

  base::Ref<game::CellConfig> _cellConfig;
  engine::Tween _unlockSequence;
};

}  // namespace tessaly::game_screen
