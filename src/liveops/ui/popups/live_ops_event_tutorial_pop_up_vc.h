#pragma once

#include <cstdint>
#include <string>

#include "liveops/core/live_ops_screen_placement.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine
namespace tessaly::ui {
class PageSnap;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsMultiTextButtonTwoStates;
class LiveOpsTutorialPagesViewer;
class LiveOpsTutorialPopupDynamicConfigurator;

/// How the event is played, page by page, opened on the first visit and from the info button. The pages come from
/// the event's pack; the configurator sizes the popup to the title and the tallest page. Each page seen for the first
/// time is an onboarding step; the last page's button leads back to the event's screen, and the back key pages
/// backwards without closing the popup.
class LiveOpsEventTutorialPopUpVc final : public ui::AbstractWindowViewController,
                                          public ui::IOpen<EventScreenSettings> {
 public:
  void Describe(base::Fields& fields) override;

  std::string ScreenId() const override { return "event_tutorial_popup"; }
  void Open(EventScreenSettings settings) override;
  void OnButton();
  std::int32_t PageCount() const { return _slidesCount; }
  std::int32_t CurrentSlideIndex() const { return _currentSlideIndex; }

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void AfterHide() override;

  void OnMoved(int page, bool animated);
  void OnTurned(int page);
  void SendOnBoardingStep(const std::string& step);

  base::Ref<engine::Label> _titleText;
  base::Ref<engine::Button> _button;
  base::Ref<LiveOpsMultiTextButtonTwoStates> _buttonText;
  base::Ref<ui::PageSnap> _pageSnap;
  base::Ref<LiveOpsTutorialPopupDynamicConfigurator> _dynamicConfigurator;
  base::Ref<LiveOpsTutorialPagesViewer> _pagesViewer;
  base::Ref<LiveOpsController> _controller;
  EventScreenSettings _uiScreenSettings;
  bool _isTutorialCompleted = false;
  std::int32_t _slidesCount = 0;
  std::int32_t _currentSlideIndex = 0;
};

}  // namespace tessaly::liveops
