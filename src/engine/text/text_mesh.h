#pragma once

#include "engine/drawing/mesh.h"
#include "engine/text/text_layout.h"

namespace tessaly::engine {

struct TextPaint {
  /// The top-left corner of the box.
  Vec2 origin;
  /// Tags replace its red, green and blue, and multiply its alpha.
  Color color;
  float pixelsPerUnit = 1;
};

/// Adds a quad for each glyph and sprite of laid-out text.
void AddTextQuads(Mesh& mesh, const StyledText& text, const TextStyle& style, const TextLayout& layout,
                  const TextPaint& paint);

}  // namespace tessaly::engine
