/*
 * Runs a pop-up whose pages are turned by a PageSnap. Each showing matches the pages to the
 * settings, gives the snap their count and jumps to the first; the snap's Moved event then drives
 * the button texts and the reported steps. Input is wired in OnSubscribe and unwired in
 * OnUnsubscribe, while the snap's own events are subscribed once, at creation.
 */
#include "ui/slides/slided_pop_up_vc.h"

#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "ui/slides/drag_listener.h"
#include "ui/slides/page_snap.h"

namespace tessaly::ui {

void SlidedPopUpBase::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("activeButton", _activeButton);
  fields.Required("activeButtonNextText", _activeButtonNextText);
  fields.Required("activeButtonOkText", _activeButtonOkText);
  fields.Required("pageSnap", _pageSnap);
  fields.Required("dragListener", _dragListener);
}

void SlidedPopUpBase::OnCreate() {
  AbstractWindowViewController::OnCreate();
  _pageSnap->Moved.Subscribe(this, &SlidedPopUpBase::OnMoved);
  _pageSnap->PageSwiped.Subscribe(this, &SlidedPopUpBase::OnPageSwiped);
}

void SlidedPopUpBase::ShowLogic(base::Action onComplete) {
  if (const auto wanted = WantedPages()) PlacePages(*wanted);
  // The count must be known before the jump, as ChangePage does nothing in a row without pages.
  _pageSnap->Configure(SlidesCount());
  _pageSnap->ForgetDrag();
  _pageSnap->ChangePage(0, false);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SlidedPopUpBase::PlacePages(const SlidedPages& wanted) {
  // Pages are reused by id: going from ids 1, 2 to 2, 3 keeps page 2, makes 3 and destroys 1.
  // Whatever is left in this map at the end is no longer wanted.
  auto dropped = std::exchange(_activePages, {});
  for (const auto& [id, page] : wanted.Pages) {
    if (_activePages.contains(id)) {
      engine::Log::Error(wanted.Name() + " has two pages with the id " + std::to_string(id));
      continue;
    }
    _activePages[id] = dropped.contains(id) ? dropped.at(id) : &engine::Instantiate(*page, _pageSnap->Content());
    // The snap measures pages in child order, so reused ones must be moved into the new order too.
    _activePages[id]->SetAsLastSibling();
    dropped.erase(id);
  }
  for (const auto& [id, page] : dropped) {
    // A destroyed node keeps its place among the children until the end of the frame.
    page->SetParent(nullptr, engine::Keep::Local);
    page->Destroy();
  }
}

void SlidedPopUpBase::MarkSlide(int index) {
  const bool isLast = index + 1 >= SlidesCount();
  _activeButtonNextText->SetActive(!isLast);
  _activeButtonOkText->SetActive(isLast);
}

void SlidedPopUpBase::OnSubscribe() {
  _activeButton->Clicked.Subscribe(this, &SlidedPopUpBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Subscribe(_pageSnap.Get(), &PageSnap::OnDragStarted);
  _dragListener->DragEnded.Subscribe(_pageSnap.Get(), &PageSnap::OnDragEnded);
  _manager->SetOnEscape(base::Guard(this, &SlidedPopUpBase::OnBackButtonPressed));
}

void SlidedPopUpBase::OnUnsubscribe() {
  _activeButton->Clicked.Unsubscribe(this, &SlidedPopUpBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Unsubscribe(_pageSnap.Get(), &PageSnap::OnDragStarted);
  _dragListener->DragEnded.Unsubscribe(_pageSnap.Get(), &PageSnap::OnDragEnded);
}

void SlidedPopUpBase::OnActiveButtonPressed() {
  // A turn gets its sound through PageSwiped; only closing has to ask for it directly. Without
  // pages the button closes at once.
  if (_pageSnap->CurrentIndex() + 1 < SlidesCount()) return _pageSnap->MoveToNextSlide();
  RequestButtonSound();
  ClosePopUp();
}

void SlidedPopUpBase::OnBackButtonPressed() {
  // On the first page this finds no earlier page, and the pop-up stays open.
  _pageSnap->MoveToPreviousSlide();
}

void SlidedPopUpBase::OnMoved(int index, bool animated) {
  MarkSlide(index);
  // The jump of a new showing is no step of the player's.
  if (animated) SendOnBoardingStep(index + 1, _shownSlideIndex + 1);
  _shownSlideIndex = index;
}

void SlidedPopUpBase::Snap(int targetSlideIndex) {
  MarkSlide(targetSlideIndex);
  SendOnBoardingStep(targetSlideIndex + 1, targetSlideIndex + 1);
  // A running tween would overwrite the position set next.
  _pageSnap->StopMove();
  _pageSnap->Content()->SetAnchoredPosition(_pageSnap->PositionOf(targetSlideIndex));
}

void SlidedPopUpBase::OnObjectDestroyed() {
  if (_pageSnap) _pageSnap->StopMove();
}

}  // namespace tessaly::ui
