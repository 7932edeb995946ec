#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::awards {

/// The bar under a cup that is not yet won.
class AwardsProgressBar final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Without `showZero`, no progress shows no line.
  void SetProgress(float progress, bool showZero);
  void UpdateColors();

 private:
  base::Ref<engine::Node> _parent;
  base::Ref<engine::Image> _background;
  base::Ref<engine::Image> _progressLine;
  float _minimalSize = 0;
};

}  // namespace tessaly::awards
