#pragma once

#include <utility>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/ui/finish/event_finished_pop_up_vc.h"

namespace tessaly::liveops {

class LiveOpsFinishLayoutBase;

/// One body of the finish popup and the gap above it.
struct LiveOpsFinishElementSetup {
  engine::Lazy<LiveOpsFinishLayoutBase> Template;
  float OffsetBefore = 0;

  void Describe(base::Fields& fields);
};

/// The bodies of the finish popup, in the event's resource pack.
///
///     type: LiveOpsFinishPopupItemsScriptable
///     EventIcon: {Template: finish_event_icon, OffsetBefore: 0}
///     Medals: {Template: finish_medals, OffsetBefore: 4}
class LiveOpsFinishPopupItemsScriptable final : public engine::DataAsset {
 public:
  LiveOpsFinishElementSetup EventIcon;
  LiveOpsFinishElementSetup Medals;

  void Describe(base::Fields& fields) override;

  /// The medals for a won postcard event alone; the event's icon in every other case.
  std::pair<base::Ref<LiveOpsFinishLayoutBase>, float> GetTemplateAndOffset(EventFinishStatus status,
                                                                            LiveOpsEventType type) const;
};

}  // namespace tessaly::liveops
