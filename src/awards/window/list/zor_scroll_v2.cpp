/*
 * Keeps rows only for the stretch of the list around the view, fetching and returning them through
 * the factory as the content moves. UpdateScroll must come first, as it sets the provider and
 * factory that the other steps use. Rebuild starts again at row 0, and SetContentAnchoredPosition,
 * through which the base class moves the content, picks the fill for the direction. The rows, the
 * index of the first and the band's edges must change together, which the Show and Hide methods
 * see to.
 */
#include "awards/window/list/zor_scroll_v2.h"

#include <cmath>

namespace tessaly::awards {

void ZorScrollV2::Describe(base::Fields& fields) {
  ZorScrollRectV2::Describe(fields);
  fields.Optional("topPadderHeight", _topPadderHeight);
  fields.Optional("bottomPadderHeight", _bottomPadderHeight);
}

void ZorScrollV2::UpdateScroll(base::Ref<IScrollerDataProvider> provider, std::shared_ptr<IScrollerFactory> factory) {
  // Comes before the factory changes, because rows must go back to the one that gave them. On the
  // first call there are none, so the unset factory is not touched.
  ReleaseRows();
  _scrollerDataProvider = std::move(provider);
  _scrollerFactory = std::move(factory);
  _scrollerFactory->SetParent(m_Content);
  Rebuild();
}

void ZorScrollV2::ResetScrollPosition() {
  if (!_scrollerDataProvider) return;
  // With the band empty, SetZero moves the content without filling anything.
  ReleaseRows();
  SetZero();
  Rebuild();
}

void ZorScrollV2::ReleaseRows() {
  StopMovement();
  for (const auto& row : std::exchange(_objects, {})) _scrollerFactory->ReleaseItem(*row);
}

void ZorScrollV2::Rebuild() {
  _viewHeight = m_Viewport->Size().y;
  _totalCount = _scrollerDataProvider->GetCount();
  _currentTopIndex = 0;
  _oldPos = _pos;
  _topPosition = 0;
  PreparePadder(_topPadder, "TopPadder", _topPadderHeight);
  PreparePadder(_bottomPadder, "BottomPadder", _bottomPadderHeight);
  _topPadder->SetAsFirstSibling();
  SetBottomPosition(static_cast<float>(_topPadderHeight + _bottomPadderHeight));
  // The fills read the ends of the band, so it must hold a row before they run.
  if (_totalCount == 0) return;
  ShowBottomObject();
  FillDownwards();
}

void ZorScrollV2::PreparePadder(base::Ref<engine::Node>& padder, const char* name, int height) {
  if (!padder) padder = &engine::Node::Create(name, m_Content);
  padder->SetSizeDelta({0, static_cast<float>(height)});
}

void ZorScrollV2::SetContentAnchoredPosition(engine::Vec2 position) {
  constexpr float kLeastMove = 0.01f;
  _pos = position.y;
  // _oldPos stays put on a smaller move, so tiny moves add up until they count.
  if (!_objects.empty() && std::abs(_oldPos - _pos) >= kLeastMove) {
    _oldPos < _pos ? FillDownwards() : FillUpwards();
    _oldPos = _pos;
  }
  ZorScrollRectV2::SetContentAnchoredPosition(position);
}

// Both fills give rows back as they go and never the last one, so a jump of any length needs no more rows than a step.

void ZorScrollV2::FillDownwards() {
  // With padder heights of 0, rows 100 high, a view of 500 and _pos at 1000, the band ends up as
  // rows 8 to 15, from 800 to 1600.
  while (true) {
    while (_objects.size() > 1 && _objects.front()->Bottom() < _pos - kAdditionalOffset) HideTopObject();
    const bool hasMore = _currentTopIndex + std::ssize(_objects) < _totalCount;
    if (!hasMore || _objects.back()->Bottom() >= _pos + _viewHeight + kAdditionalOffset) return;
    ShowBottomObject();
  }
}

void ZorScrollV2::FillUpwards() {
  while (true) {
    while (_objects.size() > 1 && _objects.back()->Position > _pos + _viewHeight + kAdditionalOffset)
      HideBottomObject();
    if (_currentTopIndex == 0 || _objects.front()->Position <= _pos - kAdditionalOffset) return;
    ShowTopObject();
  }
}

void ZorScrollV2::ShowBottomObject() {
  AScrollerRowItem& row = _scrollerFactory->GetItem(_currentTopIndex + static_cast<int>(_objects.size()));
  _objects.push_back(&row);
  row.Position = _bottomPosition;
  SetBottomPosition(row.Bottom());
  row.GetNode().SetAsLastSibling();
  _bottomPadder->SetAsLastSibling();
}

void ZorScrollV2::ShowTopObject() {
  AScrollerRowItem& row = _scrollerFactory->GetItem(--_currentTopIndex);
  _objects.push_front(&row);
  // Needs the height that the row got in GetItem. If the band starts at 800, a row of 100 lands at
  // 700 and the padder shrinks to 700, so the rows below stay where they are.
  row.Position = _topPosition - row.Height;
  SetTopPosition(row.Position);
  row.GetNode().SetSiblingIndex(1);
}

void ZorScrollV2::HideTopObject() {
  AScrollerRowItem& row = *_objects.front();
  _objects.pop_front();
  ++_currentTopIndex;
  SetTopPosition(_topPosition + row.Height);
  _scrollerFactory->ReleaseItem(row);
}

void ZorScrollV2::HideBottomObject() {
  AScrollerRowItem& row = *_objects.back();
  _objects.pop_back();
  SetBottomPosition(_bottomPosition - row.Height);
  _scrollerFactory->ReleaseItem(row);
}

void ZorScrollV2::SetTopPosition(float position) {
  _topPosition = position;
  _topPadder->SetSize(engine::Axis::Vertical, position);
}

void ZorScrollV2::SetBottomPosition(float position) {
  _bottomPosition = position;
  // The base class takes this height for its bottom edge, so a single drag or wheel move cannot
  // pass the rows already fetched.
  SetContentHeight(position);
}

float ZorScrollV2::GetContentHeight() const {
  return m_Content->Size().y;
}

void ZorScrollV2::SetContentHeight(float height) {
  m_Content->SetSize(engine::Axis::Vertical, height);
}

}  // namespace tessaly::awards
