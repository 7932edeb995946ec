#include "liveops/map/map_level.h"

#include <string>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "liveops/map/map_elements.h"

namespace tessaly::liveops {

using engine::Tweens::Scale;

void MapLevel::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Optional("number", _number);
  fields.Required("locked", _locked);
  fields.Required("current", _current);
  fields.Required("done", _done);
  fields.Optional("badge", _badge);
  fields.Optional("badgeImage", _badgeImage);
  fields.Optional("pulseScale", _pulseScale);
  fields.Optional("pulseDuration", _pulseDuration);
}

void MapLevel::OnDestroy() {
  _animation.Kill();
}

void MapLevel::Setup(MapNode& node, std::int32_t levelIndex, MapLevelState state, base::Ref<engine::Sprite> medal,
                     ClickCallback onClick) {
  _node = &node;
  _levelIndex = levelIndex;
  _onClick = std::move(onClick);
  if (_number) _number->SetText(std::to_string(levelIndex + 1));
  if (_badge) _badge->SetActive(static_cast<bool>(medal));
  if (_badgeImage && medal) _badgeImage->SetSprite(medal);
  _button->Clicked.UnsubscribeAll(this);
  _button->Clicked.Subscribe(this, &MapLevel::OnClick);
  _state = MapLevelState::Hidden;
  SetState(state, false, nullptr);
}

void MapLevel::Apply() {
  _locked->SetActive(_state == MapLevelState::Locked);
  _current->SetActive(_state == MapLevelState::Current);
  _done->SetActive(_state == MapLevelState::Done);
  GetNode().SetActive(_state != MapLevelState::Hidden);
  _button->SetInteractable(_state == MapLevelState::Current);
}

void MapLevel::SetState(MapLevelState state, bool animated, base::Action callback) {
  _animation.Kill();
  engine::Node& icon = *_current;
  icon.SetScale(1);
  _state = state;
  Apply();
  if (state == MapLevelState::Current) {
    // The pulse says "play me" for as long as the level is current.
    _animation = Scale(icon, _pulseScale, _pulseDuration)
                     .Eased(engine::Ease::InOutSine)
                     .Looped(engine::Tween::kForever, engine::LoopMode::BackAndForth)
                     .Unscaled();
  }
  if (!animated) {
    if (callback) callback();
    return;
  }
  // A short pop of the new look, then the caller goes on.
  engine::Node& shown = state == MapLevelState::Done ? *_done : icon;
  shown.SetScale(0.6f);
  engine::Tween pop = Scale(shown, 1, 0.35f).Eased(engine::Ease::OutBack).Unscaled();
  pop.OnComplete(this, [this, state, callback] {
    if (state == MapLevelState::Current) SetState(state, false, nullptr);
    if (callback) callback();
  });
  if (state != MapLevelState::Current) _animation = pop;
}

void MapLevel::CloseLogic() {
  _animation.Kill();
}

void MapLevel::OnClick() {
  if (_state != MapLevelState::Current || !_onClick) return;
  const ClickCallback callback = _onClick;
  callback(_levelIndex, GetNode());
}

}  // namespace tessaly::liveops
