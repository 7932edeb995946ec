#pragma once

#include "engine/scene/component.h"
#include "game/rules/game_mode.h"

namespace tessaly::engine {
class Canvas;
class Image;
class Material;
class ScrollView;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// The win screen's background, and the soft edges behind which its content scrolls away. The three images are white
/// and take their colour from their materials.
class WinScreenGradients final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  int TopGradientSortingOrder() const;

  /// Fades each edge in by how much is hidden behind it, and lets the view scroll only when its content overflows.
  void CalculateScrollGradientsAlpha(engine::ScrollView& scrollView);
  /// Throws `base::ArgumentOutOfRangeError` for a value that is no mode.
  void SetupBackground(game::GameMode winScreenMode);
  void SetupBackgroundMaterial(const base::Ref<engine::Material>& backMat,
                               const base::Ref<engine::Material>& topGradientMat,
                               const base::Ref<engine::Material>& bottomGradientMat);

 private:
  base::Ref<engine::Image> _background;
  base::Ref<engine::Image> _topGradient;
  base::Ref<engine::Canvas> _topGradientCanvas;
  base::Ref<engine::Image> _bottomGradient;
  base::Ref<engine::Material> _materialBack;
  base::Ref<engine::Material> _materialTopGradient;
  base::Ref<engine::Material> _materialBottomGradient;
};

}  // namespace tessaly::game_screen
