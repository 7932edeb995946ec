#pragma once

#include <cstdint>
#include <vector>

#include "base/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace tessaly::engine {

class Texture;

struct Vertex {
  Vec2 position;
  /// (0, 0) is the texture's bottom-left corner.
  Vec2 uv;
  Color32 color;

  bool operator==(const Vertex&) const = default;
};

/// Triangles in a node's own space, in runs that each use one texture.
struct Mesh {
  struct Run {
    /// Plain white when empty.
    base::Ref<Texture> texture;
    std::uint32_t firstIndex = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;

  void Clear();
  /// The triangles added from here on use `texture`.
  void UseTexture(const base::Ref<Texture>& texture);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Adds four vertices: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Rect& rect, const Rect& uv, Color32 color);
};

}  // namespace tessaly::engine
