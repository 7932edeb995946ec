#pragma once

#include <cstdint>
#include <functional>

#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/map/map_progress_rules.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class MapNode;

/// One level's button on the map: its number, its look by state (only Current takes taps, and pulses), and the medal
/// badge of a level that gives an award.
///
///     - MapLevel: {button: ., number: number, locked: locked, current: current, done: done, badge: badge}
class MapLevel final : public engine::Component {
 public:
  using ClickCallback = std::function<void(std::int32_t levelIndex, engine::Node& button)>;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override;

  void Setup(MapNode& node, std::int32_t levelIndex, MapLevelState state, base::Ref<engine::Sprite> medal,
             ClickCallback onClick);
  /// Animated changes call `callback` at their end, others at once.
  void SetState(MapLevelState state, bool animated, base::Action callback);
  MapLevelState State() const { return _state; }
  std::int32_t LevelIndex() const { return _levelIndex; }
  const base::Ref<MapNode>& Node() const { return _node; }
  void CloseLogic();

 private:
  void OnClick();
  void Apply();

  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _number;
  base::Ref<engine::Node> _locked;
  base::Ref<engine::Node> _current;
  base::Ref<engine::Node> _done;
  base::Ref<engine::Node> _badge;
  base::Ref<engine::Image> _badgeImage;
  float _pulseScale = 1.08f;
  float _pulseDuration = 0.6f;
  base::Ref<MapNode> _node;
  std::int32_t _levelIndex = 0;
  MapLevelState _state = MapLevelState::Hidden;
  ClickCallback _onClick;
  engine::Tween _animation;
};

}  // namespace tessaly::liveops
