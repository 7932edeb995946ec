#include "engine/rendering/still_layers.h"

#include <algorithm>
#include <cmath>

namespace tessaly::engine {
namespace {

/// A new picture pays for its copy where the triangles in it would fill the screen one and a half times over; one that
/// is drawn again to take in more must save at least a quarter of the screen in each frame.
constexpr float kLeastScreensForNew = 1.5f;
constexpr float kLeastScreensForMore = 0.25f;

}  // namespace

StillLayers::Choice StillLayers::Next(const DrawingPlan& plan, std::optional<std::size_t> sameLeading) {
  if (!sameLeading) {
    Forget();
    return {};
  }
  if (*sameLeading < _count) _count = 0;
  std::shift_left(_sameLeading.begin(), _sameLeading.end(), 1);
  _sameLeading.back() = *sameLeading;
  _told = std::min(_told + 1, kSteadyFrames);
  if (_told < kSteadyFrames) return {_count, false};
  const std::size_t still = *std::ranges::min_element(_sameLeading);
  if (still > _count && IsWorthKeeping(plan, _count, still, _count == 0 ? kLeastScreensForNew : kLeastScreensForMore)) {
    _count = still;
    return {_count, true};
  }
  return {_count, false};
}

void StillLayers::Forget() {
  _count = 0;
  _told = 0;
}

bool StillLayers::IsWorthKeeping(const DrawingPlan& plan, std::size_t from, std::size_t to, float leastScreens) {
  const float least = leastScreens * plan.size.x * plan.size.y;
  float pixels = 0;
  std::size_t triangle = 0;
  for (const DrawingPlan::Batch& batch : plan.batches) {
    for (std::uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
      if (triangle >= to) return false;
      if (triangle++ < from) continue;
      const Vec2 a = plan.vertices[plan.indices[index]].position;
      const Vec2 one = plan.vertices[plan.indices[index + 1]].position - a;
      const Vec2 other = plan.vertices[plan.indices[index + 2]].position - a;
      pixels += std::abs(one.x * other.y - one.y * other.x) / 2;
      if (pixels >= least) return true;
    }
  }
  return false;
}

}  // namespace tessaly::engine
