#include "base/fields.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/view/event_preparation_screen_view.h"

namespace tessaly::preparation_event {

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
