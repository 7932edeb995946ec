#pragma once

#include "engine/canvas/draw_list.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// While enabled, shows what lies below its node only where the node's own graphic covers it, with that shape's soft
/// edges. A `RectClip` is cheaper where a rectangle will do.
class SpriteMask final : public Component, public IMask {
 public:
  void Describe(base::Fields& fields) override;

  /// Whether the graphic that gives the shape is also drawn; `showGraphic` in data, on unless given.
  bool ShowsGraphic() const override { return _showsGraphic; }
  void SetShowGraphic(bool shows);

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _showsGraphic = true;
};

}  // namespace tessaly::engine
