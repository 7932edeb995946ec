#pragma once

#include <optional>
#include <span>

#include "engine/rendering/batch_queue.h"

namespace tessaly::engine {

/// What a picture shows of the world.
struct View {
  /// In pixels.
  Vec2 size;
  Affine worldToPixels;
  Color background;

  /// A view that `rect`, in a space that `toWorld` places, just fills.
  static View Of(const Rect& rect, const Affine& toWorld, Vec2 size, Color background);
};

/// Turns a list of graphics into batches of triangles. It needs no renderer, and keeps its memory between pictures.
class Planner {
 public:
  /// The plan holds until the next call.
  const DrawingPlan& Plan(const DrawList& list, const View& view);

 private:
  /// Where a graphic may draw.
  struct Opening {
    Rect clip;
    /// An index into the plan's masks.
    int mask = kNoMask;
  };

  void AddItem(const DrawItem& item);
  /// Plans the list's mask of that index when it is first needed.
  Opening OpeningOf(int listMask);
  /// Fills `_placed` with the graphic's vertices in pixels.
  const Mesh& Place(Graphic& graphic, const Affine& toWorld);
  /// `grade` is the material's, for a graded shader; masks take none.
  void Queue(const Mesh& mesh, const Opening& opening, const std::optional<ColorGrade>& grade, BatchQueue& queue);
  void QueueRun(std::span<const std::uint32_t> run, Texture* texture, const Opening& opening,
                const std::optional<ColorGrade>& grade, BatchQueue& queue);

  const DrawList* _list = nullptr;
  View _view;
  DrawingPlan _plan;
  BatchQueue _queue;
  BatchQueue _maskQueue;
  std::vector<std::optional<Opening>> _openings;
  Mesh _softened;
  std::vector<Vertex> _placed;
};

}  // namespace tessaly::engine
