#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// Finds the parts of the screen that one plan draws differently from the plan before it, so that a renderer which
/// keeps its last picture need only draw those again.
class ScreenDamage {
 public:
  /// Whole pixels, and a few rectangles at most.
  using Area = std::vector<Rect>;

  /// Tells when a texture's pixels last changed, in a count that never repeats.
  using RevisionOf = std::function<std::uint64_t(Texture&)>;

  /// The pixels of `plan` that can differ from the last plan given here: empty when none can, and nothing when the two
  /// cannot be compared, so that everything must be drawn. Plans with masks are never compared.
  std::optional<Area> Compare(const DrawingPlan& plan, const RevisionOf& revisionOf);
  /// Makes the next comparison answer "everything", as after the picture was lost or a texture changed.
  void Forget() { _isKnown = false; }
  /// After a comparison that gave an area: how many of the plan's first triangles are those of the plan before it, in
  /// the same order, with the same pixels in their textures.
  std::size_t SameLeadingTriangles() const { return _sameLeading; }

 private:
  /// One triangle with all that decides its pixels, other than the textures' contents.
  struct Triangle {
    const Texture* texture;
    const Texture* secondTexture;
    std::uint64_t revisions[2];
    Vertex corners[3];
    std::uint8_t takesSecondTexture[3];
    std::optional<ColorGrade> grade;

    bool operator==(const Triangle&) const = default;
  };

  static std::vector<Triangle> TrianglesOf(const DrawingPlan& plan, const RevisionOf& revisionOf);
  /// Marks triangles that both have, in the same order.
  static void Match(std::span<const Triangle> before, std::span<const Triangle> after, std::vector<bool>& isKeptBefore,
                    std::vector<bool>& isKeptAfter);

  bool _isKnown = false;
  std::size_t _sameLeading = 0;
  Vec2 _size;
  Color _background;
  std::vector<Triangle> _triangles;
};

}  // namespace tessaly::engine
