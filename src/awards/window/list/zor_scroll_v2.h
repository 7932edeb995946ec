#pragma once

#include <deque>
#include <memory>

#include "awards/window/list/scroller_contracts.h"
#include "awards/window/list/zor_scroll_rect_v2.h"

namespace tessaly::awards {

/// A list of which only the band of rows near the view exists. A padder stands in for the rows above the band, and the
/// content ends where the band does. The content must stack its children from the top, each at its own height.
class ZorScrollV2 final : public ZorScrollRectV2 {
 public:
  /// How far the band reaches beyond each edge of the view.
  static constexpr float kAdditionalOffset = 100;

  void Describe(base::Fields& fields) override;

  /// Builds the list anew, and keeps the scroll position.
  void UpdateScroll(base::Ref<IScrollerDataProvider> provider, std::shared_ptr<IScrollerFactory> factory);
  /// Builds it anew at the top.
  void ResetScrollPosition();
  /// Gives every row back. The list stays empty until it is built again.
  void ReleaseRows();

  void SetContentAnchoredPosition(engine::Vec2 position) override;
  void SetZero() { SetContentAnchoredPosition({}); }
  float GetContentHeight() const;
  void SetContentHeight(float height);

 private:
  void Rebuild();
  void PreparePadder(base::Ref<engine::Node>& padder, const char* name, int height);
  void FillDownwards();
  void FillUpwards();
  void ShowBottomObject();
  void ShowTopObject();
  void HideTopObject();
  void HideBottomObject();
  void SetTopPosition(float position);
  void SetBottomPosition(float position);

  int _topPadderHeight = 0;
  int _bottomPadderHeight = 0;

  base::Ref<IScrollerDataProvider> _scrollerDataProvider;
  std::shared_ptr<IScrollerFactory> _scrollerFactory;
  base::Ref<engine::Node> _topPadder;
  base::Ref<engine::Node> _bottomPadder;
  /// The band, whose first row is that of `_currentTopIndex`.
  std::deque<base::Ref<AScrollerRowItem>> _objects;
  int _currentTopIndex = 0;
  int _totalCount = 0;
  float _viewHeight = 0;
  /// The scroll position now, and at the last fill.
  float _pos = 0;
  float _oldPos = 0;
  /// The edges of the band.
  float _topPosition = 0;
  float _bottomPosition = 0;
};

}  // namespace tessaly::awards
