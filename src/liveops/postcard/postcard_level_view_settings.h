#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace tessaly::liveops {

/// The colours of the postcard levels of one difficulty.
struct PostcardLevelViewDifficultySetting {
  std::int32_t Difficulty = 0;
  engine::Color BackgroundColor;
  engine::Color MainColor;
  engine::Color ProgressBackgroundColor;

  void Describe(base::Fields& fields);
};

/// How the levels on a postcard look: their icon scales at rest, the pulse of the selected one and the colours by
/// difficulty. A data asset of the postcard event's resource pack.
class PostcardLevelViewSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;
  /// Throws `base::FormatError` when the selected level's difficulty has no colours, so that a broken pack stops the
  /// build.
  void OnLoaded() override;

  /// The first setting of `difficulty`; one of clear colours when there is none.
  PostcardLevelViewDifficultySetting ColorsOf(std::int32_t difficulty) const;
  bool HasDifficulty(std::int32_t difficulty) const;

  engine::Vec2 IconUnlockedScale{1, 1};
  engine::Vec2 IconInProgressScale{0.7f, 0.7f};
  float SelectedAnimationScale = 0.8f;
  float SelectedAnimationDuration = 0.6f;
  /// The difficulty whose colours a selected level takes.
  std::int32_t SelectedItemDifficult = 0;
  std::vector<PostcardLevelViewDifficultySetting> Difficulties;
};

}  // namespace tessaly::liveops
