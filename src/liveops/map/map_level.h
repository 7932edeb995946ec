#pragma once

#include <cstdint>
#include <functional>

#include "base/guard.h"
#include "engine/input/pointer_handlers.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "liveops/map/map_progress_rules.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class BadgeController;
class MapNode;

/// One level's button on the map. Each state has its own picture, size and colour: a small grey stone when locked, a
/// big pulsing disc with the level's number when current, a ring with a check inside when done. Only a current level
/// takes taps. A level that gives an award wears its medal until it is won.
///
///     - MapLevel: {button: ., badge: ., contentImage: states/content, statesParent: states, textTemplate:
///                  map_level_number, textParent: states/text, innerImageHolder: states/inner, lockedSprite: ...}
class MapLevel final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  using ClickCallback = std::function<void(std::int32_t levelIndex, engine::Node& buttonRectangle)>;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override { CloseLogic(); }

  void Setup(MapNode& parent, std::int32_t index, MapLevelStateType state, const base::Ref<engine::Sprite>& badge,
             ClickCallback onClick);
  /// Calls `callback` when the change is over: at once, or for a won level with a medal after the medal has flown
  /// off (not at all when that is not animated).
  void SetState(MapLevelStateType state, bool animated, base::Action callback);
  MapLevelStateType State() const { return _state; }
  std::int32_t Index() const { return _index; }
  /// The part that pulses; a started level's progress ring goes in it.
  engine::Node& GetProgressBarParent() const { return *_statesParent; }
  const base::Ref<MapNode>& Parent() const { return _parent; }
  const base::Ref<BadgeController>& Badge() const { return _badge; }
  bool IsPulsing() const { return _selectedAnimation.IsActive(); }
  void CloseLogic();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void StopPulse();
  void ShowLocked();
  void ShowCurrent();
  void ShowDone();
  void SetContent(bool stretched, engine::Vec2 size, const base::Ref<engine::Sprite>& sprite, engine::Color color);
  void OnClick();

  base::Ref<BadgeController> _badge;
  base::Ref<engine::Button> _button;
  base::Ref<engine::Image> _contentImage;
  base::Ref<engine::Node> _statesParent;
  base::Ref<engine::Label> _textTemplate;
  base::Ref<engine::Node> _textParent;
  base::Ref<engine::Node> _innerImageHolder;
  base::Ref<engine::Sprite> _lockedSprite;
  engine::Vec2 _lockedSize{0, 0};
  engine::Color _lockedColor = engine::Color::White();
  base::Ref<engine::Sprite> _doneSpriteOut;
  engine::Vec2 _doneSizeOut{0, 0};
  engine::Color _doneColorOut = engine::Color::White();
  base::Ref<engine::Sprite> _doneSpriteInner;
  engine::Vec2 _doneSizeInner{0, 0};
  engine::Color _doneColorInner = engine::Color::White();
  base::Ref<engine::Sprite> _currentSprite;
  engine::Vec2 _currentSize{0, 0};
  engine::Color _currentColor = engine::Color::White();
  float _animationScaleValue = 1.1666666f;
  float _animationScaleDuration = 0.3f;
  engine::Ease _animationScaleEase = engine::Ease::InOutQuad;

  base::Ref<engine::Image> _innerImage;
  base::Ref<engine::Label> _textInstance;
  std::int32_t _index = 0;
  MapLevelStateType _state = MapLevelStateType::Hidden;
  ClickCallback _onClickCallback;
  engine::Tween _selectedAnimation;
  bool _hasBadge = false;
  base::Ref<MapNode> _parent;
};

}  // namespace tessaly::liveops
