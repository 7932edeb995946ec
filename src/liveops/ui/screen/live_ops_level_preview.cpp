/*
 * Drives one bubble that shows a chosen level's picture, places it over the level's cell and fades
 * it in and out. SetData fills _target, and ChangeView moves that into _current, from which
 * picture, parent and position are taken. Showing and hiding go through SetAlpha, which also
 * switches taps and runs the caller's callback. Initialize has to come before ChangeView, since
 * the pictures are fetched through the controller it stores.
 */
#include "liveops/ui/screen/live_ops_level_preview.h"

#include <algorithm>
#include <cmath>

#include "base/fields.h"
#include "core/extensions/delays.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/level_pack_needs.h"
#include "liveops/packs/live_ops_resource_manager.h"

namespace tessaly::liveops {

void LiveOpsLevelPreviewController::Describe(base::Fields& fields) {
  fields.Required("arrow", _arrowRt);
  fields.Required("previewImage", _previewImage);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Required("button", _button);
  fields.Optional("hideDuration", _hideDuration);
  fields.Optional("showDuration", _showDuration);
  fields.Optional("offsetClean", _offsetClean);
  fields.Optional("offsetWithProgress", _offsetWithProgress);
  fields.Optional("sizeAtCellScale", _sizeAtCellScale);
}

void LiveOpsLevelPreviewController::OnCreate() {
  if (_button) _button->Clicked.Subscribe(this, [this] { _onClick.Raise(); });
}

void LiveOpsLevelPreviewController::OnDisable() {
  SetAlpha(false, false, 0, nullptr);
}

void LiveOpsLevelPreviewController::OnDestroy() {
  _alphaTween.Complete();
}

void LiveOpsLevelPreviewController::SetData(const LiveOpsLevel* level, base::Ref<engine::Node> parent,
                                            base::Ref<engine::Node> target, base::Ref<engine::Node> additionalTarget,
                                            float scale, bool isNewLevel) {
  // The constructor takes the cell before the area, so target and parent swap places against this
  // method's own order.
  _target.emplace(level, target, parent, additionalTarget, scale, isNewLevel);
  _isDirty = true;
}

void LiveOpsLevelPreviewController::ChangeView(bool animated, base::Action callback) {
  if (animated) {
    SetAlpha(false, true, 0, base::Guard(this, [this, callback = std::move(callback)]() mutable {
               // The swap has to come first: it clears _isDirty, and ShowAnimation would otherwise
               // return early and drop the callback.
               ChangeViewInternal();
               ShowAnimation(true, std::move(callback), 0);
             }));
    return;
  }
  SetAlpha(false, false, 0, nullptr);
  ChangeViewInternal();
  SetAlpha(true, false, 0, std::move(callback));
}

void LiveOpsLevelPreviewController::ShowAnimation(bool animated, base::Action callback, float delay) {
  if (_isDirty) return;
  SetAlpha(true, animated, delay, std::move(callback));
  UpdatePosition();
}

void LiveOpsLevelPreviewController::HideAnimation(bool animated, base::Action callback) {
  SetAlpha(false, animated, 0, std::move(callback));
}

void LiveOpsLevelPreviewController::Initialize(base::Ref<LiveOpsController> controller) {
  if (_canvasGroup) _alpha = _canvasGroup->Alpha();
  _liveOpsController = std::move(controller);
  _isInitialized = true;
  SetAlpha(false, false, 0, nullptr);
}

void LiveOpsLevelPreviewController::OnScreenShow(engine::Node& screen) {
  GetNode().SetParent(base::Ref<engine::Node>(&screen), engine::Keep::Local);
}

// _current must go together with the pictures: if it stayed, the same level shown again would
// compare equal in ChangeViewInternal and its picture would not be fetched anew.
void LiveOpsLevelPreviewController::OnScreenHide() {
  _target.reset();
  _current.reset();
  UnloadPreviews();
}

// _alpha is the value a fade is heading for, not the one on the canvas group, so this is already
// false while a fade-out still runs.
bool LiveOpsLevelPreviewController::IsShown() const {
  return std::abs(_alpha - 1) < _epsilon;
}

std::int32_t LiveOpsLevelPreviewController::Stage() const {
  return _current && _current->Level ? _current->Level->Stage : -1;
}

const LiveOpsLevel* LiveOpsLevelPreviewController::Level() const {
  return _current ? _current->Level : nullptr;
}

void LiveOpsLevelPreviewController::ChangeViewInternal() {
  // Cleared even when the data turn out unchanged, as ShowAnimation would stay blocked otherwise.
  // Equal data keep their parent and picture.
  _isDirty = false;
  if (!_target || _target == _current) return;
  _current = _target;
  if (_current->AreaRt) GetNode().SetParent(_current->AreaRt, engine::Keep::Local);
  SetPreviewData();
  UpdatePosition();
}

void LiveOpsLevelPreviewController::UpdatePosition() {
  if (!GetNode().IsActiveInHierarchy() || !_current) return;
  // Placed again one and two frames later, for layouts that settle late.
  SetPosition();
  core::DelayFrames(*this, base::Guard(this, &LiveOpsLevelPreviewController::SetPosition), 1);
  core::DelayFrames(*this, base::Guard(this, &LiveOpsLevelPreviewController::SetPosition), 2);
}

void LiveOpsLevelPreviewController::SetPosition() {
  if (!_current || !_current->AdditionalTarget) return;
  engine::Node& bubble = GetNode();
  const engine::Node& anchor = *_current->AdditionalTarget;
  // The bubble grows with the pieces, which the screen sizes for the device: a tablet's card is larger.
  const float grow = _sizeAtCellScale > 0 ? std::max(1.0f, _current->Scale / _sizeAtCellScale) : 1.0f;
  // With _sizeAtCellScale at 2, a cell scale of 3 gives a growth of 1.5, while a scale of 1 is
  // held at 1 and keeps the template's size.
  bubble.SetScale({grow, grow});
  bubble.SetWorldPosition(anchor.WorldPosition());
  const float height = anchor.Size().y;
  const float gap = (_current->IsNewLevel ? _offsetClean : _offsetWithProgress) * grow;
  const float half = bubble.Size().x * grow / 2;
  const float area = _current->AreaRt ? _current->AreaRt->Size().x / 2 : half;
  // The limits are plus and minus half the area's width: in an area 600 wide, a bubble 200 wide at
  // x 250 has its right edge at 350, past 300, so x becomes 200. Without an area the limit is half
  // the bubble itself, which brings x to 0.
  float x = bubble.AnchoredPosition().x;
  if (x - half < -area) {
    x = half - area;
  } else if (half + x > area) {
    x = area - half;
  }
  const float y = bubble.AnchoredPosition().y;
  // An anchor 40 high at scale 1.5 adds 30 to y, and the default gap of a new level adds 4 more at
  // growth 1.
  bubble.SetAnchoredPosition({x, y + height * 0.5f * _current->Scale + gap});
  // The limits above may have shifted the bubble sideways, so the arrow is put back at the
  // anchor's x afterwards, keeping its own y.
  if (_arrowRt) {
    const engine::Vec2 arrow = _arrowRt->WorldPosition();
    _arrowRt->SetWorldPosition({anchor.WorldPosition().x, arrow.y});
  }
}

void LiveOpsLevelPreviewController::SetAlpha(bool show, bool animated, float delay, base::Action callback) {
  _alpha = show ? 1.0f : 0.0f;
  if (_canvasGroup) {
    // Taps are off from the start of either fade and come back only in settle, once the bubble is
    // shown.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
  }
  _alphaTween.Complete();
  const auto settle = [this, show, callback = std::move(callback)] {
    if (_canvasGroup) {
      _canvasGroup->SetAlpha(_alpha);
      _canvasGroup->SetInteractable(show);
      _canvasGroup->SetBlocksRaycasts(show);
    }
    if (callback) callback();
  };
  // Without animation or a canvas group, delay is ignored and the callback runs before this call
  // returns.
  if (!animated || !_canvasGroup) {
    settle();
    return;
  }
  _alphaTween = engine::Tweens::Fade(_canvasGroup, _alpha, show ? _showDuration : _hideDuration)
                    .Delayed(delay)
                    .Unscaled()
                    .OnComplete(this, settle);
}

void LiveOpsInPackPreviewController::SetPreviewData() {
  const LiveOpsLevel* level = Current() ? Current()->Level : nullptr;
  base::Ref<engine::Sprite> sprite;
  if (level && _liveOpsController) {
    // The name that the level pack's statement gives, so that the check of a previewing event's pack asks for it.
    sprite = _liveOpsController->GetSpriteFromLevelsPack(LevelPreviewName(level->LevelId));
  }
  // A level visited again may give the same sprite; listing it once makes UnloadPreviews release
  // it once.
  if (sprite && std::ranges::find(_previewSprites, sprite) == _previewSprites.end()) _previewSprites.push_back(sprite);
  if (_previewImage) _previewImage->SetSprite(sprite);
}

void LiveOpsInPackPreviewController::UnloadPreviews() {
  for (const base::Ref<engine::Sprite>& sprite : _previewSprites) {
    if (LiveOpsResourceManager* packs = _liveOpsController ? _liveOpsController->ResourceManager() : nullptr) {
      packs->UnloadResource(sprite);
    }
    engine::Destroy(sprite);
  }
  _previewSprites.clear();
}

}  // namespace tessaly::liveops
