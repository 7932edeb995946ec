#pragma once

#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// Gathers triangles into few draw calls. They join an earlier batch of their kind unless something drawn since then
/// lies under them, so a board of tiles and letters takes two calls, each with a single texture to sample.
/// Where tiles overlap, faces and letters have to alternate: such runs of small batches become one of two textures.
class BatchQueue {
 public:
  /// Where to put the indices of triangles that lie within `bounds`. It holds until the next call.
  std::vector<std::uint32_t>& IndicesFor(Texture* texture, int mask, const std::optional<ColorGrade>& grade,
                                         const Rect& bounds);

  /// Moves everything gathered to the end of the plan's indices and of `batches`, which is one of its lists.
  void Flush(DrawingPlan& plan, std::vector<DrawingPlan::Batch>& batches);

 private:
  struct Open {
    Texture* texture = nullptr;
    int mask = kNoMask;
    std::optional<ColorGrade> grade;
    std::vector<Rect> covered;
    std::vector<std::uint32_t> indices;

    bool IsWorthPairing(Vec2 pictureSize) const;
  };

  Open* FindJoinable(const Texture* texture, int mask, const std::optional<ColorGrade>& grade, const Rect& bounds);

  /// Those from `_count` on are spare, and kept for their memory.
  std::vector<Open> _batches;
  std::size_t _count = 0;
};

}  // namespace tessaly::engine
