#include "engine/rendering/hidden_triangles.h"

#include <algorithm>
#include <array>

namespace tessaly::engine {
namespace {

constexpr std::uint8_t kOpaque = 255;

/// The opaque rectangles drawn after the triangles looked at so far, going backwards: the largest few.
class Covers {
 public:
  /// A pixel that a triangle inside a rectangle fills, the rectangle fills too: both are snapped to the same grid, and
  /// an edge of the triangle that lies on one of the rectangle's edges falls on the same side of the fill rule.
  bool Hide(const Rect& bounds) const {
    return std::ranges::any_of(_rects, [&](const Rect& rect) { return rect.Encloses(bounds); });
  }

  void Add(const Rect& rect) {
    if (_rects.size() < kMost) return _rects.push_back(rect);
    const auto smallest = std::ranges::min_element(_rects, {}, &Covers::AreaOf);
    if (AreaOf(*smallest) < AreaOf(rect)) *smallest = rect;
  }

 private:
  static constexpr std::size_t kMost = 8;

  static float AreaOf(const Rect& rect) { return rect.width * rect.height; }

  std::vector<Rect> _rects;
};

std::array<Vec2, 3> CornersOf(const DrawingPlan& plan, std::uint32_t first) {
  return {plan.vertices[plan.indices[first]].position, plan.vertices[plan.indices[first + 1]].position,
          plan.vertices[plan.indices[first + 2]].position};
}

Rect BoundsOf(const std::array<Vec2, 3>& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return Rect::FromCorners({left, bottom}, {right, top});
}

/// It fills no pixel.
bool IsFlat(const std::array<Vec2, 3>& corners) {
  const Vec2 one = corners[1] - corners[0];
  const Vec2 other = corners[2] - corners[0];
  return one.x * other.y - one.y * other.x == 0;
}

bool IsOpaque(const DrawingPlan& plan, std::uint32_t first) {
  return std::all_of(plan.indices.begin() + first, plan.indices.begin() + first + 3,
                     [&](std::uint32_t vertex) { return plan.vertices[vertex].color.a == kOpaque; });
}

/// The upright rectangle that the two triangles fill together, when each is the half of it that the other leaves.
std::optional<Rect> RectangleOf(const std::array<Vec2, 3>& one, const std::array<Vec2, 3>& other) {
  const Rect bounds = BoundsOf(one);
  if (!(bounds.width > 0 && bounds.height > 0) || BoundsOf(other) != bounds) return std::nullopt;
  const auto isCorner = [&](Vec2 point) {
    return (point.x == bounds.x || point.x == bounds.Max().x) && (point.y == bounds.y || point.y == bounds.Max().y);
  };
  // Three corners of a rectangle are never in a line, so each triangle is whole; the corner that each lacks must be
  // the one opposite the other's.
  const auto lacked = [&](const std::array<Vec2, 3>& corners) -> std::optional<Vec2> {
    if (!std::ranges::all_of(corners, isCorner)) return std::nullopt;
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) return std::nullopt;
    for (const Vec2 corner :
         {bounds.Min(), bounds.Max(), Vec2{bounds.x, bounds.Max().y}, Vec2{bounds.Max().x, bounds.y}}) {
      if (std::ranges::find(corners, corner) == corners.end()) return corner;
    }
    return std::nullopt;
  };
  const std::optional<Vec2> a = lacked(one);
  const std::optional<Vec2> b = lacked(other);
  if (!a || !b || a->x == b->x || a->y == b->y) return std::nullopt;
  return bounds;
}

/// Keeps the triangles of each batch that are not hidden, in order, and drops the batches left empty.
void KeepVisible(DrawingPlan& plan, const std::vector<bool>& isHidden) {
  std::vector<std::uint32_t> indices;
  indices.reserve(plan.indices.size());
  const auto copy = [&](DrawingPlan::Batch& batch) {
    const auto first = static_cast<std::uint32_t>(indices.size());
    for (std::uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
      if (!isHidden[index / 3])
        indices.insert(indices.end(), plan.indices.begin() + index, plan.indices.begin() + index + 3);
    }
    batch.firstIndex = first;
    batch.indexCount = static_cast<std::uint32_t>(indices.size()) - first;
  };
  for (DrawingPlan::Mask& mask : plan.masks) std::ranges::for_each(mask.batches, copy);
  std::ranges::for_each(plan.batches, copy);
  std::erase_if(plan.batches, [](const DrawingPlan::Batch& batch) { return batch.indexCount == 0; });
  plan.indices = std::move(indices);
}

/// A mask is kept while a batch drawn on the screen, or a mask kept, names it. Each names only earlier ones.
void DropUnusedMasks(DrawingPlan& plan) {
  std::vector<bool> isUsed(plan.masks.size());
  for (const DrawingPlan::Batch& batch : plan.batches) {
    if (batch.mask != kNoMask) isUsed[batch.mask] = true;
  }
  for (std::size_t mask = plan.masks.size(); mask-- > 0;) {
    if (!isUsed[mask]) continue;
    for (const DrawingPlan::Batch& batch : plan.masks[mask].batches) {
      if (batch.mask != kNoMask) isUsed[batch.mask] = true;
    }
  }
  std::vector<int> renumbered(plan.masks.size(), kNoMask);
  int kept = 0;
  for (std::size_t mask = 0; mask < plan.masks.size(); ++mask) {
    if (isUsed[mask]) renumbered[mask] = kept++;
  }
  if (kept == static_cast<int>(plan.masks.size())) return;
  const auto renumber = [&](DrawingPlan::Batch& batch) {
    if (batch.mask != kNoMask) batch.mask = renumbered[batch.mask];
  };
  std::ranges::for_each(plan.batches, renumber);
  std::vector<DrawingPlan::Mask> masks;
  for (std::size_t mask = 0; mask < plan.masks.size(); ++mask) {
    if (!isUsed[mask]) continue;
    std::ranges::for_each(plan.masks[mask].batches, renumber);
    masks.push_back(std::move(plan.masks[mask]));
  }
  plan.masks = std::move(masks);
}

}  // namespace

