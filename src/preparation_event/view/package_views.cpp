/*
 * Binds the banner's two buttons by name and checks that they are present for a VIP balance.
 */
#include "base/fields.h"
#include "preparation_event/helpers/error_list.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/view/event_preparation_banner.h"

namespace tessaly::preparation_event {

void EventPreparationBanner::Describe(base::Fields& fields) {
  fields.Optional("playButton", _playButton);
  fields.Optional("getVipButton", _getVipButton);
}

bool EventPreparationBanner::IsDataValid(const EventBalance& balance, std::string& error) const {
  ErrorList errors;
  // Outside VIP a missing button is no error; in VIP both are checked, so one call can report two.
  if (balance.IsVip()) {
    if (!_playButton) errors.Add("play_button_null");
    if (!_getVipButton) errors.Add("get_vip_button_null");
  }
  return errors.Finish(error);
}

}  // namespace tessaly::preparation_event
