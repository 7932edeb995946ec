/*
 * Switches the placeholders of a loading cell on and off. Activate shows the placeholder with its
 * shine, and Deactivate either stops the shine alone, leaving a still placeholder, or clears both.
 * Nothing here moves the shine: From, To, Duration and Delay are only read in for the controller.
 */
#include "awards/window/rows/award_skeletons.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/scene/node.h"

namespace tessaly::awards {

void AwardSkeletonAbstract::Describe(base::Fields& fields) {
  fields.Required("imgMove", ImgMove);
  fields.Required("background", Background);
  fields.Required("from", From);
  fields.Required("to", To);
  fields.Required("duration", Duration);
  fields.Optional("delay", Delay);
}

void AwardSkeletonAbstract::Activate() {
  ImgMove->SetEnabled(true);
}

void AwardSkeletonAbstract::Deactivate(bool /*fully*/) {
  ImgMove->SetEnabled(false);
}

void AwardSkeletonMainIcon::Describe(base::Fields& fields) {
  AwardSkeletonAbstract::Describe(fields);
  fields.Required("sprite", _sprite);
  fields.Required("mask", _mask);
  fields.Optional("placeholderImageType", _placeholderImageType);
}

void AwardSkeletonMainIcon::Activate() {
  // Set at each activation, because a full Deactivate takes the sprite away.
  Background->SetSprite(_sprite);
  Background->SetSliced(_placeholderImageType == PlaceholderImageType::Sliced);
  Background->SetEnabled(true);
  _mask->SetEnabled(true);
  AwardSkeletonAbstract::Activate();
}

void AwardSkeletonMainIcon::Deactivate(bool fully) {
  AwardSkeletonAbstract::Deactivate(fully);
  // The mask goes with the shine, even when the background stays.
  _mask->SetEnabled(false);
  if (!fully) return;
  Background->SetEnabled(false);
  Background->SetSprite(nullptr);
}

void AwardSkeletonMainIconEvent::Describe(base::Fields& fields) {
  AwardSkeletonMainIcon::Describe(fields);
  fields.Optional("size", _size);
}

void AwardSkeletonMainIconEvent::Activate() {
  // The size is applied at each activation too, 80 by 80 unless the fields say otherwise.
  Background->GetNode().SetSize(_size);
  AwardSkeletonMainIcon::Activate();
}

void AwardSkeletonTexts::Describe(base::Fields& fields) {
  AwardSkeletonAbstract::Describe(fields);
  fields.Required("root", _root);
}

void AwardSkeletonTexts::Activate() {
  AwardSkeletonAbstract::Activate();
  _root->SetActive(true);
}

void AwardSkeletonTexts::Deactivate(bool fully) {
  // After a partial call the root stays active, so the placeholder remains in view without its
  // shine.
  if (fully) _root->SetActive(false);
  AwardSkeletonAbstract::Deactivate(fully);
}

}  // namespace tessaly::awards
