/*
 * Turns each plan into a flat list of triangles and compares it with the list kept from the call
 * before. Equal triangles at the head and the tail are set aside, the middle is matched in order,
 * and whatever finds no partner damages the cells around it. The cells are then gathered into at
 * most eight rectangles. The kept list, size and background are replaced at every call, even one
 * that gives no area, so plans must be passed in the order in which they are drawn.
 */
#include "engine/rendering/screen_damage.h"

#include <algorithm>
#include <cmath>

namespace tessaly::engine {
namespace {

/// The screen in square cells, each of which is damaged or not.
class Cells {
 public:
  // Rounds up, so that a partial cell at the far edge counts: a width of 100 gives 4 columns, the
  // last only 4 pixels wide once `Clip` has cut it.
  explicit Cells(Vec2 size)
      : _size(size),
        _columns(std::ceil(size.x / kSide)),
        _rows(std::ceil(size.y / kSide)),
        _isDamaged(_columns * _rows) {}

  /// With a pixel to spare all round, against rounding in the rasterizer.
  template <class Triangle>
  void Add(const Triangle& triangle) {
    Vec2 min{INFINITY, INFINITY};
    Vec2 max{-INFINITY, -INFINITY};
    for (const Vertex& corner : triangle.corners) {
      min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
      max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    // `left` and `bottom` are inclusive, `right` and `top` exclusive. A triangle from x = 40 to 70
    // gives floor(39 / 32) = 1 and floor(71 / 32) + 1 = 3, so columns 1 and 2. Clamping leaves an
    // empty range for a triangle wholly off the screen.
    const int left = std::clamp(static_cast<int>(std::floor((min.x - 1) / kSide)), 0, _columns);
    const int right = std::clamp(static_cast<int>(std::floor((max.x + 1) / kSide)) + 1, 0, _columns);
    const int bottom = std::clamp(static_cast<int>(std::floor((min.y - 1) / kSide)), 0, _rows);
    const int top = std::clamp(static_cast<int>(std::floor((max.y + 1) / kSide)) + 1, 0, _rows);
    for (int row = bottom; row < top; ++row) {
      std::fill_n(_isDamaged.begin() + row * _columns + left, std::max(right - left, 0), true);
    }
  }

  /// Runs of damaged cells in each row, joined with the same run in the rows above, then merged down to a few.
  ScreenDamage::Area Rectangles() const {
    ScreenDamage::Area area;
    // Indices rather than pointers, since `area` may move its rectangles as it grows.
    std::vector<std::size_t> open;  // Those that end in the row below.
    for (int row = 0; row < _rows; ++row) {
      std::vector<std::size_t> nowOpen;
      for (int column = 0; column < _columns;) {
        if (!IsDamaged(column, row)) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < _columns && IsDamaged(column, row)) ++column;
        const Rect run = Clip({start * kSide, row * kSide, (column - start) * kSide, kSide});
        // Only a run with the same left edge and width extends a rectangle: columns 1 and 2
        // damaged in rows 0 and 1 give one of 64 by 64, while a run one cell wider starts another.
        const auto below = std::ranges::find_if(
            open, [&](std::size_t index) { return area[index].x == run.x && area[index].width == run.width; });
        if (below != open.end()) {
          area[*below].height = run.Max().y - area[*below].y;
          nowOpen.push_back(*below);
        } else {
          nowOpen.push_back(area.size());
          area.push_back(run);
        }
      }
      // A rectangle that found no continuation in this row drops out here, so nothing can extend
      // it across the gap.
      open = std::move(nowOpen);
    }
    while (area.size() > kMostRectangles) MergeCheapestPair(area);
    return area;
  }

 private:
  static constexpr float kSide = 32;
  static constexpr std::size_t kMostRectangles = 8;

  static Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
  }

  static float AreaOf(const Rect& rect) { return rect.width * rect.height; }

  /// The two whose union adds the fewest pixels. What it takes in twice is drawn twice, which does no harm.
  static void MergeCheapestPair(ScreenDamage::Area& area) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    float leastCost = INFINITY;
    for (std::size_t a = 0; a < area.size(); ++a) {
      for (std::size_t b = a + 1; b < area.size(); ++b) {
        // For two single cells with one cell between them this is 96 * 32 - 1024 - 1024 = 1024. It
        // is negative where the two overlap by more than the union adds.
        const float cost = AreaOf(Union(area[a], area[b])) - AreaOf(area[a]) - AreaOf(area[b]);
        if (cost < leastCost) std::tie(leastCost, cheapest) = std::pair(cost, std::pair(a, b));
      }
    }
    area[cheapest.first] = Union(area[cheapest.first], area[cheapest.second]);
    // The second index is always the greater, so erasing it leaves the first in place.
    area.erase(area.begin() + cheapest.second);
  }

  bool IsDamaged(int column, int row) const { return _isDamaged[row * _columns + column]; }

  Rect Clip(const Rect& rect) const {
    return Rect::FromCorners(rect.Min(), {std::min(rect.Max().x, _size.x), std::min(rect.Max().y, _size.y)});
  }

  Vec2 _size;
  int _columns;
  int _rows;
  std::vector<bool> _isDamaged;
};

}  // namespace

