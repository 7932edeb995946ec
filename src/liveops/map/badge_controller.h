#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

/// The medal badge of a level that gives an award. When the level is won, the badge flies up and shrinks away.
///
///     - BadgeController: {badge: badge, animationBadgeUpPositionStart: 10, animationBadgeUpPositionFinish: 40}
class BadgeController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void OnDestroy() override { CloseLogic(); }

  /// Shows `picture`, or nothing without one.
  void Setup(const base::Ref<engine::Sprite>& picture, bool show);
  /// Without animation the change is at once and `callback` is not called; an animated hide calls it after the
  /// fly-up and shrink, an animated show at once.
  void SetState(bool show, bool animated, base::Action callback);
  bool IsShow() const { return _isShow; }
  void CloseLogic();

 private:
  base::Ref<engine::Node> _badgeGO;
  float _animationBadgeUpDuration = 0.3f;
  float _animationBadgeUpPositionStart = 0.3f;
  float _animationBadgeUpPositionFinish = 0.3f;
  engine::Ease _animationBadgeUpEase = engine::Ease::InOutQuad;
  float _animationBadgeScaleDuration = 0.3f;
  engine::Ease _animationBadgeScaleEase = engine::Ease::InOutQuad;
  base::Ref<engine::Image> _badgeImage;
  engine::Tween _sequence;
  bool _isShow = false;
};

}  // namespace tessaly::liveops
