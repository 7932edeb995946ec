/*
 * Reads the two body setups from the resource pack and picks one by finish status and event type.
 */
#include "liveops/ui/finish/live_ops_finish_popup_items.h"

#include "base/fields.h"
#include "liveops/ui/finish/live_ops_finish_layout.h"

namespace tessaly::liveops {

void LiveOpsFinishElementSetup::Describe(base::Fields& fields) {
  fields.Required("Template", Template);
  fields.Optional("OffsetBefore", OffsetBefore);
}

void LiveOpsFinishPopupItemsScriptable::Describe(base::Fields& fields) {
  fields.Required("EventIcon", EventIcon);
  fields.Required("Medals", Medals);
}

std::pair<base::Ref<LiveOpsFinishLayoutBase>, float> LiveOpsFinishPopupItemsScriptable::GetTemplateAndOffset(
    EventFinishStatus status, LiveOpsEventType type) const {
  // Both tests must hold: All with postcard gives Medals, while Partially with postcard gives
  // EventIcon.
  const LiveOpsFinishElementSetup& setup =
      status == EventFinishStatus::All && type == LiveOpsEventType::postcard ? Medals : EventIcon;
  // The template may be null, which BuildLayout checks before building a body.
  return {setup.Template.Get(), setup.OffsetBefore};
}

}  // namespace tessaly::liveops
