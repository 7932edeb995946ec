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

/// The banner's background: one colour where the theme asks for a solid banner, otherwise the theme's two-colour
/// gradient over a white picture. Painted again at every theme switch.
///
///     - LiveOpsBannerGradient: {image: back, gradient: back}
class LiveOpsBannerGradient final : public LiveOpsThemedGradientBase {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Apply() override;

 private:
  base::Ref<engine::Image> _image;
  base::Ref<ui::UIGradient> _gradient;
  std::string _solidColorStateKey = "lo_in_banner_solid_color";
  std::string _solidColorKey = "lo_in_banner_solid_color";
};

}  // namespace tessaly::liveops
