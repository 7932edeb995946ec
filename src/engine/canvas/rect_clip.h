#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// While enabled, cuts the drawing and the input of its node's descendants to the upright box around its rectangle.
class RectClip final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  /// In local units; negative values enlarge the area.
  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Insets _padding;
};

}  // namespace tessaly::engine
