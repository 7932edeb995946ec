/*
 * Finish popup content has no fields to describe at this level.
 */
#include "events/ui/common_finish_popup_content.h"

namespace tessaly::events {

void CommonFinishPopupContent::Describe(base::Fields& /*fields*/) {}

}  // namespace tessaly::events
