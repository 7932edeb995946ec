#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// The winner's flag, one sprite a frame: once shown, it rises and then waves for good.
class FlagAnimationController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show();

 private:
  using Sprites = std::vector<base::Ref<engine::Sprite>>;

  void OnCreate() override;
  void Update() override;
  void ShowFrame();
  const Sprites& ActiveList() const { return _isRising ? _upAnimation : _idleAnimation; }

  base::Ref<engine::Image> _image;
  Sprites _upAnimation;
  Sprites _idleAnimation;
  /// May be empty. Shown after that many sprites of the rise.
  base::Ref<engine::Node> _flagParticles;
  std::size_t _particlesStartFrame = 0;

  bool _isRising = true;
  std::size_t _frame = 0;
};

}  // namespace tessaly::game_screen
