#pragma once

#include "engine/scene/component.h"

namespace tessaly::prompts {

/// The dimmed background of the offer popup, in four parts that can leave a target uncovered.
class RewardedMask final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Without a target, everything is dimmed.
  void UpdateBackground(bool isMaskEnabled, const base::Ref<engine::Node>& target);

 private:
  void Surround(const engine::Node& target);

  base::Ref<engine::Node> _topPart;
  base::Ref<engine::Node> _bottomPart;
  /// Rounds the corners of the opening. The two side parts hang on its edges.
  base::Ref<engine::Node> _maskImagePart;
  base::Ref<engine::Node> _maskLeftPart;
  base::Ref<engine::Node> _maskRightPart;
  base::Ref<engine::Node> _fullRect;
};

}  // namespace tessaly::prompts
