#pragma once

#include "engine/math/rect.h"
#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// The columns `[first, end)` of a texture's first level.
struct ColumnSpan {
  int first = 0;
  int end = 0;

  bool IsEmpty() const { return end <= first; }
  int Width() const { return IsEmpty() ? 0 : end - first; }
  /// Whether every column of `inner` is one of these; an empty span lies inside any.
  bool Encloses(const ColumnSpan& inner) const { return inner.IsEmpty() || (first <= inner.first && inner.end <= end); }
  ColumnSpan JoinedWith(const ColumnSpan& other) const;
  bool operator==(const ColumnSpan&) const = default;
};

/// The columns of `texture` under the parts of the batch's triangles that lie inside `view`, in the vertices' pixels:
/// each column that a point drawn there falls in. Empty when none of them shows.
ColumnSpan SampledColumns(const DrawingPlan& plan, const DrawingPlan::Batch& batch, const Texture& texture,
                          const Rect& view);

}  // namespace tessaly::engine
