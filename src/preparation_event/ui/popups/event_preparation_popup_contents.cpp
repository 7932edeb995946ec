/*
 * Asks the picture views for their awards whenever a content is enabled, so the ids must be
 * written before that. An id of 0 means no award and leaves its picture view as it is.
 */
#include "preparation_event/ui/popups/event_preparation_popup_contents.h"

#include "awards/view/award_picture_view.h"
#include "base/fields.h"

namespace tessaly::preparation_event {

void EventPreparationAwardsPopupContent::Describe(base::Fields& fields) {
  fields.Required("image", _image);
  fields.Optional("awardId", _awardId);
}

void EventPreparationAwardsPopupContent::OnEnable() {
  // The picture view shows its placeholder while it asks, and the no-connection icon when the picture cannot come.
  if (_awardId != 0) _image->Show(_awardId);
}

void EventPreparationVipAwardsPopupContent::Describe(base::Fields& fields) {
  fields.Required("image", _image);
  fields.Required("imageVip", _imageVip);
  fields.Optional("awardId", _awardId);
  fields.Optional("vipAwardId", _vipAwardId);
}

void EventPreparationVipAwardsPopupContent::OnEnable() {
  if (_awardId != 0) _image->Show(_awardId);
  // Each id is checked on its own, so one missing award does not hold back the other.
  if (_vipAwardId != 0) _imageVip->Show(_vipAwardId);
}

void EventPreparationFinishPopupContent::Describe(base::Fields& fields) {
  // The common popup's own fields are described here as well.
  CommonFinishPopupContent::Describe(fields);
  fields.Optional("height", _height);
}

}  // namespace tessaly::preparation_event
