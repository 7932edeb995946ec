#pragma once

#include <optional>

#include "base/enum_names.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class ScrollView;
}

namespace tessaly::ui {

class DragListener;
class Paginator;

/// Where a move to a page outside the row lands.
enum class PageBounds {
  /// On the nearest end.
  Clamped,
  /// Counted round the row: one past the last page is the first, and -1 is the last.
  Wrapped,
};
TESSALY_ENUM_NAMES(PageBounds, Clamped, Wrapped)

/// What a swipe or a step beyond the first or the last page does.
enum class PastEnd {
  /// Nothing, unless the drag caught the row between two pages: then it goes back to the current page.
  StayUnlessAborted,
  /// The row always goes back to the current page.
  SnapBack,
};
TESSALY_ENUM_NAMES(PastEnd, StayUnlessAborted, SnapBack)

/// Snaps a horizontal row of pages to a whole page. A scroll view beside the drag listener lets the row follow the
/// finger; when the drag ends, any sideways distance turns exactly one page in its direction, counted from the page
/// that was current. Page k lies at x = -k × (page width + spacing), or, with `measuredPages`, at minus the widths of
/// the pages before it.
///
///     - PageSnap: {content: viewport/pages, dragListener: viewport, scrollView: viewport, bounds: Wrapped}
///
///     _snap->Configure(cards.size());
///     _snap->PageSwiped.Subscribe(this, &Screen::OnCardSwiped);
///     _snap->ChangePage(-1, true);  // the last card, being Wrapped
class PageSnap : public engine::Component {
 public:
  /// Every move to a page, animated or not, a return to the current page included.
  base::Event<int, bool> Moved;
  /// A drag, `MoveToNextSlide` or `MoveToPreviousSlide` made another page the current one.
  base::Event<int> PageSwiped;

  void Describe(base::Fields& fields) override;

  /// Keeps the current page inside the new count.
  void Configure(int count);
  /// Makes the row's active children its pages, each one page wide at its place, and counts them. With
  /// `layOutChildren` set, this happens at the start and whenever the pager's width changes.
  void LayOutPages();
  int Count() const { return _count; }
  int CurrentIndex() const { return _currentIndex; }
  /// The named width, or else that of the row's parent, its viewport.
  float PageWidth() const;
  /// 0 follows the viewport.
  void SetPageWidth(float width) { _pageWidth = width; }
  /// Between two pages.
  void SetSpacing(float spacing) { _spacing = spacing; }
  /// Of the moves that start from now on; 0 makes them jumps.
  void SetMoveSeconds(float seconds) { _moveSeconds = seconds; }
  PageBounds Bounds() const { return _bounds; }
  void SetBounds(PageBounds bounds) { _bounds = bounds; }
  /// Where `ChangePage` would land, or nothing in a row without pages.
  std::optional<int> Resolve(int page) const;

  /// Makes the page current, as the bounds say, and moves there. Raises `Moved` only; nothing without pages.
  void ChangePage(int page, bool animated);
  void MoveToNextSlide() { Step(+1); }
  void MoveToPreviousSlide() { Step(-1); }
  void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentIndex, true); }
  /// Stops a move where it is, or at its end.
  void StopMove(bool complete = false);
  bool IsMoving() const { return _move.IsPlaying(); }
  /// Puts the row on its page again, after the viewport changed its width.
  void OnOrientationChanged();
  /// Forgets a drag whose end will not be heard, as when its window stops taking input.
  void ForgetDrag();
  base::Ref<engine::Node> Content() const { return _content; }

  /// Of the row's anchored position.
  virtual engine::Vec2 PositionOf(int index) const;

  // The drag listener's two events; a page that hands drags on calls them too.
  void OnDragStarted();
  void OnDragEnded();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnRectSizeChanged() override;
  void OnDestroy() override { _move.Kill(); }

 private:
  void Step(int pages);
  void OnPaginatorClicked(bool forward) { Step(forward ? +1 : -1); }
  void MoveContentToSlideIndex(int index, bool animated);

  base::Ref<engine::Node> _content;
  base::Ref<DragListener> _dragListener;
  /// Stopped at each snap, so that no coasting pulls the row off its page.
  base::Ref<engine::ScrollView> _scrollView;
  /// Configured with the count, told of every move, and pressed to step.
  base::Ref<Paginator> _paginator;
  float _pageWidth = 0;
  float _spacing = 0;
  float _moveSeconds = 0.33f;
  engine::Ease _moveEase = engine::Ease::OutQuad;
  bool _isUnscaled = true;
  PageBounds _bounds = PageBounds::Clamped;
  PastEnd _pastEnd = PastEnd::StayUnlessAborted;
  bool _layOutChildren = false;
  bool _measuredPages = false;

  int _count = 0;
  int _currentIndex = 0;
  /// The last drag stopped a move between two pages.
  bool _isAborted = false;
  engine::Tween _move;
  std::optional<engine::Vec2> _dragStartPosition;
};

}  // namespace tessaly::ui
