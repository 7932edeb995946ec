/*
 * Drives a popup whose pages turn by swipes, the main button and the back key. A derived popup
 * fills its viewer and then calls ShowSlides, which stores the page count and puts the pager on
 * the first page. From then on the pager's Moved event leads to OnMoved, which keeps the current
 * index and the button's label in step with the page. OnSubscribe and OnUnsubscribe connect and
 * release the input, and AfterHide empties the viewer through the derived class.
 */
#include "liveops/ui/popups/live_ops_paged_popup.h"

#include <algorithm>

#include "base/guard.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

using ButtonState = LiveOpsMultiTextButtonTwoStates::States;

void LiveOpsPagedPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("titleText", _titleText);
  fields.Required("button", _button);
  fields.Required("buttonText", _buttonText);
  fields.Required("pageSnap", _pageSnap);
}

void LiveOpsPagedPopUpVc::OnInit() {
  _controller = LiveOpsServicesRoot::ControllerOf(GetNode());
}

float LiveOpsPagedPopUpVc::ShowSlides(std::int32_t count, float pageWidth, std::int32_t first, LiveOpsLKeys titleKey) {
  // Stored before the pager is touched, because OnMoved compares the page with this count to
  // choose the button's label.
  _slidesCount = count;
  // Dropped first, so that showing slides again leaves one handler instead of stacking a second.
  _pageSnap->Moved.UnsubscribeAll(this);
  _pageSnap->Moved.Subscribe(this, &LiveOpsPagedPopUpVc::OnMoved);
  _pageSnap->SetPageWidth(pageWidth);
  _pageSnap->Configure(count);
  // Handled apart because std::clamp needs its upper bound to be no lower than its lower one, and
  // with no pages the bound would be -1. With 3 pages, a `first` of 7 becomes 2.
  if (count == 0)
    _buttonText->SetState(ButtonState::Done);
  else
    _pageSnap->ChangePage(std::clamp(first, 0, count - 1), false);

  // Measured before its first frame, in the language's font, which the road of outside text sets first.
  LiveOpsLocalization::ShowTranslation(*_titleText, titleKey);
  return _titleText->PreferredHeight();
}

void LiveOpsPagedPopUpVc::AfterHide() {
  // The movement stops while the pages still exist; only then are they cleared and the count
  // reset.
  _pageSnap->StopMove(true);
  ClearPages();
  _slidesCount = 0;
  AbstractWindowViewController::AfterHide();
}

void LiveOpsPagedPopUpVc::OnMoved(int page, bool /*animated*/) {
  _currentSlideIndex = page;
  // With 3 pages, 0 and 1 read Next and 2 reads Done.
  _buttonText->SetState(page >= _slidesCount - 1 ? ButtonState::Done : ButtonState::Next);
  OnPageShown(page);
}

void LiveOpsPagedPopUpVc::OnTurned(int /*page*/) {
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
}

void LiveOpsPagedPopUpVc::OnSubscribe() {
  _button->Clicked.Subscribe(this, &LiveOpsPagedPopUpVc::OnMainButton);
  _pageSnap->PageSwiped.Subscribe(this, &LiveOpsPagedPopUpVc::OnTurned);
  // On the first page the back key does nothing.
  if (_manager)
    _manager->SetOnEscape(base::Guard(this, [this] {
      if (_pageSnap->CurrentIndex() > 0) _pageSnap->MoveToPreviousSlide();
    }));
}

void LiveOpsPagedPopUpVc::OnUnsubscribe() {
  _button->Clicked.UnsubscribeAll(this);
  _pageSnap->PageSwiped.UnsubscribeAll(this);
  _pageSnap->ForgetDrag();
  if (_manager) _manager->SetOnEscape(nullptr);
}

void LiveOpsPagedPopUpVc::OnMainButton() {
  // The method is public, so it can be called without a click; outside the subscribed time it does
  // nothing.
  if (!IsSubscribed()) return;
  // The turn's own click sounds, as for a swipe.
  if (_pageSnap->CurrentIndex() < _slidesCount - 1) return _pageSnap->MoveToNextSlide();
  // Reached on the last page, and also with no pages: the bound is then -1, and an index of 0 is
  // not below it.
  OnDone();
}

}  // namespace tessaly::liveops
