#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::daily_challenge {

/// Keeps its own height in screen points rather than canvas units: at start it divides the height by the canvas's
/// expand-mode scale, so that the canvas scaling does not stretch it.
class DailyChallengeResolutionDependedObject final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Start() override;

 private:
  base::Ref<engine::Node> _verticalScale;
};

/// Shows its node on tablets and on tall phones only (a parent more than 1.8 times as high as wide), checked at start.
class DailyChallengeObjectStateController final : public engine::Component {
 public:
  static constexpr float kTallPhoneRatio = 1.8f;

  void Describe(base::Fields& fields) override;
  /// The rule, for a parent of that size.
  static bool IsShown(bool isTablet, float parentWidth, float parentHeight);

 protected:
  void Start() override;

 private:
  base::Ref<engine::Node> _parent;
};

}  // namespace tessaly::daily_challenge
