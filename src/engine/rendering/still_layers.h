#pragma once

#include <array>
#include <optional>

#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// Chooses the first triangles of a plan that a renderer draws once into a picture of its own and then copies from
/// there, while they stay the same: under an animation that moves only the top layers, such as confetti over a card,
/// the layers beneath are filled once rather than in every frame.
class StillLayers {
 public:
  struct Choice {
    /// How many of the plan's first triangles to copy; none when 0.
    std::size_t count = 0;
    /// Whether the picture of them must be drawn first.
    bool isNew = false;
  };

  /// For a plan that is about to be drawn. `sameLeading` says how many of its first triangles are those of the plan
  /// before it (`ScreenDamage::SameLeadingTriangles`), or nothing when the two could not be compared.
  Choice Next(const DrawingPlan& plan, std::optional<std::size_t> sameLeading);
  /// The picture is lost, or no longer to be trusted.
  void Forget();

 private:
  /// How long triangles must stay the same before they are drawn into the picture, so that an animation that changes
  /// them every frame or two, as a window sliding over the menu does, never pays for a picture it hardly uses.
  static constexpr std::size_t kSteadyFrames = 4;

  /// Whether the triangles from `from` to `to` fill at least that many screens' worth of pixels.
  static bool IsWorthKeeping(const DrawingPlan& plan, std::size_t from, std::size_t to, float leastScreens);

  /// In the picture.
  std::size_t _count = 0;
  /// What `Next` was told in the last frames, the latest last.
  std::array<std::size_t, kSteadyFrames> _sameLeading{};
  /// How many of those it was told since it forgot.
  std::size_t _told = 0;
};

}  // namespace tessaly::engine
