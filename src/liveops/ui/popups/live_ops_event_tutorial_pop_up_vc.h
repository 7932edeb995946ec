#pragma once

#include <cstdint>
#include <string>

#include "liveops/core/live_ops_screen_placement.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::liveops {

class LiveOpsTutorialPagesViewer;
class LiveOpsTutorialPopupDynamicConfigurator;

/// How the event is played, page by page, opened on the first visit and from the info button. The pages come from
/// the event's pack; the configurator sizes the popup to the title and the tallest page. Each page seen for the first
/// time is an onboarding step; the last page's button leads back to the event's screen, and the back key pages
/// backwards without closing the popup.
class LiveOpsEventTutorialPopUpVc final : public LiveOpsPagedPopUpVc, public ui::IOpen<EventScreenSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_tutorial_popup"; }
  void Open(EventScreenSettings settings) override;
  /// The main button: Next before the last page; on it, back to the event's screen.
  void OnButton() { OnMainButton(); }

 private:
  void ShowLogic(base::Action onComplete) override;
  void OnDone() override;
  void OnPageShown(std::int32_t page) override;
  void ClearPages() override;
  void SendOnBoardingStep(const std::string& step);

  base::Ref<LiveOpsTutorialPopupDynamicConfigurator> _dynamicConfigurator;
  base::Ref<LiveOpsTutorialPagesViewer> _pagesViewer;
  EventScreenSettings _uiScreenSettings;
  bool _isTutorialCompleted = false;
};

}  // namespace tessaly::liveops
