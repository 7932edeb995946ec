/*
 * Places pages along a strip and moves the strip to bring the current one into view. The start of
 * a drag stops a snap in progress; its end goes through Step, which changes the index, or straight
 * back to the current page. Show must come first, as it sets the width and count that the moves
 * reckon with.
 */
#include "awards/window/viewer/pages_viewer.h"

#include <cmath>

#include "awards/window/viewer/awards_drag_listener.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::awards {

void PagesViewer::Describe(base::Fields& fields) {
  fields.Required("contentRoot", _contentRoot);
  fields.Required("dragListener", _dragListener);
  fields.Optional("trashHold", _trashHold);
  fields.Optional("animationDuration", _animationDuration);
  fields.Optional("animationEase", _animationEase);
}

void PagesViewer::Show(const std::vector<base::Ref<engine::Node>>& pages, float pageWidth, int currentIndex) {
  _pageWidth = pageWidth;
  _pagesCount = static_cast<int>(pages.size());
  _currentIndex = currentIndex;
  for (int index = 0; index < _pagesCount; ++index) {
    engine::Node& page = *pages[index];
    page.SetSizeDelta({pageWidth, page.SizeDelta().y});
    // With a width of 400, page 1 sits at 400, and the strip at -400 brings it into view.
    page.SetAnchoredPosition({pageWidth * index, page.AnchoredPosition().y});
  }
  _contentRoot->SetSize(engine::Axis::Horizontal, pageWidth * _pagesCount);
  MoveContentToPageIndex(currentIndex, false);
}

void PagesViewer::Subscribe() {
  _dragListener->DragStarted.Subscribe(this, &PagesViewer::OnDragStarted);
  _dragListener->DragEnded.Subscribe(this, &PagesViewer::OnDragEnded);
}

void PagesViewer::Unsubscribe() {
  _dragListener->DragStarted.UnsubscribeAll(this);
  _dragListener->DragEnded.UnsubscribeAll(this);
}

void PagesViewer::Step(int pages, bool silent) {
  const int index = _currentIndex + pages;
  if (index < 0 || index >= _pagesCount) {
    // Beyond an end the scroll view springs back by itself, but not from between two pages.
    if (_isAborted) ReturnToCurrentPage();
    return;
  }
  // Changed before the return below, which thereby leads to the new page.
  _currentIndex = index;
  if (!silent) PageChanged.Raise(index);
  ReturnToCurrentPage();
}

void PagesViewer::MoveContentToPageIndex(int index, bool animated) {
  _scrollAnimation.Kill();
  const float x = -index * _pageWidth;
  if (!animated) return _contentRoot->SetAnchoredPosition({x, 0});
  _scrollAnimation = engine::Tweens::MoveX(_contentRoot, x, _animationDuration).Eased(_animationEase).Unscaled();
}

void PagesViewer::OnDragStarted(engine::Vec2 /*delta*/) {
  // Asked before Kill, after which nothing would be playing.
  _isAborted = _scrollAnimation.IsPlaying();
  _scrollAnimation.Kill();
}

void PagesViewer::OnDragEnded(engine::Vec2 delta) {
  // A drag that did not begin sideways, or is shorter than _trashHold, turns no page: at 5, a
  // travel of -5 does and one of -4 does not.
  if (!_dragListener->IsHorizontal() || std::abs(delta.x) < _trashHold) return ReturnToCurrentPage();
  // The travel is already mirrored for Arabic, so the sign needs no second look at the language.
  delta.x > 0 ? MoveToPreviousPage(false) : MoveToNextPage(false);
}

}  // namespace tessaly::awards
