#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/guard.h"
#include "engine/scene/routine.h"
#include "liveops/core/live_ops_screen_placement.h"
#include "liveops/model/live_ops_rewards.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine
namespace tessaly::ui {
class IWindowsManager;
class PageSnap;
}  // namespace tessaly::ui

namespace tessaly::liveops {

class LiveOpsController;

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

/// One page of the reward popup: a counted reward (hints) or a medal with the awards catalog's picture.
class LiveOpsRewardPage final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show(const LiveOpsRewardItem_v3& reward);

 private:
  base::Ref<engine::Label> _counter;
  base::Ref<engine::Node> _award;
};

/// Shows what the player has just won, a page a reward, and hands it over on "Claim" from the last page: the rewards
/// are marked seen and the caller goes on. The main button reads Next before the last page; the back key pages
/// backwards and never closes the popup.
class EventRewardPopUpVc final : public ui::AbstractWindowViewController, public ui::IOpen<EventRewardPopupSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_reward_popup"; }
  void Open(EventRewardPopupSettings settings) override;
  /// Next before the last page, Claim on it.
  void OnMainButton();
  void Claim();
  std::int32_t PageCount() const { return std::int32_t(_pages.size()); }

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void OnMoved(int page, bool animated);

  base::Ref<engine::Button> _claimButton;
  base::Ref<engine::Label> _title;
  base::Ref<engine::Label> _claimText;
  base::Ref<ui::PageSnap> _pageSnap;
  base::Ref<engine::Node> _pagesParent;
  base::Ref<LiveOpsRewardPage> _countedPage;
  base::Ref<LiveOpsRewardPage> _medalPage;
  base::Ref<LiveOpsController> _controller;
  EventRewardPopupSettings _settings;
  std::vector<base::Ref<engine::Node>> _pages;
};

/// Opens the popup one frame later, as the screens do after they have shown.
engine::Routine OpenRewardPopupNextFrame(base::Ref<ui::IWindowsManager> windows, EventRewardPopupSettings settings);

}  // namespace tessaly::liveops
