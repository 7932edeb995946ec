#pragma once

#include <cstdint>
#include <vector>

#include <optional>

#include "engine/canvas/draw_list.h"
#include "engine/drawing/color_grade.h"
#include "engine/drawing/mesh.h"

namespace tessaly::engine {

/// One picture, ready for a renderer. Positions are pixels from the bottom-left corner and colours are premultiplied,
/// so that one with no alpha adds light. Rectangle clips are already cut into the triangles.
struct DrawingPlan {
  /// One draw call.
  struct Batch {
    /// Plain white when null.
    Texture* texture;
    /// An index into `masks`, or `kNoMask`.
    int mask;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    /// For the vertices that `takesSecondTexture` marks. Where there is one, neither texture is null or compressed.
    Texture* secondTexture = nullptr;
    /// Changes the textures' pixels before the vertices' colours multiply them.
    std::optional<ColorGrade> grade;
  };

  /// A shape whose alpha scales the batches that name it. It may itself be masked, by an earlier one.
  struct Mask {
    /// In whole pixels; nothing that it masks lies outside.
    Rect bounds;
    std::vector<Batch> batches;
  };

  Vec2 size;
  Color background;
  std::vector<Vertex> vertices;
  /// 0 or 1 for each vertex.
  std::vector<std::uint8_t> takesSecondTexture;
  std::vector<std::uint32_t> indices;
  std::vector<Mask> masks;
  std::vector<Batch> batches;

  int DrawCallCount() const {
    std::size_t count = batches.size();
    for (const Mask& mask : masks) count += mask.batches.size();
    return static_cast<int>(count);
  }
};

}  // namespace tessaly::engine
