#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::awards {

class AwardsDragListener;

/// Lays pages side by side on a strip, and snaps the strip to a page when a drag ends.
class PagesViewer final : public engine::Component {
 public:
  /// Raised with the new index, unless the move was silent.
  base::Event<int> PageChanged;

  void Describe(base::Fields& fields) override;

  void Show(const std::vector<base::Ref<engine::Node>>& pages, float pageWidth, int currentIndex);
  void Subscribe();
  void Unsubscribe();

  void MoveToNextPage(bool silent) { Step(1, silent); }
  void MoveToPreviousPage(bool silent) { Step(-1, silent); }
  void ReturnToCurrentPage() { MoveContentToPageIndex(_currentIndex, true); }

 private:
  void Step(int pages, bool silent);
  void MoveContentToPageIndex(int index, bool animated);
  void OnDragStarted(engine::Vec2 delta);
  void OnDragEnded(engine::Vec2 delta);

  base::Ref<engine::Node> _contentRoot;
  base::Ref<AwardsDragListener> _dragListener;
  /// The shortest drag that turns the page, in screen pixels.
  float _trashHold = 5;
  float _animationDuration = 0.33f;
  engine::Ease _animationEase = engine::Ease::OutQuad;

  int _pagesCount = 0;
  int _currentIndex = 0;
  float _pageWidth = 0;
  /// The last drag caught the strip between two pages.
  bool _isAborted = false;
  engine::Tween _scrollAnimation;
};

}  // namespace tessaly::awards
