#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::ui {

class TextFitter;

/// The margins around a fitted text.
using ContainerSettings = engine::Insets;

/// Sizes its node to a fitted text plus margins, along the axes that depend on it and never below a minimum.
class TextFitContainer final : public engine::Component {
 public:
  base::Event<TextFitContainer&, engine::Vec2> ContainerSizeChanged;

  void Describe(base::Fields& fields) override;

  /// The node's size delta.
  engine::Vec2 Size() const;
  void Recalculate(engine::Node& source);

 private:
  void Start() override;
  /// False when the node had that size already.
  bool Resize(engine::Axis axis, float size);

  base::Ref<TextFitter> _listener;
  ContainerSettings _containerSettings;
  bool _horizontalDependency = false;
  bool _verticalDependency = false;
  float _minWidth = 0;
  float _minHeight = 0;
};

}  // namespace tessaly::ui
