#include "liveops/register_components.h"

#include "engine/scene/type_registry.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "liveops/ui/banner/live_ops_banner_button.h"
#include "liveops/ui/banner/live_ops_banner_timer.h"
#include "liveops/ui/banner/live_ops_banner_vc.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"
#include "liveops/ui/finish/live_ops_finish_layout.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"

namespace tessaly::liveops {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<LiveOpsController, LiveOpsSettings, LiveOpsBannerData, LiveOpsBundleData>();
  types.Add<LiveOpsBanner, LiveOpsBannerVcDefault, LiveOpsBannerButtonDefault, LiveOpsBannerTimer,
            LiveOpsMultiTextButton>();
  types.Add<EventFinishedPopUpVc, LiveOpsFinishLayoutEventIcon>();
}

}  // namespace tessaly::liveops
