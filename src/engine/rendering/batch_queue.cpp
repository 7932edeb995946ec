#include "engine/rendering/batch_queue.h"

#include <algorithm>

namespace tessaly::engine {

std::vector<std::uint32_t>& BatchQueue::IndicesFor(Texture* texture, int mask, const Rect& bounds) {
  Open* batch = FindJoinable(texture, mask, bounds);
  if (!batch) {
    if (_count == _batches.size()) _batches.emplace_back();
    batch = &_batches[_count++];
    batch->texture = texture;
    batch->mask = mask;
  }
  batch->covered.push_back(bounds);
  return batch->indices;
}

void BatchQueue::Flush(std::vector<std::uint32_t>& indices, std::vector<DrawingPlan::Batch>& batches) {
  for (Open& batch : std::span(_batches).first(std::exchange(_count, 0))) {
    if (!batch.indices.empty()) {
      batches.push_back({batch.texture, batch.mask, static_cast<std::uint32_t>(indices.size()),
                         static_cast<std::uint32_t>(batch.indices.size())});
      indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    batch.indices.clear();
    batch.covered.clear();
  }
}

BatchQueue::Open* BatchQueue::FindJoinable(const Texture* texture, int mask, const Rect& bounds) {
  for (std::size_t index = _count; index-- > 0;) {
    Open& batch = _batches[index];
    if (batch.texture == texture && batch.mask == mask) return &batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); })) break;
  }
  return nullptr;
}

}  // namespace tessaly::engine
