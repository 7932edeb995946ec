/*
 * Shows the event's tutorial as pages and reports the steps of a first visit. Open notes whether
 * the tutorial was already completed and only then marks it so; step reporting relies on that
 * remembered answer for as long as the popup shows. Opening reports step "3" and each valid page a
 * step beneath it. OnDone then brings the event's screen back.
 */
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"

#include "engine/scene/node.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_paged_popup.h"
#include "liveops/ui/popups/live_ops_tutorial_pages.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void LiveOpsEventTutorialPopUpVc::Describe(base::Fields& fields) {
  LiveOpsPagedPopUpVc::Describe(fields);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Required("pagesViewer", _pagesViewer);
}

void LiveOpsEventTutorialPopUpVc::Open(EventScreenSettings settings) {
  // Open can come before initialization, and the width, the event and the progress below should
  // not be handled without it.
  if (!_controller) OnInit();
  _dynamicConfigurator->ConfigureWidth(&GetNode());
  _uiScreenSettings = settings;
  LiveOpsEvent* event = _controller ? _controller->CurrentEvent() : nullptr;
  LiveOpsSubControllerCommonProgress* common = _controller ? _controller->CommonProgress() : nullptr;
  // Read before CompleteTutorial, or a first visit would look like a repeat and report no steps. A
  // missing event or progress controller counts as completed, which is also why the call below can
  // use the progress controller without a null test.
  _isTutorialCompleted = !event || !common || common->IsTutorialCompleted(event->EventType());
  if (!event) return;
  if (!_isTutorialCompleted) common->CompleteTutorial(event->EventType());
  // Set on a repeated visit too, as long as the popup was opened for onboarding.
  if (settings.IsOnBoarding) event->SetCustomValue(progress_keys::Tutorial);
  SendOnBoardingStep("3");
}

void LiveOpsEventTutorialPopUpVc::SendOnBoardingStep(const std::string& step) {
  LiveOpsEvent* event = _controller ? _controller->CurrentEvent() : nullptr;
  // Steps count a first visit only; a tutorial read again reports nothing.
  if (_isTutorialCompleted || !event) return;
  // The step is entered in the progress first; if that gives false, nothing is reported or saved.
  if (!event->Progress().CompleteOnBoardingStep(step)) return;
  LiveOpsAnalytics::LiveOpsOnBoarding(event->AnalyticsId(), event->Id(), step, LiveOpsAnalytics::kOnBoardingTotalSteps,
                                      event->SegmentId());
  // Saves the step just entered, which so far was changed only through the progress object.
  event->SaveProgress();
}

void LiveOpsEventTutorialPopUpVc::ShowLogic(base::Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  const float pageWidth = _dynamicConfigurator->Width();
  const float tallest = _controller ? _pagesViewer->ShowPages(*_controller, pageWidth) : 0;
  const auto count = std::int32_t(_pagesViewer->Pages().size());
  // Needs the pages built above, since their count sets the slides; the title height it returns is
  // then used to size the popup.
  const float title =
      ShowSlides(count, pageWidth, _uiScreenSettings.TargetTutorialPage, LiveOpsLKeys::liveops_tutorial_title);
  _dynamicConfigurator->ConfigureHeight(title, tallest);
}

void LiveOpsEventTutorialPopUpVc::ClearPages() {
  _pagesViewer->ClearPages();
}

void LiveOpsEventTutorialPopUpVc::OnPageShown(std::int32_t page) {
  // Pages count from 0 but steps from 1: page 0 reports "3.1" and page 2 reports "3.3". An index
  // outside the pages reports nothing, which covers a popup without pages.
  if (page >= 0 && page < PageCount()) SendOnBoardingStep("3." + std::to_string(page + 1));
}

void LiveOpsEventTutorialPopUpVc::OnDone() {
  // The local reference keeps the controller alive through the calls below, even if opening the
  // screen releases this popup's own.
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
