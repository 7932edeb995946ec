#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_context.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void LiveOpsTutorialPagesVariant::Describe(base::Fields& fields) {
  fields.Required("Pages", Pages);
}

void LiveOpsTutorialPages::Describe(base::Fields& fields) {
  fields.Required("Variants", Variants);
  fields.Optional("variant", _variant);
}

const std::vector<base::Ref<engine::Node>>& LiveOpsTutorialPages::GetPages() const {
  static const std::vector<base::Ref<engine::Node>> none;
  if (_variant < 0 || _variant >= std::int32_t(Variants.size())) return none;
  return Variants[std::size_t(_variant)].Pages;
}

void LiveOpsEventTutorialPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Optional("titleText", _titleText);
  fields.Required("button", _button);
  fields.Optional("buttonText", _buttonText);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("pages", _pages);
  fields.Required("tutorialPages", _tutorialPages);
}

void LiveOpsEventTutorialPopUpVc::OnInit() {
  _controller = LiveOpsContext::GetInstance<LiveOpsController>();
}

void LiveOpsEventTutorialPopUpVc::Open(EventScreenSettings settings) {
  if (!_controller) OnInit();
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
  for (const auto& page : _pageNodes) {
    if (page) page->Destroy();
  }
  _pageNodes.clear();
  for (const auto& original : _tutorialPages->GetPages()) {
    if (!original) continue;
    engine::Node& page = engine::Instantiate(*original, _pages);
    page.SetActive(true);
    _pageNodes.push_back(&page);
  }
  if (_titleText) _titleText->SetText(LiveOpsLocalization::GetTranslationWithFix("liveops_tutorial_title"));
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &LiveOpsEventTutorialPopUpVc::OnMoved);
  _pageSnap->LayOutPages();
  _pageSnap->Configure(PageCount());
  _pageSnap->ChangePage(std::clamp(_uiScreenSettings.TargetTutorialPage, 0, std::max(PageCount() - 1, 0)), false);
  OnMoved(_pageSnap->CurrentIndex(), false);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void LiveOpsEventTutorialPopUpVc::OnMoved(int page, bool /*animated*/) {
  const bool last = page >= PageCount() - 1;
  if (_buttonText) {
    _buttonText->SetText(
        LiveOpsLocalization::GetTranslationWithFix(last ? "liveops_tutorial_done" : "liveops_tutorial_next"));
  }
  if (page >= 0 && page < PageCount()) SendOnBoardingStep("3." + std::to_string(page + 1));
}

void LiveOpsEventTutorialPopUpVc::OnSubscribe() {
  _button->Clicked.Subscribe(this, &LiveOpsEventTutorialPopUpVc::OnButton);
  // The back key pages backwards and never closes the popup: on the first page it does nothing.
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_pageSnap->CurrentIndex() > 0) _pageSnap->MoveToPreviousSlide();
    }));
}

void LiveOpsEventTutorialPopUpVc::OnUnsubscribe() {
  _button->Clicked.UnsubscribeAll(this);
  if (_manager) _manager->SetOnEscape(nullptr);
}

void LiveOpsEventTutorialPopUpVc::OnButton() {
  if (!IsSubscribed()) return;
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  if (_pageSnap->CurrentIndex() < PageCount() - 1) return _pageSnap->MoveToNextSlide();
  // The screen beneath is the event's: closing shows it again.
  if (const base::Ref<ui::IWindowsManager> manager = _manager) manager->Close<LiveOpsEventTutorialPopUpVc>();
}

}  // namespace tessaly::liveops
