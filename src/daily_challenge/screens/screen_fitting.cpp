/*
 * Both components act once, in Start, on sizes as they are at that moment: one divides a node's
 * height by the canvas scale, the other shows or hides its node by device kind and parent shape.
 */
#include "daily_challenge/screens/screen_fitting.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/node.h"

namespace tessaly::daily_challenge {

void DailyChallengeResolutionDependedObject::Describe(base::Fields& fields) {
  fields.Optional("verticalScale", _verticalScale);
}

void DailyChallengeResolutionDependedObject::Start() {
  // Without a configured target the component resizes its own node. A height of 300 at scale 1.5
  // becomes 200.
  engine::Node& rect = _verticalScale ? *_verticalScale : GetNode();
  const auto scaler = rect.GetComponentInParent<engine::CanvasScaler>();
  if (!scaler) return;
  const float scale = core::ScreenUtils::GetScaleForExpandMode(*scaler);
  if (scale <= 0) return;
  rect.SetSize(engine::Axis::Vertical, rect.Size().y / scale);
}

void DailyChallengeObjectStateController::Describe(base::Fields& fields) {
  fields.Required("parent", _parent);
}

bool DailyChallengeObjectStateController::IsShown(bool isTablet, float parentWidth, float parentHeight) {
  // A parent 1000 wide and 2000 high gives 2 and shows, 1700 high gives 1.7 and hides. Zero width
  // hides on phones without dividing.
  return isTablet || (parentWidth > 0 && parentHeight / parentWidth > kTallPhoneRatio);
}

void DailyChallengeObjectStateController::Start() {
  GetNode().SetActive(IsShown(core::ScreenUtils::IsTablet(), _parent->Size().x, _parent->Size().y));
}

}  // namespace tessaly::daily_challenge
