#include "base/fields.h"
#include "preparation_event/helpers/error_list.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "preparation_event/view/event_preparation_screen_view.h"

namespace tessaly::preparation_event {

void EventPreparationBanner::Describe(base::Fields& fields) {
  fields.Optional("playButton", _playButton);
  fields.Optional("getVipButton", _getVipButton);
}

bool EventPreparationBanner::IsDataValid(const EventBalance& balance, std::string& error) const {
  ErrorList errors;
  if (balance.IsVip()) {
    if (!_playButton) errors.Add("play_button_null");
    if (!_getVipButton) errors.Add("get_vip_button_null");
  }
  return errors.Finish(error);
}

void EventPreparationScreenView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Optional("vipUiContainer", _vipUiContainer);
}

bool EventPreparationScreenView::IsDataValid(const EventBalance& balance, std::string& error) const {
  const bool valid = !balance.IsVip() || _vipUiContainer;
  error = valid ? "" : "vip_ui_container_null";
  return valid;
}

}  // namespace tessaly::preparation_event
