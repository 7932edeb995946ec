/*
 * Collects triangles by texture, mask and colour grade, then writes them into a plan as few draw
 * calls. IndicesFor hands out the index list of an open batch, either one that FindJoinable picks
 * or a new one. Flush appends the open batches to the plan in the order they were opened, pairs
 * small neighbours, and leaves the queue empty for the next round.
 */
#include "engine/rendering/batch_queue.h"

#include <algorithm>

#include "engine/drawing/texture.h"

namespace tessaly::engine {
namespace {

/// A software rasteriser samples both textures at every pixel. Over more of the picture than a few tiles, that costs
/// more than the draw call which it saves.
constexpr float kLargestPairedShare = 0.04f;

// A batch without a second texture takes any texture. Once it holds A and B, more of A or B still
// fits, but C does not.
bool HasRoomFor(const DrawingPlan::Batch& batch, const Texture* texture, int mask,
                const std::optional<ColorGrade>& grade) {
  return batch.mask == mask && batch.grade == grade &&
         (!batch.secondTexture || texture == batch.texture || texture == batch.secondTexture);
}

void Append(DrawingPlan& plan, DrawingPlan::Batch& batch, Texture* texture, std::span<const std::uint32_t> indices) {
  if (texture != batch.texture) {
    batch.secondTexture = texture;
    for (const std::uint32_t index : indices) plan.takesSecondTexture[index] = 1;
  }
  batch.indexCount += static_cast<std::uint32_t>(indices.size());
  plan.indices.insert(plan.indices.end(), indices.begin(), indices.end());
}

}  // namespace

std::vector<std::uint32_t>& BatchQueue::IndicesFor(Texture* texture, int mask, const std::optional<ColorGrade>& grade,
                                                   const Rect& bounds) {
  Open* batch = FindJoinable(texture, mask, grade, bounds);
  if (!batch) {
    if (_count == _batches.size()) _batches.emplace_back();
    batch = &_batches[_count++];
    batch->texture = texture;
    batch->mask = mask;
    batch->grade = grade;
  }
  batch->covered.push_back(bounds);
  return batch->indices;
}

// The vertices must already be in the plan: the marks are sized by their count, and Append sets
// them by vertex index.
void BatchQueue::Flush(DrawingPlan& plan, std::vector<DrawingPlan::Batch>& batches) {
  plan.takesSecondTexture.resize(plan.vertices.size());
  bool canExtendLast = false;
  for (Open& open : std::span(_batches).first(std::exchange(_count, 0))) {
    if (!open.indices.empty()) {
      const bool isWorthPairing = open.IsWorthPairing(plan.size);
      // Both neighbours have to be worth pairing, which keeps null and compressed textures out of
      // every pair.
      if (!canExtendLast || !isWorthPairing || !HasRoomFor(batches.back(), open.texture, open.mask, open.grade)) {
        batches.push_back({open.texture, open.mask, static_cast<std::uint32_t>(plan.indices.size()), 0});
        batches.back().grade = open.grade;
      }
      canExtendLast = isWorthPairing;
      Append(plan, batches.back(), open.texture, open.indices);
    }
    open.indices.clear();
    open.covered.clear();
  }
}

// In a picture of 1000 by 500, rectangles that add up to about 20000 square pixels still pass.
// Where they overlap, the shared part counts twice.
bool BatchQueue::Open::IsWorthPairing(Vec2 pictureSize) const {
  if (!texture || IsCompressed(texture->Format())) return false;
  float area = 0;
  for (const Rect& rect : covered) area += rect.width * rect.height;
  return area <= kLargestPairedShare * pictureSize.x * pictureSize.y;
}

BatchQueue::Open* BatchQueue::FindJoinable(const Texture* texture, int mask, const std::optional<ColorGrade>& grade,
                                           const Rect& bounds) {
  for (std::size_t index = _count; index-- > 0;) {
    Open& batch = _batches[index];
    if (batch.texture == texture && batch.mask == mask && batch.grade == grade) return &batch;
    // Joining anything older would put these triangles beneath something they overlap and should
    // cover. A match is tested first, since triangles within one batch keep their order.
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(bounds); })) break;
  }
  return nullptr;
}

}  // namespace tessaly::engine
