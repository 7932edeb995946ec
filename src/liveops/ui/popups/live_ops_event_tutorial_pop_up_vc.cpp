#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_context.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "liveops/ui/popups/live_ops_tutorial_pages.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void LiveOpsEventTutorialPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("titleText", _titleText);
  fields.Required("button", _button);
  fields.Required("buttonText", _buttonText);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Required("pagesViewer", _pagesViewer);
}

void LiveOpsEventTutorialPopUpVc::OnInit() {
  _controller = LiveOpsContext::GetInstance<LiveOpsController>();
}

void LiveOpsEventTutorialPopUpVc::Open(EventScreenSettings settings) {
  if (!_controller) OnInit();
  _dynamicConfigurator->ConfigureWidth(&GetNode());
  _uiScreenSettings = settings;
  LiveOpsEvent* event = _controller ? _controller->CurrentEvent() : nullptr;
  LiveOpsSubControllerCommonProgress* common = _controller ? _controller->CommonProgress() : nullptr;
  _isTutorialCompleted = !event || !common || common->IsTutorialCompleted(event->EventType());
  if (!event) return;
  if (!_isTutorialCompleted) common->CompleteTutorial(event->EventType());
  if (settings.IsOnBoarding) event->SetCustomValue(progress_keys::Tutorial);
  SendOnBoardingStep("3");
}

void LiveOpsEventTutorialPopUpVc::SendOnBoardingStep(const std::string& step) {
  LiveOpsEvent* event = _controller ? _controller->CurrentEvent() : nullptr;
  // Steps count a first visit only; a tutorial read again reports nothing.
  if (_isTutorialCompleted || !event) return;
  if (!event->Progress().CompleteOnBoardingStep(step)) return;
  LiveOpsAnalytics::LiveOpsOnBoarding(event->AnalyticsId(), event->Id(), step, LiveOpsAnalytics::kOnBoardingTotalSteps,
                                      event->SegmentId());
  event->SaveProgress();
}

void LiveOpsEventTutorialPopUpVc::ShowLogic(base::Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  const float pageWidth = _dynamicConfigurator->Width();
  const float tallest = _controller ? _pagesViewer->ShowPages(*_controller, pageWidth) : 0;
  _slidesCount = std::int32_t(_pagesViewer->Pages().size());
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &LiveOpsEventTutorialPopUpVc::OnMoved);
  ShowSlides(*_pageSnap, *_buttonText, _slidesCount, pageWidth, _uiScreenSettings.TargetTutorialPage);
  const float title = ApplyTitle(*_titleText, "liveops_tutorial_title");
  _dynamicConfigurator->ConfigureHeight(title, tallest);
}

void LiveOpsEventTutorialPopUpVc::AfterHide() {
  _pageSnap->StopMove(true);
  _pagesViewer->ClearPages();
  _slidesCount = 0;
  AbstractWindowViewController::AfterHide();
}

void LiveOpsEventTutorialPopUpVc::OnMoved(int page, bool /*animated*/) {
  _currentSlideIndex = page;
  _buttonText->SetState(ButtonStateFor(page, _slidesCount));
  if (page >= 0 && page < _slidesCount) SendOnBoardingStep("3." + std::to_string(page + 1));
}

void LiveOpsEventTutorialPopUpVc::OnTurned(int /*page*/) {
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
}

void LiveOpsEventTutorialPopUpVc::OnSubscribe() {
  _button->Clicked.Subscribe(this, &LiveOpsEventTutorialPopUpVc::OnButton);
  _pageSnap->PageSwiped.Subscribe(this, &LiveOpsEventTutorialPopUpVc::OnTurned);
  // The back key pages backwards and never closes the popup: on the first page it does nothing.
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_pageSnap->CurrentIndex() > 0) _pageSnap->MoveToPreviousSlide();
    }));
}

void LiveOpsEventTutorialPopUpVc::OnUnsubscribe() {
  _button->Clicked.UnsubscribeAll(this);
  _pageSnap->PageSwiped.UnsubscribeAll(this);
  _pageSnap->ForgetDrag();
  if (_manager) _manager->SetOnEscape(nullptr);
}

void LiveOpsEventTutorialPopUpVc::OnButton() {
  if (!IsSubscribed()) return;
  // A turn clicks on its own, as a swipe does.
  if (_pageSnap->CurrentIndex() < PageCount() - 1) return _pageSnap->MoveToNextSlide();
  const base::Ref<LiveOpsController> controller = _controller;
  if (controller && controller->Sounds()) controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  // The event's screen comes back in place of the popup, on the page it was opened from; without one, the popup
  // still goes.
  const EventScreenSettings settings{.CurrentPage = _uiScreenSettings.CurrentPage,
                                     .OpenPlacement = LiveOpsScreenPlacement::Tutorial};
  const bool opened = controller && controller->OpenLiveOpsEventScreen(settings);
  if (const base::Ref<ui::IWindowsManager> manager = _manager; !opened && manager) manager->Back();
}

}  // namespace tessaly::liveops
