#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"
#include "engine/text/text_style.h"

namespace tessaly::engine {
class Node;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {

/// The authored placement of a node and alignment of its text, and the way to their mirror image and back.
class MirroredLayout {
 public:
  /// What turns besides the scale and the alignment.
  enum class Extent { ScaleOnly, Pivot, PivotAndPosition };

  static Extent RectExtent(bool needInversePosition) {
    return needInversePosition ? Extent::PivotAndPosition : Extent::Pivot;
  }

  /// `text` may be empty.
  void Remember(engine::Node& node, const base::Ref<engine::TextGraphic>& text);
  /// Does nothing when that is the present state.
  void SetMirrored(bool isMirrored, Extent extent);

 private:
  base::Ref<engine::Node> _node;
  base::Ref<engine::TextGraphic> _text;
  engine::Vec2 _scale;
  engine::Vec2 _pivot;
  engine::Vec2 _position;
  engine::TextAlignment _alignment = engine::TextAlignment::Center;
  bool _isInverted = false;
};

/// The node's own text or, for an inactive node without one, the first among its descendants.
base::Ref<engine::TextGraphic> FindLabel(const engine::Node& node);

}  // namespace tessaly::presentation
