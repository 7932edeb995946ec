#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Graphic;
}

namespace tessaly::liveops {

/// The first page of the postcard tutorial: a hand walks to a piece and taps it, and the piece lights up, over and
/// over while the page is shown.
///
///     - LiveOpsTutorialPostcardStep1: {hand: hand, cell: cell, handPos0: [80, -70], handPos1: [40, -40], ...}
class LiveOpsTutorialPostcardStep1 final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void ShowAnimation();
  void HideAnimation();
  bool IsAnimating() const { return _animation.IsActive(); }

 private:
  void OnEnable() override { ShowAnimation(); }
  void OnDisable() override { HideAnimation(); }
  void OnDestroy() override { HideAnimation(); }

  base::Ref<engine::Graphic> _hand;
  base::Ref<engine::Graphic> _cell;
  engine::Vec2 _handPos0;
  engine::Vec2 _handPos1;
  engine::Vec2 _handPos2;
  engine::Vec2 _handPos3;
  engine::Vec2 _handScale{0.825f, 0.825f};
  float _durationFadeOn = 0.4f;
  float _durationMove = 0.5f;
  float _durationScaleClick = 0.3f;
  float _durationCellFadeOn = 0.1f;
  float _delayCellFadeOn = 0.2f;
  float _durationFadeOff = 0.3f;
  /// Mirrors the hand in right-to-left languages.
  bool _fixHandOnArabic = false;
  engine::Ease _ease = engine::Ease::InOutCubic;
  engine::Tween _animation;
};

}  // namespace tessaly::liveops
