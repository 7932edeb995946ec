#include "liveops/ui/finish/live_ops_finish_layout.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/packs/live_ops_pack_assets.h"

namespace tessaly::liveops {

void LiveOpsFinishLayoutBase::Show(LiveOpsController& /*controller*/) {
  GetNode().SetActive(true);
}

void LiveOpsFinishLayoutBase::Hide() {
  GetNode().SetActive(false);
}

void LiveOpsFinishLayoutEventIcon::Describe(base::Fields& fields) {
  fields.Optional("needSetBundleColors", _needSetBundleColors);
  fields.Optional("gradientBack", _gradientBack);
  fields.Optional("gradientFront", _gradientFront);
}

void LiveOpsFinishLayoutEventIcon::Show(LiveOpsController& controller) {
  const auto bundle = controller.CurrentEventBundleData();
  if (_needSetBundleColors && bundle) {
    if (_gradientBack) _gradientBack->SetColor(bundle->EventTopColor);
    if (_gradientFront) _gradientFront->SetColor(bundle->EventBottomColor);
  }
  LiveOpsFinishLayoutBase::Show(controller);
}

}  // namespace tessaly::liveops
