#include "liveops/map/map_stage_bridge.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace tessaly::liveops {

void MapStageBridge::Describe(base::Fields& fields) {
  MapElementWithBackground::Describe(fields);
  fields.Required("locker", _locker);
  fields.Optional("lockerText", _lockerText);
  fields.Optional("cloudsLeft", _cloudsLeft);
  fields.Optional("cloudsRight", _cloudsRight);
  fields.Optional("lockedPos", _lockedPos);
  fields.Optional("unlockedPosPhone", _unlockedPosPhone);
  fields.Optional("unlockedPosTablet", _unlockedPosTablet);
  fields.Optional("percentScreenTop", _percentScreenTop);
  fields.Optional("percentScreenBottom", _percentScreenBottom);
}

void MapStageBridge::OnDestroy() {
  CloseLogic();
}

void MapStageBridge::Setup(std::int32_t id, const std::string& lockerText, bool unlocked, bool tablet, bool landscape) {
  _id = id;
  _isTablet = tablet;
  _isLandscape = landscape;
  if (_lockerText) _lockerText->SetText(lockerText);
  SetState(unlocked, false, nullptr);
  MoveClouds(_lockedPos, 0);
  _viewState = CloudsViewState::Locked;
}

void MapStageBridge::SetState(bool unlocked, bool animated, StateObserver observer) {
  if (!animated) {
    _lockAnimation.Kill();
    _isUnlocked = unlocked;
    _locker->SetActive(!unlocked);
    _locker->SetScale(1);
    return;
  }
  if (!unlocked) return;
  _isUnlocked = true;
  if (observer) observer(StageBridgeAnimationState::Start);
  // The lock swells, then drops away; the scroll starts as it opens.
  engine::Node& lock = *_locker;
  _lockAnimation = engine::Sequence(this)
                       .Append(engine::Tweens::Scale(lock, 1.2f, 0.25f).Eased(engine::Ease::OutQuad))
                       .Call([observer] {
                         if (observer) observer(StageBridgeAnimationState::LockerUnlock);
                       })
                       .Append(engine::Tweens::Scale(lock, 0, 0.25f).Eased(engine::Ease::InBack))
                       .Call([this, observer] {
                         _locker->SetActive(false);
                         _locker->SetScale(1);
                         if (observer) observer(StageBridgeAnimationState::Finish);
                       })
                       .Unscaled();
}

void MapStageBridge::ApplyScrollRectValues(float viewHeight, float contentHeight) {
  _thresholds = MapCloudThresholds(GetNode().AnchoredPosition().y, {contentHeight, viewHeight}, _percentScreenTop,
                                   _percentScreenBottom);
}

void MapStageBridge::SetPercent(float position, bool animated) {
  // A locked stage keeps its clouds shut, whatever the scroll.
  if (!_isUnlocked) return;
  const float unlockedX = _isTablet ? _unlockedPosTablet : _unlockedPosPhone;
  const CloudsPlacement placement = MapCloudsPlacement(position, _thresholds, unlockedX, _lockedPos);
  if (placement.State != CloudsViewState::Mid && placement.State == _viewState) return;
  _viewState = placement.State;
  MoveClouds(placement.LeftX, !animated ? 0 : placement.State == CloudsViewState::Mid ? 0.1f : 0.01f);
}

void MapStageBridge::MoveClouds(float leftX, float seconds) {
  _cloudsMove.Kill();
  if (!_cloudsLeft || !_cloudsRight) return;
  if (seconds <= 0) {
    _cloudsLeft->SetAnchoredPosition({leftX, _cloudsLeft->AnchoredPosition().y});
    _cloudsRight->SetAnchoredPosition({-leftX, _cloudsRight->AnchoredPosition().y});
    return;
  }
  _cloudsMove = engine::Sequence(this)
                    .Append(engine::Tweens::MoveX(*_cloudsLeft, leftX, seconds))
                    .Join(engine::Tweens::MoveX(*_cloudsRight, -leftX, seconds))
                    .Unscaled();
}

float MapStageBridge::CloudsX() const {
  return _cloudsLeft ? _cloudsLeft->AnchoredPosition().x : 0;
}

void MapStageBridge::CloseLogic() {
  _lockAnimation.Kill();
  _cloudsMove.Kill();
}

}  // namespace tessaly::liveops
