/*
 * Runs one level button as a small state machine. Changes of state go through SetState, which
 * stops the pulse, swaps the picture, sets whether the button takes taps, and starts the pulse
 * again for a current level. Pointer events pause and restart that pulse, and a click reaches the
 * owner's callback only while the level is current. Setup has to come first, because it supplies
 * the index and callback that the later steps use.
 */
#include "liveops/map/map_level.h"

#include <string>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "liveops/map/badge_controller.h"
#include "liveops/map/map_elements.h"

namespace tessaly::liveops {

void MapLevel::Describe(base::Fields& fields) {
  fields.Optional("badge", _badge);
  fields.Required("button", _button);
  fields.Required("contentImage", _contentImage);
  fields.Required("statesParent", _statesParent);
  fields.Required("textTemplate", _textTemplate);
  fields.Required("textParent", _textParent);
  fields.Required("innerImageHolder", _innerImageHolder);
  fields.Optional("lockedSprite", _lockedSprite);
  fields.Optional("lockedSize", _lockedSize);
  fields.Optional("lockedColor", _lockedColor);
  fields.Optional("doneSpriteOut", _doneSpriteOut);
  fields.Optional("doneSizeOut", _doneSizeOut);
  fields.Optional("doneColorOut", _doneColorOut);
  fields.Optional("doneSpriteInner", _doneSpriteInner);
  fields.Optional("doneSizeInner", _doneSizeInner);
  fields.Optional("doneColorInner", _doneColorInner);
  fields.Optional("currentSprite", _currentSprite);
  fields.Optional("currentSize", _currentSize);
  fields.Optional("currentColor", _currentColor);
  fields.Optional("animationScaleValue", _animationScaleValue);
  fields.Optional("animationScaleDuration", _animationScaleDuration);
  fields.Optional("animationScaleEase", _animationScaleEase);
}

void MapLevel::Setup(MapNode& parent, std::int32_t index, MapLevelStateType state,
                     const base::Ref<engine::Sprite>& badge, ClickCallback onClick) {
  _index = index;
  _onClickCallback = std::move(onClick);
  _parent = &parent;
  // The index must be stored by now, because a Current state writes it into the label. On a first
  // Setup `_hasBadge` is still false here, so a Done state does not start the badge's own change.
  SetState(state, false, nullptr);
  _hasBadge = static_cast<bool>(badge);
  if (_badge) _badge->Setup(badge, true);
  // Setup may run again on the same level; without this a single tap would call OnClick twice.
  _button->Clicked.UnsubscribeAll(this);
  _button->Clicked.Subscribe(this, &MapLevel::OnClick);
}

void MapLevel::StopPulse() {
  _selectedAnimation.Complete();
  _selectedAnimation = {};
}

void MapLevel::SetState(MapLevelStateType state, bool animated, base::Action callback) {
  StopPulse();
  // `_state` still holds the state being left, so this must come before the assignment. It undoes
  // whatever scale the pulse stopped at, also when Current is set again, so the new pulse starts
  // from 1.
  if (_state == MapLevelStateType::Current) _statesParent->SetScale(1);
  _state = state;
  switch (state) {
    case MapLevelStateType::Hidden:
      GetNode().SetActive(false);
      _button->SetInteractable(false);
      break;
    case MapLevelStateType::Locked:
      GetNode().SetActive(true);
      ShowLocked();
      _button->SetInteractable(false);
      break;
    case MapLevelStateType::Current:
      GetNode().SetActive(true);
      ShowCurrent();
      _button->SetInteractable(true);
      // The pulse says "play me" for as long as the level is current.
      _selectedAnimation = engine::Tweens::Scale(*_statesParent, _animationScaleValue, _animationScaleDuration)
                               .Eased(_animationScaleEase)
                               .Looped(engine::Tween::kForever, engine::LoopMode::BackAndForth)
                               .Unscaled();
      break;
    case MapLevelStateType::Done:
      GetNode().SetActive(true);
      ShowDone();
      _button->SetInteractable(false);
      // The callback is handed over to the badge here, and the early return keeps it from also
      // being called below.
      if (_hasBadge && _badge) return _badge->SetState(false, animated, std::move(callback));
      break;
    default:
      // An unknown state is stored but changes no visuals, and its callback is not called.
      return;
  }
  if (callback) callback();
}

void MapLevel::SetContent(bool stretched, engine::Vec2 size, const base::Ref<engine::Sprite>& sprite,
                          engine::Color color) {
  engine::Node& content = _contentImage->GetNode();
  // The anchors decide how `size` is read: stretched, it is added to the parent's size, so {0, 0}
  // fills the parent; centred, it is the picture's own size.
  if (stretched) {
    content.SetAnchors({0, 0}, {1, 1});
  } else {
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  content.SetAnchoredPosition({0, 0});
  content.SetSizeDelta(size);
  _contentImage->SetSprite(sprite);
  _contentImage->SetColor(color);
}

void MapLevel::ShowLocked() {
  if (_textInstance) _textInstance->GetNode().SetActive(false);
  _innerImageHolder->SetActive(false);
  SetContent(false, _lockedSize, _lockedSprite, _lockedColor);
}

void MapLevel::ShowCurrent() {
  // The label is made the first time the level becomes current, then hidden and shown again, so
  // later changes do not pile up copies.
  if (!_textInstance) {
    _textInstance = &engine::Instantiate(*_textTemplate, _textParent);
  }
  _textInstance->GetNode().SetActive(true);
  // Indexes start at 0 and the numbers shown at 1: index 4 reads "5".
  _textInstance->SetText(std::to_string(_index + 1));
  _innerImageHolder->SetActive(false);
  SetContent(true, _currentSize, _currentSprite, _currentColor);
}

void MapLevel::ShowDone() {
  if (_textInstance) _textInstance->GetNode().SetActive(false);
  if (!_innerImage) {
    _innerImage = &_innerImageHolder->AddComponent<engine::Image>();
    _innerImage->SetRaycastTarget(false);
  }
  engine::Node& holder = *_innerImageHolder;
  holder.SetActive(true);
  holder.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  holder.SetAnchoredPosition({0, 0});
  holder.SetSizeDelta(_doneSizeInner);
  _innerImage->SetSprite(_doneSpriteInner);
  _innerImage->SetColor(_doneColorInner);
  SetContent(true, _doneSizeOut, _doneSpriteOut, _doneColorOut);
}

void MapLevel::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (!_button->Interactable()) return;
  StopPulse();
  // The disc rests at its normal size while it is held down.
  if (_state == MapLevelStateType::Current) _statesParent->SetScale(1);
}

void MapLevel::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (!_button->Interactable()) return;
  // The pulse starts again from rest.
  SetState(_state, false, nullptr);
}

void MapLevel::OnClick() {
  if (_state != MapLevelStateType::Current || !_onClickCallback) return;
  // The call runs on a copy, because the callback may set up or destroy this level, which would
  // replace or free the stored function while it is still running.
  const ClickCallback callback = _onClickCallback;
  callback(_index, _button->GetNode());
}

void MapLevel::CloseLogic() {
  // The pulse is dropped without being completed, as the node it scales may be going away.
  _selectedAnimation.Kill();
  if (_badge) _badge->CloseLogic();
}

}  // namespace tessaly::liveops
