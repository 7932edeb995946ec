/*
 * Binds the feature's settings to named asset fields: the windows manager and controller templates
 * are required, while the banner and its order priority, 0 unless set, may be absent.
 */
#include "shell/features/live_ops/live_ops_feature_config.h"

#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

void LiveOpsFeatureConfig::Describe(base::Fields& fields) {
  fields.Required("liveOpsWindowsManagerTemplate", _liveOpsWindowsManagerTemplate);
  fields.Required("liveOpsControllerTemplate", _liveOpsControllerTemplate);
  fields.Optional("liveOpsBanner", _liveOpsBanner);
  fields.Optional("bannersOrderPriority", _bannersOrderPriority);
}

}  // namespace tessaly::shell
