/*
 * Lays the dimming parts around a target, or over the whole area if there is none. The opening is
 * placed on the target first, and the sizes of the four parts around it are then derived from
 * where it came to lie.
 */
#include "prompts/rewarded/popup/rewarded_mask.h"

#include "engine/scene/node.h"

namespace tessaly::prompts {

using engine::Vec2;

void RewardedMask::Describe(base::Fields& fields) {
  fields.Required("topPart", _topPart);
  fields.Required("bottomPart", _bottomPart);
  fields.Required("maskImagePart", _maskImagePart);
  fields.Required("maskLeftPart", _maskLeftPart);
  fields.Required("maskRightPart", _maskRightPart);
  fields.Required("fullRect", _fullRect);
}

void RewardedMask::UpdateBackground(bool isMaskEnabled, const base::Ref<engine::Node>& target) {
  const bool hasOpening = isMaskEnabled && target;
  _maskImagePart->SetActive(hasOpening);
  if (hasOpening) return Surround(*target);

  // The two parts meet at half height and together cover everything.
  _topPart->SetAnchors({0, 0.5f}, {1, 1});
  _topPart->SetOffsets({}, {});
  _bottomPart->SetAnchors({0, 0}, {1, 0.5f});
  _bottomPart->SetOffsets({}, {});
}

void RewardedMask::Surround(const engine::Node& target) {
  constexpr Vec2 kCenter{0.5f, 0.5f};
  engine::Node& opening = *_maskImagePart;
  opening.SetAnchors(kCenter, kCenter);
  opening.SetPivot(kCenter);
  // This finds the target's centre whatever its pivot: with the pivot at the bottom and a height
  // of 60, it lies 30 above the pivot.
  opening.SetWorldPosition(target.ToWorld((kCenter - target.Pivot()) * target.Size()));
  opening.SetSize(target.Size());

  // In a 400 by 800 area, a 100 by 60 opening shifted by (20, -100) has margins of 150 and 370.
  // Left and right become 170 and 130, top and bottom 470 and 270.
  const Vec2 margin = (_fullRect->Size() - opening.Size()) * 0.5f;
  const Vec2 shift = opening.AnchoredPosition();
  _maskLeftPart->SetSize(engine::Axis::Horizontal, margin.x + shift.x);
  _maskRightPart->SetSize(engine::Axis::Horizontal, margin.x - shift.x);
  _topPart->SetInsetFromEdge(engine::Edge::Top, 0, margin.y - shift.y);
  _bottomPart->SetInsetFromEdge(engine::Edge::Bottom, 0, margin.y + shift.y);
}

}  // namespace tessaly::prompts