void DropHiddenTriangles(DrawingPlan& plan) {
  Covers covers;
  std::vector<bool> isHidden(plan.indices.size() / 3);
  bool isAnyHidden = false;
  const auto hide = [&](std::uint32_t first) {
    isHidden[first / 3] = true;
    isAnyHidden = true;
  };
  // From the last drawn back to the first, so that each rectangle covers only what comes before it.
  for (auto batch = plan.batches.rbegin(); batch != plan.batches.rend(); ++batch) {
    const bool canCover = !batch->texture && !batch->secondTexture && batch->mask == kNoMask && !batch->grade;
    // The triangle after, when it is opaque and may be half of a rectangle.
    std::optional<std::pair<std::uint32_t, std::array<Vec2, 3>>> unpaired;
    for (std::uint32_t first = batch->firstIndex + batch->indexCount; first >= batch->firstIndex + 3;) {
      first -= 3;
      const std::array<Vec2, 3> corners = CornersOf(plan, first);
      if (IsFlat(corners)) {
        hide(first);
        continue;
      }
      if (covers.Hide(BoundsOf(corners))) hide(first);
      if (!canCover || !IsOpaque(plan, first)) {
        unpaired.reset();
        continue;
      }
      const std::optional<Rect> rectangle = unpaired ? RectangleOf(corners, unpaired->second) : std::nullopt;
      if (rectangle) {
        covers.Add(*rectangle);
        unpaired.reset();
      } else {
        unpaired.emplace(first, corners);
      }
    }
  }
  if (!isAnyHidden) return;
  KeepVisible(plan, isHidden);
  DropUnusedMasks(plan);
}

}  // namespace tessaly::engine
