#pragma once

#include "engine/scene/component.h"

namespace tessaly::ui {
class SafeAreaContent;
}

namespace tessaly::game_screen {

/// Stretches its node down over the bottom inset of the safe area, to the edge of the screen.
class FooterCover final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void Start() override;
  void Apply();

  base::Ref<ui::SafeAreaContent> _safeArea;
  float _safeAreaBottom = 0;
};

}  // namespace tessaly::game_screen
