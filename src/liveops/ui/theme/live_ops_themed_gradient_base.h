#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::liveops {

/// A two-colour gradient that takes its colours from the theme, and paints itself again at every theme switch.
class LiveOpsThemedGradientBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The theme's colours of both keys; false, with both clear, unless the theme has both.
  bool GetColors(engine::Color& top, engine::Color& bottom) const;

 protected:
  virtual void OnAwake() { Apply(); }
  virtual void OnThemeChanged() { Apply(); }
  virtual void Apply() = 0;
  virtual void OnDestroyLogic() {}

  std::string _gradientKeyTop = "lo_in_gradient_top";
  std::string _gradientKeyBottom = "lo_in_gradient_bottom";

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void HandleThemeChanged() { OnThemeChanged(); }
};

}  // namespace tessaly::liveops