std::optional<ScreenDamage::Area> ScreenDamage::Compare(const DrawingPlan& plan, const RevisionOf& revisionOf) {
  // Must be worked out before the lines below overwrite what is known of the last plan.
  const bool isComparable = _isKnown && plan.size == _size && plan.background == _background && plan.masks.empty();
  std::vector<Triangle> triangles = plan.masks.empty() ? TrianglesOf(plan, revisionOf) : std::vector<Triangle>{};
  const std::vector<Triangle> before = std::exchange(_triangles, std::move(triangles));
  // A plan with masks leaves an empty list behind, so the plan after it cannot be compared either.
  _isKnown = plan.masks.empty();
  _size = plan.size;
  _background = plan.background;
  _sameLeading = 0;
  if (!isComparable) return std::nullopt;

  // A pixel that only kept triangles cover, drawn in the same order, comes out the same. Those added, taken away or
  // changed damage where they were and where they are.
  const std::vector<Triangle>& after = _triangles;
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t first = 0;
  while (first < shorter && before[first] == after[first]) ++first;
  _sameLeading = first;
  // Stops short of the leading run, so that no triangle is counted in both: for A A against A A A
  // the head takes two, the tail none, and one A is left as added.
  std::size_t last = 0;
  while (last < shorter - first && before[before.size() - 1 - last] == after[after.size() - 1 - last]) ++last;
  const std::span<const Triangle> changedBefore(before.begin() + first, before.end() - last);
  const std::span<const Triangle> changedAfter(after.begin() + first, after.end() - last);

  // All start as not kept; `Match` sets those that found a partner.
  std::vector<bool> isKeptBefore(changedBefore.size());
  std::vector<bool> isKeptAfter(changedAfter.size());
  Match(changedBefore, changedAfter, isKeptBefore, isKeptAfter);
  Cells cells(plan.size);
  for (std::size_t index = 0; index < changedBefore.size(); ++index) {
    if (!isKeptBefore[index]) cells.Add(changedBefore[index]);
  }
  for (std::size_t index = 0; index < changedAfter.size(); ++index) {
    if (!isKeptAfter[index]) cells.Add(changedAfter[index]);
  }
  return cells.Rectangles();
}

void ScreenDamage::Match(std::span<const Triangle> before, std::span<const Triangle> after,
                         std::vector<bool>& isKeptBefore, std::vector<bool>& isKeptAfter) {
  // Greedily, in one pass: where the two part, the nearer of the next two equal triangles within reach joins them
  // again. Any pairing that keeps the order is sound; a closer one only finds less damage.
  static constexpr std::size_t kReach = 48;
  // Gives the length searched when there is no match, which is what the test for "neither found"
  // compares with.
  const auto find = [](const Triangle& wanted, std::span<const Triangle> among) {
    const std::size_t end = std::min(among.size(), kReach);
    return static_cast<std::size_t>(std::find(among.begin(), among.begin() + end, wanted) - among.begin());
  };
  std::size_t x = 0;
  std::size_t y = 0;
  while (x < before.size() && y < after.size()) {
    if (before[x] == after[y]) {
      isKeptBefore[x++] = isKeptAfter[y++] = true;
      continue;
    }
    // How many triangles to skip in `after` until `before[x]` turns up, and below the reverse. For
    // A B against X A B, `added` is 1 and `removed` is 2, so X is passed over as new and A meets
    // A. Both are at least 1, since the two heads differ, so the loop always advances.
    const std::size_t added = find(before[x], after.subspan(y));
    const std::size_t removed = find(after[y], before.subspan(x));
    if (added == std::min(after.size() - y, kReach) && removed == std::min(before.size() - x, kReach)) {
      // Neither turns up within reach, so both stay marked as changed.
      ++x;
      ++y;
    } else if (added <= removed) {
      y += added;
    } else {
      x += removed;
    }
  }
}

std::vector<ScreenDamage::Triangle> ScreenDamage::TrianglesOf(const DrawingPlan& plan, const RevisionOf& revisionOf) {
  std::vector<Triangle> triangles;
  triangles.reserve(plan.indices.size() / 3);
  for (const DrawingPlan::Batch& batch : plan.batches) {
    // Part of each triangle's equality, so new pixels in the same texture count as damage. Asked
    // once for each batch; a missing texture counts as 0.
    const std::uint64_t revisions[2] = {batch.texture ? revisionOf(*batch.texture) : 0,
                                        batch.secondTexture ? revisionOf(*batch.secondTexture) : 0};
    for (std::uint32_t index = batch.firstIndex; index + 3 <= batch.firstIndex + batch.indexCount; index += 3) {
      // The batch itself is not recorded, so the same triangles split into batches differently
      // still compare equal.
      Triangle& triangle = triangles.emplace_back(
          Triangle{batch.texture, batch.secondTexture, {revisions[0], revisions[1]}, {}, {}, batch.grade});
      for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t vertex = plan.indices[index + corner];
        // Copies the vertex rather than its index, as the numbering may shift between plans while
        // the picture stays the same.
        triangle.corners[corner] = plan.vertices[vertex];
        triangle.takesSecondTexture[corner] = plan.takesSecondTexture[vertex];
      }
    }
  }
  return triangles;
}

}  // namespace tessaly::engine
