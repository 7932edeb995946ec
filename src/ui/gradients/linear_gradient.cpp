/*
 * Colours a mesh by a gradient at an angle while keeping its outline. ModifyMesh measures a place
 * by the offset b of the line y = kx + b through it, finds the lowest and highest offset, cuts the
 * triangles along the line of each gradient point and then colours the vertices by their offsets.
 * The cuts must come first: colours blend linearly across a triangle, so one that spans a gradient
 * point would miss that point's colour.
 */
#include "ui/gradients/linear_gradient.h"

#include <algorithm>

#include "engine/drawing/polygon.h"
#include "engine/math/scalar.h"

namespace tessaly::ui {
namespace {

constexpr float kEpsilon = 0.001f;
constexpr float kNudgeDegrees = 0.2f;

/// The slope of the lines of equal colour. An angle close to upright is nudged away, which keeps the slope finite.
float CalculateK(float degrees) {
  const float rest = std::abs(std::fmod(degrees, 90.0f));
  if (std::abs(std::fmod(degrees, 180.0f)) > kNudgeDegrees) {
    const float nudge = std::copysign(kNudgeDegrees, degrees);
    // 90 becomes 90.2 and 89.9 becomes 89.7, so an angle near upright moves away on its own side.
    if (rest < kNudgeDegrees) degrees += nudge;
    if (90 - rest < kNudgeDegrees) degrees -= nudge;
  }
  return std::tan(degrees * engine::kRadiansPerDegree);
}

/// The b of the line y = kx + b through a point.
float GetLineOffset(engine::Vec2 point, float k) {
  return point.y - k * point.x;
}

/// Afterwards each triangle lies on one side of y = kx + b.
void IntersectLine(engine::Mesh& mesh, float k, float b) {
  const engine::Vec2 normal = engine::Vec2{-k, 1} / std::hypot(k, 1.0f);
  // The point is the foot of the perpendicular from the origin: for k = 1 and b = 2 it is (-1, 1).
  const engine::HalfPlane above{normal * (b * normal.y), normal};
  const engine::HalfPlane below{above.point, -normal};

  const std::vector<std::uint32_t> uncut = std::exchange(mesh.indices, {});
  auto run = mesh.runs.begin();
  for (std::size_t i = 0; i + 2 < uncut.size(); i += 3) {
    // Run starts shift as cut triangles grow: if the first triangle turns into nine indices, a run
    // that began at 3 now begins at 9.
    for (; run != mesh.runs.end() && run->firstIndex <= i; ++run) run->firstIndex = mesh.indices.size();

    // Copies, since AppendTo is given `mesh.vertices` to add to, and growth may move its storage.
    const std::array corners{mesh.vertices[uncut[i]], mesh.vertices[uncut[i + 1]], mesh.vertices[uncut[i + 2]]};
    const auto reaches = [&](const engine::HalfPlane& side) {
      return std::ranges::any_of(corners, [&](const auto& corner) { return side.DepthOf(corner.position) > kEpsilon; });
    };
    // A triangle that only touches the line, within kEpsilon, is kept whole.
    if (!reaches(above) || !reaches(below)) {
      mesh.indices.insert(mesh.indices.end(), uncut.begin() + i, uncut.begin() + i + 3);
      continue;
    }
    for (const engine::HalfPlane& side : {above, below}) {
      engine::Polygon part(corners[0], corners[1], corners[2]);
      part.CutTo(side);
      part.AppendTo(mesh.vertices, mesh.indices);
    }
  }
  mesh.runs.erase(run, mesh.runs.end());
}

engine::Color ColorAt(const GradientPoints& points, float position) {
  const auto next = std::ranges::find_if(points, [&](const auto& point) { return point.Position >= position; });
  if (next == points.begin()) return points.front().Color;
  if (next == points.end()) return points.back().Color;
  const ZorGradientPoint& previous = *(next - 1);
  // `previous` lies strictly before `position`, so the width is never zero. Between points at 0.2
  // and 0.6, position 0.3 is a quarter of the way.
  return engine::Lerp(previous.Color, next->Color, engine::InverseLerp(previous.Position, next->Position, position));
}

}  // namespace

void ZorLinearGradientBase::ModifyMesh(engine::Mesh& mesh) {
  const IZorLinearGradientData* data = GetGradientData();
  if (!data || mesh.vertices.empty()) return;
  const GradientPoints points = data->Points();
  if (points.size() < 2) return;

  const float k = CalculateK(data->Angle());
  const auto offsetOf = [k](const engine::Vertex& vertex) { return GetLineOffset(vertex.position, k); };
  // Measured before the cuts, so that all lines share one scale: with k = 0 and offsets from 0 to
  // 100, a point at 0.25 cuts at y = 25.
  const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, offsetOf);
  const float start = offsetOf(lowest);
  const float end = offsetOf(highest);

  for (const auto& point : points) IntersectLine(mesh, k, engine::LerpUnclamped(start, end, point.Position));
  for (engine::Vertex& vertex : mesh.vertices) {
    vertex.color = engine::Color32::From(ColorAt(points, engine::InverseLerp(start, end, offsetOf(vertex))));
  }
}

void ZorLinearGradientSoBased::SetDataScriptable(const base::Ref<ZorLinearGradientDataSo>& asset) {
  _dataScriptable = asset;
  SetDirty();
}

const IZorLinearGradientData* ZorLinearGradientSoBased::GetGradientData() const {
  // Points into the asset, so the result is valid only while the asset lives.
  return _dataScriptable ? &_dataScriptable->Data : nullptr;
}

void ZorThemedLinearGradientSoBased::Describe(base::Fields& fields) {
  ThemedEffect::Describe(fields);
  fields.Optional("scriptable", _scriptable);
}

}  // namespace tessaly::ui
