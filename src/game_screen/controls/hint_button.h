#pragma once

#include "game_screen/controls/enable_disable_button.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// The hint button. Its badge follows the number of hints that the player has left.
class HintButton final : public EnableDisableButton {
 public:
  void Describe(base::Fields& fields) override;
  void SetEnabled(bool isEnabled) override;

 private:
  void Start() override;
  void OnHintsCountChanged(int count);

  base::Ref<engine::Image> _icon;
  base::Ref<engine::Image> _badge;
  base::Ref<engine::Label> _badgeText;
};

}  // namespace tessaly::game_screen
