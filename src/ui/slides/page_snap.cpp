/*
 * Turns drags, dot presses and direct calls into moves of a row of pages, and keeps the index of
 * the current one. Relative turns go through Step, which refuses to leave the row; ChangePage goes
 * through Resolve, which clamps or wraps. Both set the index first, then let
 * MoveContentToSlideIndex place the row, update the dots and raise Moved. Until Configure or
 * LayOutPages has set a page count, neither has any effect. One tween handle serves all moves, so
 * a new move, a drag or a resize ends the one before.
 */
#include "ui/slides/page_snap.h"

#include <algorithm>

#include "engine/layout/layout_element.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "ui/slides/drag_listener.h"
#include "ui/slides/paginator.h"

namespace tessaly::ui {

void PageSnap::Describe(base::Fields& fields) {
  fields.Required("content", _content);
  fields.Optional("dragListener", _dragListener);
  fields.Optional("scrollView", _scrollView);
  fields.Optional("paginator", _paginator);
  fields.Optional("pageWidth", _pageWidth);
  fields.Optional("spacing", _spacing);
  fields.Optional("moveSeconds", _moveSeconds);
  fields.Optional("moveEase", _moveEase);
  fields.Optional("unscaled", _isUnscaled);
  fields.Optional("bounds", _bounds);
  fields.Optional("pastEnd", _pastEnd);
  fields.Optional("layOutChildren", _layOutChildren);
  fields.Optional("measuredPages", _measuredPages);
}

void PageSnap::Start() {
  if (_layOutChildren) LayOutPages();
}

void PageSnap::OnRectSizeChanged() {
  if (!_layOutChildren) return;
  // This goes first: it gives the pages their new width and clamps the index, and the
  // repositioning below relies on both.
  LayOutPages();
  OnOrientationChanged();
}

void PageSnap::LayOutPages() {
  const float width = PageWidth();
  int count = 0;
  for (const auto& page : _content->Children()) {
    if (!page->IsActive()) continue;
    page->SetAnchors({0, 0}, {0, 1});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta({width, 0});
    page->SetAnchoredPosition({static_cast<float>(count) * (width + _spacing), 0});
    ++count;
  }
  // No spacing follows the last page: three pages of 300 with spacing 20 start at 0, 320 and 640
  // and make the row 3 × 320 - 20 = 940 wide. Without pages the sum is -20, which the maximum
  // raises to 0.
  _content->SetSize(engine::Axis::Horizontal, std::max(0.f, static_cast<float>(count) * (width + _spacing) - _spacing));
  Configure(count);
}

void PageSnap::OnEnable() {
  if (_paginator) _paginator->PaginatorClicked.Subscribe(this, &PageSnap::OnPaginatorClicked);
  if (!_dragListener) return;
  _dragListener->DragStarted.Subscribe(this, &PageSnap::OnDragStarted);
  _dragListener->DragEnded.Subscribe(this, &PageSnap::OnDragEnded);
}

void PageSnap::OnDisable() {
  if (_paginator) _paginator->PaginatorClicked.Unsubscribe(this, &PageSnap::OnPaginatorClicked);
  if (!_dragListener) return;
  _dragListener->DragStarted.Unsubscribe(this, &PageSnap::OnDragStarted);
  _dragListener->DragEnded.Unsubscribe(this, &PageSnap::OnDragEnded);
}

// Neither moves the row nor raises Moved, so the caller still has to place it. Going from five
// pages to three turns a current index of 4 into 2; with no pages it becomes 0.
void PageSnap::Configure(int count) {
  _count = std::max(count, 0);
  _currentIndex = std::clamp(_currentIndex, 0, std::max(_count - 1, 0));
  if (!_paginator) return;
  _paginator->Configure(_count);
  // The dots' direction must suit the page that stays current, as after a turn of the device.
  if (_count > 0) _paginator->Select(_currentIndex);
}

float PageSnap::PageWidth() const {
  if (_pageWidth > 0) return _pageWidth;
  const engine::Node* viewport = _content->Parent();
  return viewport ? viewport->Size().x : 0;
}

std::optional<int> PageSnap::Resolve(int page) const {
  if (_count <= 0) return std::nullopt;
  if (_bounds == PageBounds::Clamped) return std::clamp(page, 0, _count - 1);
  // The remainder keeps the sign of `page`: -1 has to become the last page.
  return (page % _count + _count) % _count;
}

engine::Vec2 PageSnap::PositionOf(int index) const {
  if (!_measuredPages) return {-static_cast<float>(index) * (PageWidth() + _spacing), 0};
  // Pages that were made in this frame have no width yet.
  engine::RebuildLayoutNow(*_content);
  // Inactive children take no place and are not counted. With active pages 300 and 200 wide and
  // spacing 20, page 2 lies at -(320 + 220) = -540.
  float x = 0;
  int before = index;
  for (const auto& page : _content->Children()) {
    if (before <= 0) break;
    if (!page->IsActive()) continue;
    x -= page->Size().x + _spacing;
    --before;
  }
  return {x, 0};
}

void PageSnap::ChangePage(int page, bool animated) {
  const auto resolved = Resolve(page);
  if (!resolved) return;
  _currentIndex = *resolved;
  MoveContentToSlideIndex(_currentIndex, animated);
}

void PageSnap::StopMove(bool complete) {
  _move.Kill(complete);
}

void PageSnap::OnOrientationChanged() {
  _move.Kill();
  if (_scrollView) _scrollView->StopMovement();
  _content->SetAnchoredPosition(PositionOf(_currentIndex));
}

void PageSnap::ForgetDrag() {
  _isAborted = false;
  _dragStartPosition.reset();
}

// The bounds play no part here, so even a Wrapped row ends at its first and last page. A turn
// raises Moved before PageSwiped; a refused one raises at most Moved, through the return to the
// current page.
void PageSnap::Step(int pages) {
  const int target = _currentIndex + pages;
  if (target >= 0 && target < _count) {
    _currentIndex = target;
    MoveContentToSlideIndex(target, true);
    PageSwiped.Raise(target);
  } else if (_count > 0 && (_isAborted || _pastEnd == PastEnd::SnapBack)) {
    ReturnToCurrentSlide();
  }
}

void PageSnap::MoveContentToSlideIndex(int index, bool animated) {
  // An older tween would go on writing the same position and fight the new move.
  _move.Kill();
  if (_scrollView) _scrollView->StopMovement();
  const engine::Vec2 target = PositionOf(index);
  if (!animated || _moveSeconds <= 0) {
    _content->SetAnchoredPosition(target);
  } else {
    const engine::Vec2 start = _content->AnchoredPosition();
    engine::Node* content = _content.Get();
    // The value, not the position, is eased, and held inside 0..1, so that an ease that overshoots stops at the page.
    _move =
        engine::Tweens::Value(*content, 0.f, 1.f, _moveSeconds,
                              [content, start, target](float value) {
                                content->SetAnchoredPosition(start + (target - start) * std::clamp(value, 0.f, 1.f));
                              })
            .Eased(_moveEase)
            .Unscaled(_isUnscaled);
  }
  if (_paginator) _paginator->Select(index);
  // Raised as an animated move starts, not when it arrives; by then the index and the dots already
  // show the new page.
  Moved.Raise(index, animated);
}

void PageSnap::OnDragStarted() {
  // Read before the kill, which would erase the answer. A second call for the same drag would find
  // nothing playing and lose the flag.
  _isAborted = _move.IsPlaying();
  _move.Kill();
  _dragStartPosition = _content->AnchoredPosition();
}

void PageSnap::OnDragEnded() {
  if (!_dragStartPosition) return;
  // Taking the start position out makes a repeated end do nothing. A row dragged from -320 to -350
  // gives -30, which turns to the next page.
  const float distance = _content->AnchoredPosition().x - std::exchange(_dragStartPosition, std::nullopt)->x;
  if (distance > 0) {
    MoveToPreviousSlide();
  } else if (distance < 0) {
    // Only an exactly zero distance gets past both tests; then the row needs help only if the drag
    // froze it between two pages.
    MoveToNextSlide();
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
}

}  // namespace tessaly::ui
