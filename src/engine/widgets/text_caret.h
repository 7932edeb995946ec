#pragma once

#include <vector>

#include "engine/drawing/graphic.h"

namespace tessaly::engine {

class EditBuffer;
class TextGraphic;

/// The blinking caret, or the selection, over the text that is being edited.
class TextCaret final : public Graphic {
 public:
  /// Makes one on a new child of the label's node.
  static TextCaret& CreateOver(const TextGraphic& label);

  /// Moves to the buffer's caret or selection, and restarts the blink.
  void Show(const TextGraphic& label, const EditBuffer& buffer);

 private:
  void Update() override;
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) override;

  std::vector<Rect> _boxes;
  bool _isSelection = false;
  double _blinkStart = 0;
};

}  // namespace tessaly::engine
