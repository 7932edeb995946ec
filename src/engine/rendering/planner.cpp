/*
 * Turns a draw list into one plan of clipped, premultiplied triangles in pixels. Each item gets
 * its opening, has its vertices placed and coloured in `_placed`, and is queued run by run;
 * flushing the queue then gives the plan its batches, from which hidden triangles are dropped.
 * Masks are planned on the way, when an item first needs one, through a queue of their own.
 * Vertices of items and masks go into the same plan, while `_placed` and `_softened` hold one
 * graphic at a time, so the order of calls matters.
 */
#include "engine/rendering/planner.h"

#include <algorithm>

#include "engine/canvas/bounds.h"
#include "engine/drawing/image.h"
#include "engine/drawing/material.h"
#include "engine/drawing/polygon.h"
#include "engine/drawing/texture.h"
#include "engine/rendering/hidden_triangles.h"
#include "engine/rendering/soft_edges.h"
#include "engine/scene/log.h"

namespace tessaly::engine {
namespace {

// Half a step of an 8-bit channel: a fainter alpha is nearer to 0 than to 1/255.
constexpr float kFaintestAlpha = 0.5f / 255;

bool IsEmpty(const Rect& rect) {
  // Negated as a whole, so that a size that is not a number counts as empty too.
  return !(rect.width > 0 && rect.height > 0);
}

bool IsSlanted(const Affine& transform) {
  constexpr float kSlightest = 1e-4f;
  // Compared with the squared length, so scale does not matter. Quarter turns give 0 and are not
  // slanted; a turn of one degree gives about 0.017, well above the limit.
  const auto slants = [](Vec2 axis) { return std::abs(axis.x * axis.y) > kSlightest * Dot(axis, axis); };
  return slants(transform.xAxis) || slants(transform.yAxis);
}

Rect BoundsOf(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return {};
  Vec2 min = vertices[indices.front()].position;
  Vec2 max = min;
  for (const std::uint32_t index : indices) {
    const Vec2 point = vertices[index].position;
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::FromCorners(min, max);
}

Rect ToWholePixels(const Rect& rect) {
  return Rect::FromCorners({std::floor(rect.x), std::floor(rect.y)},
                           {std::ceil(rect.Max().x), std::ceil(rect.Max().y)});
}

void Premultiply(std::vector<Vertex>& vertices, Color tint, bool isAdditive) {
  // Neighbours nearly always share their colour.
  Color32 source;
  Color32 result;
  for (Vertex& vertex : vertices) {
    if (vertex.color != source) {
      source = vertex.color;
      const Color color = source.ToColor() * tint;
      // White at half alpha becomes half in all four channels. An additive shader keeps that
      // colour but gets alpha 0, so that premultiplied blending takes nothing from what lies
      // beneath.
      result = Color32::From((color * color.a).WithAlpha(isAdditive ? 0 : color.a));
    }
    vertex.color = result;
  }
}

}  // namespace

View View::Of(const Rect& rect, const Affine& toWorld, Vec2 size, Color background) {
  const Vec2 scale = size / rect.Size();
  // Goes back from the world into the rectangle's space, then scales and moves its minimum to 0.
  // For a rectangle 200 by 100 from (-100, -50) shown in 400 by 200 pixels, the scale is 2 and the
  // offset (200, 100).
  return {size, Affine{{scale.x, 0}, {0, scale.y}, -rect.Min() * scale} * toWorld.Inverse(), background};
}

const DrawingPlan& Planner::Plan(const DrawList& list, const View& view) {
  _list = &list;
  _view = view;
  // Openings are in this view's pixels and name masks of this plan, so none outlives the call.
  _openings.assign(list.masks.size(), std::nullopt);
  _plan.size = view.size;
  _plan.background = view.background;
  _plan.vertices.clear();
  _plan.takesSecondTexture.clear();
  _plan.indices.clear();
  _plan.masks.clear();
  _plan.batches.clear();

  for (const DrawItem& item : list.items) RunLogged([&] { AddItem(item); });
  // Items' batches reach the plan only here, so hidden triangles can be looked for only
  // afterwards.
  _queue.Flush(_plan, _plan.batches);
  DropHiddenTriangles(_plan);
  return _plan;
}

void Planner::AddItem(const DrawItem& item) {
  const Material* material = item.graphic->GetMaterial().Get();
  Color tint = item.graphic->Tint() * (material ? material->GetColor() : Color::White());
  tint.a *= item.alpha;
  if (tint.a < kFaintestAlpha) return;

  // This must come before `Place`: planning a mask places the mask's own graphic, which overwrites
  // `_placed` and perhaps the softened mesh.
  Opening opening = OpeningOf(item.mask);
  if (item.clip) opening.clip = Intersection(opening.clip, BoundsOf(*item.clip, _view.worldToPixels));
  if (IsEmpty(opening.clip)) return;

  const Mesh& mesh = Place(*item.graphic, item.toWorld);
  Premultiply(_placed, tint, material && material->GetShader().isAdditive);
  // Compares the whole colour, not just alpha, which is 0 for additive vertices that still show.
  const bool isVisible = std::ranges::any_of(_placed, [](const Vertex& vertex) { return vertex.color != Color32{}; });
  if (!isVisible) return;
  std::optional<ColorGrade> grade;
  if (material && material->GetShader().isGraded) grade = ColorGrade::Of(*material);
  Queue(mesh, opening, grade, _queue);
}

Planner::Opening Planner::OpeningOf(int listMask) {
  if (listMask == kNoMask) return {Rect::FromCorners({}, _view.size)};
  if (_openings[listMask]) return *_openings[listMask];

  const DrawMask& source = _list->masks[listMask];
  // The parent comes first, as it too uses `_placed`, and so that its mask has the lower index: a
  // mask's batches may name only earlier masks. An empty opening is remembered as well, but makes
  // no mask.
  const Opening outer = OpeningOf(source.parent);
  const Mesh& mesh = Place(*source.graphic, source.toWorld);
  Opening opening{Intersection(outer.clip, BoundsOf(_placed, mesh.indices))};
  if (!IsEmpty(opening.clip)) {
    // The graphic's tint and vertex colours do not count in a mask.
    for (Vertex& vertex : _placed) vertex.color = {255, 255, 255, 255};
    Queue(mesh, outer, std::nullopt, _maskQueue);
    opening.mask = static_cast<int>(_plan.masks.size());
    _plan.masks.push_back({ToWholePixels(opening.clip)});
    _maskQueue.Flush(_plan, _plan.masks.back().batches);
  }
  return _openings[listMask].emplace(opening);
}

const Mesh& Planner::Place(Graphic& graphic, const Affine& toWorld) {
  const Affine toPixels = _view.worldToPixels * toWorld;
  const Vec2 density{toPixels.xAxis.Length(), toPixels.yAxis.Length()};
  const Mesh* mesh = &graphic.GetMesh(std::max(density.x, density.y));
  if (IsSlanted(toPixels) && dynamic_cast<const Image*>(&graphic)) {
    // Softened in a copy, which leaves the graphic's own mesh as it was. The widths are one pixel
    // in the graphic's units: a density of (2, 4) gives (0.5, 0.25).
    _softened = *mesh;
    SoftenEdges(_softened, Vec2{1, 1} / density);
    mesh = &_softened;
  }
  _placed = mesh->vertices;
  for (Vertex& vertex : _placed) vertex.position = toPixels.Point(vertex.position);
  return *mesh;
}

void Planner::Queue(const Mesh& mesh, const Opening& opening, const std::optional<ColorGrade>& grade,
                    BatchQueue& queue) {
  for (std::size_t index = 0; index < mesh.runs.size(); ++index) {
    const Mesh::Run& run = mesh.runs[index];
    // A texture that is gone differs from one never set. Such a run is skipped, since it would
    // otherwise be drawn as a plain untextured shape.
    const bool hasLostTexture = !run.texture && run.texture != base::Ref<Texture>();
    if (hasLostTexture) continue;
    // A run stores only its start: starts 0 and 6 with 9 indices give [0, 6) and [6, 9).
    const std::size_t end = index + 1 < mesh.runs.size() ? mesh.runs[index + 1].firstIndex : mesh.indices.size();
    QueueRun(std::span(mesh.indices).subspan(run.firstIndex, end - run.firstIndex), run.texture.Get(), opening, grade,
             queue);
  }
}

void Planner::QueueRun(std::span<const std::uint32_t> run, Texture* texture, const Opening& opening,
                       const std::optional<ColorGrade>& grade, BatchQueue& queue) {
  const Rect bounds = BoundsOf(_placed, run);
  if (IsEmpty(bounds) || !bounds.Overlaps(opening.clip)) return;
  std::vector<std::uint32_t>& indices =
      queue.IndicesFor(texture, opening.mask, grade, Intersection(bounds, opening.clip));

  if (opening.clip.Encloses(bounds)) {
    // Copies the span of vertices that the run uses and moves its indices along. With 100 vertices
    // planned and a run using 4 to 7, the shift is 96, so 4 becomes 100. A shift below zero wraps
    // around, and the unsigned addition wraps it back.
    const auto [first, last] = std::ranges::minmax(run);
    const auto shift = static_cast<std::uint32_t>(_plan.vertices.size()) - first;
    _plan.vertices.insert(_plan.vertices.end(), _placed.begin() + first, _placed.begin() + last + 1);
    for (const std::uint32_t index : run) indices.push_back(index + shift);
    return;
  }

  // Only a run that reaches past the clip is cut, triangle by triangle; those whose bounds miss
  // the clip are passed over before the costlier cutting.
  const auto sides = SidesOf(opening.clip);
  for (; run.size() >= 3; run = run.subspan(3)) {
    if (!BoundsOf(_placed, run.first(3)).Overlaps(opening.clip)) continue;
    Polygon polygon(_placed[run[0]], _placed[run[1]], _placed[run[2]]);
    for (const HalfPlane& side : sides) polygon.CutTo(side);
    polygon.AppendTo(_plan.vertices, indices);
  }
}

}  // namespace tessaly::engine
