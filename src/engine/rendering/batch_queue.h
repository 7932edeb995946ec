#pragma once

#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// Gathers triangles into few draw calls. They join an earlier batch of their kind unless something drawn since then
/// lies under them, so a board of tiles and letters takes two calls, each with a single texture to sample.
class BatchQueue {
 public:
  /// Where to put the indices of triangles that lie within `bounds`. It holds until the next call.
  std::vector<std::uint32_t>& IndicesFor(Texture* texture, int mask, const Rect& bounds);

  /// Moves everything gathered to the end of `indices` and `batches`.
  void Flush(std::vector<std::uint32_t>& indices, std::vector<DrawingPlan::Batch>& batches);

 private:
  struct Open {
    Texture* texture = nullptr;
    int mask = kNoMask;
    std::vector<Rect> covered;
    std::vector<std::uint32_t> indices;
  };

  Open* FindJoinable(const Texture* texture, int mask, const Rect& bounds);

  /// Those from `_count` on are spare, and kept for their memory.
  std::vector<Open> _batches;
  std::size_t _count = 0;
};

}  // namespace tessaly::engine
