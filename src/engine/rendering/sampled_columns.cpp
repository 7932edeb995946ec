#include "engine/rendering/sampled_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/drawing/texture.h"

namespace tessaly::engine {
namespace {

/// The least and the most of a texture's column coordinate.
struct Interval {
  float least = std::numeric_limits<float>::infinity();
  float most = -std::numeric_limits<float>::infinity();

  void Add(float value) {
    least = std::min(least, value);
    most = std::max(most, value);
  }
};

}  // namespace

ColumnSpan ColumnSpan::JoinedWith(const ColumnSpan& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(first, other.first), std::max(end, other.end)};
}

ColumnSpan SampledColumns(const DrawingPlan& plan, const DrawingPlan::Batch& batch, const Texture& texture,
                          const Rect& view) {
  const float width = texture.Size().x;
  const Vec2 low{std::min(view.x, view.Max().x), std::min(view.y, view.Max().y)};
  const Vec2 high{std::max(view.x, view.Max().x), std::max(view.y, view.Max().y)};
  Interval all;
  for (std::uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
    const Vertex& a = plan.vertices[plan.indices[index]];
    const Vertex& b = plan.vertices[plan.indices[index + 1]];
    const Vertex& c = plan.vertices[plan.indices[index + 2]];
    Interval onTriangle;
    for (const Vertex* vertex : {&a, &b, &c}) onTriangle.Add(vertex->uv.x * width);
    // The column coordinate is an affine function of the position across the triangle, so over the view it lies
    // between its values at the view's corners; the points drawn lie in both ranges.
    const Vec2 p1 = b.position - a.position;
    const Vec2 p2 = c.position - a.position;
    const float determinant = p1.x * p2.y - p1.y * p2.x;
    if (std::abs(determinant) < 1e-6f) continue;
    const float u1 = (b.uv.x - a.uv.x) * width;
    const float u2 = (c.uv.x - a.uv.x) * width;
    const float alongX = (u1 * p2.y - u2 * p1.y) / determinant;
    const float alongY = (u2 * p1.x - u1 * p2.x) / determinant;
    Interval onView;
    for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
      onView.Add(a.uv.x * width + alongX * (corner.x - a.position.x) + alongY * (corner.y - a.position.y));
    }
    const float least = std::max(onTriangle.least, onView.least);
    const float most = std::min(onTriangle.most, onView.most);
    if (least > most) continue;
    all.Add(least);
    all.Add(most);
  }
  if (all.least > all.most) return {};
  // A point on or past an edge samples the column at that edge.
  const int first = static_cast<int>(std::clamp(std::floor(all.least), 0.0f, width - 1));
  const int end = static_cast<int>(std::clamp(std::floor(all.most) + 1, 1.0f, width));
  return {first, std::max(first + 1, end)};
}

}  // namespace tessaly::engine
