#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/guard.h"
#include "engine/scene/routine.h"
#include "liveops/core/live_ops_screen_placement.h"
#include "liveops/model/live_ops_rewards.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

class LiveOpsRewardedPopupDynamicConfigurator;
class LiveOpsRewardsPagesViewer;

struct EventRewardPopupSettings {
  std::vector<LiveOpsRewardItem_v3> Rewards;
  std::int32_t EventId = -1;
  std::string EventName;
  std::int32_t SegmentId = -1;
  OpenPlacement Placement = OpenPlacement::ge_screen;
  /// Run after the popup closed itself.
  base::Action OnCloseCallback;
  /// The page shown first.
  std::int32_t TargetRewardPage = 0;
};

/// Shows what the player has just won, a page a reward; the rewards count as seen once it shows. "Claim" on the last
/// page brings the event's screen back in its place, then lets the caller go on. The pages come from the event's pack,
/// one kind a kind of reward; the configurator sizes the popup to the title and the tallest page. The main button reads
/// Next before the last page; the back key pages backwards and never closes the popup.
class EventRewardPopUpVc final : public LiveOpsPagedPopUpVc, public ui::IOpen<EventRewardPopupSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_reward_popup"; }
  void Open(EventRewardPopupSettings settings) override;
  /// Reports the claim, opens the event's screen (not as a popup) and runs the close callback.
  void Claim();
  const base::Ref<LiveOpsRewardsPagesViewer>& PagesViewer() const { return _pagesViewer; }

 private:
  void ShowLogic(base::Action onComplete) override;
  void OnDone() override { Claim(); }
  void ClearPages() override;

  base::Ref<LiveOpsRewardedPopupDynamicConfigurator> _dynamicConfigurator;
  base::Ref<LiveOpsRewardsPagesViewer> _pagesViewer;
  EventRewardPopupSettings _settings;
};

/// Opens the popup one frame later, as the screens do after they have shown.
engine::Routine OpenRewardPopupNextFrame(base::Ref<ui::IWindowsManager> windows, EventRewardPopupSettings settings);

}  // namespace tessaly::liveops
