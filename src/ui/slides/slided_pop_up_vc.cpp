#include "ui/slides/slided_pop_up_vc.h"

#include <ranges>

#include "engine/layout/layout_element.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "ui/slides/drag_listener.h"
#include "ui/slides/paginator.h"

namespace tessaly::ui {

void SlidedPopUpBase::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("activeButton", _activeButton);
  fields.Required("activeButtonNextText", _activeButtonNextText);
  fields.Required("activeButtonOkText", _activeButtonOkText);
  fields.Required("slidesContentLayoutRectTransform", _slidesContentLayoutRectTransform);
  fields.Required("dragListener", _dragListener);
  fields.Required("paginator", _paginator);
}

void SlidedPopUpBase::ShowLogic(base::Action onComplete) {
  if (const auto wanted = WantedPages()) PlacePages(*wanted);
  _paginator->Configure(SlidesCount());
  _scrollAnimation.Kill();
  _isAborted = false;
  _currentSlideIndex = 0;
  MarkSlide(0);
  _slidesContentLayoutRectTransform->SetAnchoredPosition({});
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SlidedPopUpBase::PlacePages(const SlidedPages& wanted) {
  auto dropped = std::exchange(_activePages, {});
  for (const auto& [id, page] : wanted.Pages) {
    if (_activePages.contains(id)) {
      engine::Log::Error(wanted.Name() + " has two pages with the id " + std::to_string(id));
      continue;
    }
    _activePages[id] =
        dropped.contains(id) ? dropped.at(id) : &engine::Instantiate(*page, _slidesContentLayoutRectTransform);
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
  _paginator->Select(index);
  _activeButtonNextText->SetActive(!isLast);
  _activeButtonOkText->SetActive(isLast);
}

engine::Vec2 SlidedPopUpBase::PositionOf(int slideIndex) const {
  // Pages that were made in this frame have no width yet.
  engine::RebuildLayoutNow(*_slidesContentLayoutRectTransform);
  float x = 0;
  for (const auto& [id, page] : _activePages | std::views::take(std::max(slideIndex, 0))) x -= page->Size().x;
  return {x, 0};
}

void SlidedPopUpBase::OnSubscribe() {
  _activeButton->Clicked.Subscribe(this, &SlidedPopUpBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Subscribe(this, &SlidedPopUpBase::OnDragStarted);
  _dragListener->DragEnded.Subscribe(this, &SlidedPopUpBase::OnDragEnded);
  _manager->SetOnEscape(base::Guard(this, &SlidedPopUpBase::OnBackButtonPressed));
}

void SlidedPopUpBase::OnUnsubscribe() {
  _activeButton->Clicked.Unsubscribe(this, &SlidedPopUpBase::OnActiveButtonPressed);
  _dragListener->DragStarted.Unsubscribe(this, &SlidedPopUpBase::OnDragStarted);
  _dragListener->DragEnded.Unsubscribe(this, &SlidedPopUpBase::OnDragEnded);
}

void SlidedPopUpBase::OnActiveButtonPressed() {
  if (_currentSlideIndex + 1 < SlidesCount()) return MoveToNextSlide();
  RequestButtonSound();
  ClosePopUp();
}

void SlidedPopUpBase::OnDragStarted() {
  _isAborted = _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
  _slideContentStartPosition = _slidesContentLayoutRectTransform->AnchoredPosition();
}

void SlidedPopUpBase::OnDragEnded() {
  const float distance =
      _slidesContentLayoutRectTransform->AnchoredPosition().x - std::exchange(_slideContentStartPosition, {}).x;
  if (distance > 0) {
    MoveToPreviousSlide();
  } else if (distance < 0) {
    MoveToNextSlide();
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
}

void SlidedPopUpBase::TurnTo(int slideIndex) {
  if (slideIndex >= 0 && slideIndex < SlidesCount()) {
    const int from = std::exchange(_currentSlideIndex, slideIndex);
    RequestButtonSound();
    MoveContentToSlideIndex(slideIndex, from);
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
}

void SlidedPopUpBase::MoveContentToSlideIndex(int targetSlideIndex, int from) {
  MarkSlide(targetSlideIndex);
  SendOnBoardingStep(targetSlideIndex + 1, from + 1);
  _scrollAnimation.Kill();
  _scrollAnimation =
      engine::Tweens::Move(_slidesContentLayoutRectTransform, PositionOf(targetSlideIndex), kScrollSeconds)
          .Eased(engine::Ease::OutQuad)
          .Unscaled();
}

void SlidedPopUpBase::Snap(int targetSlideIndex) {
  MarkSlide(targetSlideIndex);
  SendOnBoardingStep(targetSlideIndex + 1, targetSlideIndex + 1);
  _scrollAnimation.Kill();
  _slidesContentLayoutRectTransform->SetAnchoredPosition(PositionOf(targetSlideIndex));
}

}  // namespace tessaly::ui
