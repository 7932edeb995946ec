#pragma once

#include "engine/tween/tween.h"
#include "game_screen/controls/enable_disable_button.h"

namespace tessaly::engine {
class Graphic;
class ParticleSystem;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// Submit: grey until the deck holds a word, and glowing when that word would win.
class SumbitButton final : public EnableDisableButton {
 public:
  void Describe(base::Fields& fields) override;

  void SetGreyOutAndGlow(bool isGreyOut, bool isGlow);
  bool IsGreyedOut() const { return _isGreyedOut; }
  bool IsGlowing() const { return _glowSequence.IsActive(); }

 private:
  void OnCreate() override;

  base::Ref<engine::Node> _shadow;
  base::Ref<engine::Graphic> _back;
  base::Ref<engine::Graphic> _text;
  base::Ref<engine::ParticleSystem> _particleSystem;
  engine::Color _glowColor;

  engine::Tween _glowSequence;
  bool _isGreyedOut = false;
};

}  // namespace tessaly::game_screen
