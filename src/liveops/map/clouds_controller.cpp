/*
 * Slides two banks of cloud apart or together as the map scrolls. Setup stores the lock and the
 * kind of device, ApplyScrollRectValues turns that device's screen fractions into two scroll
 * thresholds, and SetPercent places the banks by them through Move. The thresholds depend on the
 * device flags, so Setup has to come before ApplyScrollRectValues. The banks mirror each other, so
 * one x value describes both.
 */
#include "liveops/map/clouds_controller.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "liveops/map/exts.h"

namespace tessaly::liveops {

void CloudsController::Describe(base::Fields& fields) {
  fields.Required("cloudsLeft", _cloudsLeft);
  fields.Required("cloudsRight", _cloudsRight);
  fields.Optional("transparentClouds", _transparentClouds);
  fields.Optional("solidClouds", _solidClouds);
  fields.Optional("lockedPos", _lockedPos);
  fields.Optional("unlockedPosPhone", _unlockedPosPhone);
  fields.Optional("percentScreenTopPhone", _percentScreenTopPhone);
  fields.Optional("percentScreenBottomPhone", _percentScreenBottomPhone);
  fields.Optional("unlockedPosTablet", _unlockedPosTablet);
  fields.Optional("percentScreenTopTablet", _percentScreenTopTablet);
  fields.Optional("percentScreenBottomTablet", _percentScreenBottomTablet);
  fields.Optional("unlockedPosTabletLandscape", _unlockedPosTablet_Landscape);
  fields.Optional("percentScreenTopTabletLandscape", _percentScreenTopTabletLandscape);
  fields.Optional("percentScreenBottomTabletLandscape", _percentScreenBottomTabletLandscape);
}

// Stores the flags and paints the clouds but moves nothing; the banks take their place at a later
// SetPercent.
void CloudsController::Setup(bool unlocked, bool tablet, bool landscape, engine::Color transparent,
                             engine::Color solid) {
  _isUnlocked = unlocked;
  _isTablet = tablet;
  _isLandscape = landscape;
  SetColors(transparent, solid);
}

void CloudsController::SetColors(engine::Color transparent, engine::Color solid) {
  for (const auto& cloud : _transparentClouds) {
    if (cloud) cloud->SetColor(transparent);
  }
  for (const auto& cloud : _solidClouds) {
    if (cloud) cloud->SetColor(solid);
  }
}

// Landscape counts only on a tablet. With the default open places a phone gives -72.5 in either
// orientation, an upright tablet -100 and a tablet in landscape -163.
float CloudsController::SelectByDevice(float phone, float tablet, float tabletLandscape) const {
  if (!_isTablet) return phone;
  return _isLandscape ? tabletLandscape : tablet;
}

std::pair<float, float> CloudsController::GetScreenPercents() const {
  return {SelectByDevice(_percentScreenTopPhone, _percentScreenTopTablet, _percentScreenTopTabletLandscape),
          SelectByDevice(_percentScreenBottomPhone, _percentScreenBottomTablet, _percentScreenBottomTabletLandscape)};
}

float CloudsController::GetPos(bool unlocked) const {
  return unlocked ? SelectByDevice(_unlockedPosPhone, _unlockedPosTablet, _unlockedPosTablet_Landscape) : _lockedPos;
}

void CloudsController::ApplyScrollRectValues(float viewHeight, float contentHeight, float bridgeY) {
  const auto [top, bottom] = GetScreenPercents();
  // The braced pair takes the content height before the view height, the reverse of this method's
  // parameters.
  const CloudThresholds thresholds = MapCloudThresholds(bridgeY, {contentHeight, viewHeight}, top, bottom);
  _topPercent = thresholds.Top;
  _bottomPercent = thresholds.Bottom;
}

void CloudsController::SetPercent(float position, bool animated) {
  // A locked stage keeps its clouds where they are, whatever the scroll.
  if (!_isUnlocked) return;
  const CloudsPlacement placement =
      MapCloudsPlacement(position, {_topPercent, _bottomPercent}, GetPos(true), GetPos(false));
  switch (placement.State) {
    case ViewState::Unlocked:
      // A repeated open or shut state returns early, so further scrolling in that state does not
      // restart the move. _viewState starts as None, so the first placement is applied whatever it
      // is.
      if (_viewState == ViewState::Unlocked) return;
      Move(placement.LeftX, animated ? 0.01f : 0);
      break;
    case ViewState::Locked:
      if (_viewState == ViewState::Locked) return;
      Move(placement.LeftX, 0.01f);
      break;
    default:
      // While the banks are partly open their target follows the scroll, so each call starts a new
      // 0.1 second move from where they are.
      Move(placement.LeftX, 0.1f);
      break;
  }
  _viewState = placement.State;
}

void CloudsController::Move(float leftX, float seconds) {
  // The old move is stopped even before an instant change, or its later steps would overwrite the
  // new place.
  _moveSequence.Kill();
  if (seconds <= 0) {
    Exts::SetAnchoredPositionX(*_cloudsLeft, leftX);
    Exts::SetAnchoredPositionX(*_cloudsRight, -leftX);
    return;
  }
  _moveSequence = engine::Sequence(this)
                      .Append(engine::Tweens::MoveX(*_cloudsLeft, leftX, seconds))
                      .Join(engine::Tweens::MoveX(*_cloudsRight, -leftX, seconds))
                      .Unscaled();
}

void CloudsController::CloseLogic() {
  _moveSequence.Kill();
}

}  // namespace tessaly::liveops
