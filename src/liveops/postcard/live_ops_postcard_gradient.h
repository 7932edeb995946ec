#pragma once

#include <string>

#include "liveops/ui/theme/live_ops_themed_gradient_base.h"

namespace tessaly::engine {
class Image;
}
namespace tessaly::ui {
class UIGradient;
}

namespace tessaly::liveops {

/// The postcard screen's background: a solid picture where the theme asks for one, otherwise two gradients that meet
/// in the middle, lightest at the top and the bottom.
///
///     - LiveOpsPostcardGradient: {solidBg: solid, gradientTop: top, gradientBottom: bottom}
class LiveOpsPostcardGradient final : public LiveOpsThemedGradientBase {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Apply() override;

 private:
  base::Ref<engine::Image> _solidBg;
  base::Ref<ui::UIGradient> _gradientTop;
  base::Ref<ui::UIGradient> _gradientBottom;
  std::string _solidStateKey = "lo_in_postcard_bg_solid";
  std::string _solidSpriteKey = "lo_postcard_bg";
};

}  // namespace tessaly::liveops
