#pragma once

#include "engine/scene/asset.h"

namespace tessaly::awards {

/// What the authors choose for the awards.
class AwardsManagerSettings final : public engine::DataAsset {
 public:
  /// The `ActiveOptions` bits that a new collection starts with.
  int Options = 0;
  /// The window's tabs can be swiped.
  bool EnabledSwipes = false;
  /// A cup without progress shows the start of its bar.
  bool ShowProgressOnZero = true;
  /// Without it, every count of unwatched awards is 0.
  bool ShowNewAwardsBadges = false;

  void Describe(base::Fields& fields) override;
};

}  // namespace tessaly::awards
