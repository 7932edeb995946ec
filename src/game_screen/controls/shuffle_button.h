#pragma once

#include "game_screen/controls/enable_disable_button.h"
#include "game_screen/controls/shuffle_button_mode.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// Shuffles the board, or calls the deck's tiles back while there are any.
class ShuffleButton final : public EnableDisableButton {
 public:
  void Describe(base::Fields& fields) override;
  void SetEnabled(bool isEnabled) override;

  ShuffleButtonMode Mode() const { return _shuffleButtonMode; }
  void SetMode(ShuffleButtonMode mode);

 private:
  base::Ref<engine::Image> _icon;
  base::Ref<engine::Sprite> _shuffleSprite;
  base::Ref<engine::Sprite> _recallSprite;

  ShuffleButtonMode _shuffleButtonMode = ShuffleButtonMode::Shuffle;
};

}  // namespace tessaly::game_screen
