/*
 * Keeps cells alive only for the stretch of a long list near the view. `ReloadData` measures the
 * list into `_offsets`, from which positions, jump targets and cell places are then computed.
 * `MoveTo` shifts the content and calls `Refresh`, which looks up the delegate's live span in
 * `_offsets` and trades cells between `_active` and the `_recycled` pile. `_active` has no gaps:
 * slot n shows index `_activeFirst` + n, so a change at the front must change that number too.
 */
#include "ui/recycler/recycling_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {
namespace {

/// Moves below this are rounding errors, and change no cell.
constexpr float kLeastMove = 0.01f;

}  // namespace

void RecyclingScrollView::Describe(base::Fields& fields) {
  ScrollView::Describe(fields);
  fields.Optional("lookAhead", _lookAhead);
  fields.Optional("spacing", _spacing);
  fields.Optional("paddingStart", _paddingStart);
  fields.Optional("paddingEnd", _paddingEnd);
}

void RecyclingScrollView::OnCreate() {
  // One axis only: the cells are placed along it and stretched across it.
  SetScrolls(engine::Axis::Vertical, ScrollAxis() == engine::Axis::Vertical);
  // A view made in code gets its content later, and is anchored at its first reload.
  if (Content()) AnchorContent();
}

// Both directions on, or both off, count as vertical.
engine::Axis RecyclingScrollView::ScrollAxis() const {
  return Scrolls(engine::Axis::Horizontal) && !Scrolls(engine::Axis::Vertical) ? engine::Axis::Horizontal
                                                                               : engine::Axis::Vertical;
}

float RecyclingScrollView::ViewportSize() const {
  return Viewport()->Size()[ScrollAxis()];
}

// Never below 0, since `std::clamp` needs a low bound no higher than the high one.
float RecyclingScrollView::ScrollSize() const {
  return std::max(0.0f, _offsets.Length() - ViewportSize());
}

// Read from the content itself, so that moves made by other code count too: a horizontal content
// at x = -250 gives 250.
float RecyclingScrollView::ScrollPosition() const {
  const engine::Vec2 at = Content()->AnchoredPosition();
  // The content moves up, or left, as the list goes on.
  return ScrollAxis() == engine::Axis::Vertical ? at.y : -at.x;
}

void RecyclingScrollView::SetScrollPosition(float position) {
  // A tween left running would overwrite the new position at its next step.
  _jump.Kill();
  StopMovement();
  MoveTo(std::clamp(position, 0.0f, ScrollSize()));
}

float RecyclingScrollView::ScrollFactor(float position, float whenContentFits) const {
  const float size = ScrollSize();
  return size < kLeastMove ? whenContentFits : position / size;
}

std::pair<float, float> RecyclingScrollView::LiveSpan(float position) const {
  // At position 100, with a view of 400 and a look-ahead of 16, this is 84 to 516.
  return {position - _lookAhead, position + ViewportSize() + _lookAhead};
}

// Defined here because the delegate's header only forward-declares the view.
std::pair<float, float> IRecyclerDelegate::GetLiveSpan(const RecyclingScrollView& scroller, float position) const {
  return scroller.LiveSpan(position);
}

float RecyclingScrollView::ScrollPositionFor(int dataIndex, float scrollerOffset, float cellOffset) const {
  if (NumberOfCells() == 0) return 0;
  const int index = std::clamp(dataIndex, 0, NumberOfCells() - 1);
  // A cell at 500 of size 100, with both offsets 0.5 in a view of 400, gives 500 + 50 - 200 = 350:
  // its middle on the view's middle.
  const float target = _offsets.Start(index) + cellOffset * _offsets.Size(index) - scrollerOffset * ViewportSize();
  return std::clamp(target, 0.0f, ScrollSize());
}

engine::Tween RecyclingScrollView::JumpToDataIndex(int dataIndex, const Jump& jump, base::Action jumpComplete) {
  const float target = ScrollPositionFor(dataIndex, jump.scrollerOffset, jump.cellOffset);
  // Setting the position it already has ends an earlier jump and any movement, and pulls
  // overscrolled content back into range before the tween reads its starting point.
  SetScrollPosition(ScrollPosition());
  // Negated so that NaN jumps at once, as 0 and negative times do.
  if (!(jump.seconds > 0)) {
    MoveTo(target);
    if (jumpComplete) jumpComplete();
    return {};
  }
  _jump = engine::Tweens::Value(this, ScrollPosition(), target, jump.seconds, [this](float at) { MoveTo(at); })
              .Eased(jump.ease)
              .OnComplete(this, [this, target, done = std::move(jumpComplete)] {
                // The ease may overshoot on the way; the end is exact.
                MoveTo(target);
                if (done) done();
              });
  return _jump;
}

// Does not clamp, so that an ease can overshoot; callers clamp their targets. It writes to the
// node directly, past `SetContentAnchoredPosition`, and so has to refresh the cells itself.
void RecyclingScrollView::MoveTo(float position) {
  engine::Node& content = *Content();
  const engine::Vec2 at = content.AnchoredPosition();
  content.SetAnchoredPosition(ScrollAxis() == engine::Axis::Vertical ? engine::Vec2{at.x, position}
                                                                     : engine::Vec2{-position, at.y});
  Refresh();
}

// Keeps the position along the scroll axis and zeroes it across.
void RecyclingScrollView::AnchorContent() {
  engine::Node& content = *Content();
  const float length = _offsets.Length();
  const engine::Vec2 at = content.AnchoredPosition();
  if (ScrollAxis() == engine::Axis::Vertical) {
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, length});
    content.SetAnchoredPosition({0, at.y});
  } else {
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({length, 0});
    content.SetAnchoredPosition({at.x, 0});
  }
}

RecyclerCell& RecyclingScrollView::GetCellView(const RecyclerCell& original) {
  // Cells destroyed while they waited leave empty refs, which the search below would dereference.
  std::erase_if(_recycled, [](const auto& cell) { return !cell; });
  const auto found = std::ranges::find_if(
      _recycled, [&original](const auto& cell) { return cell->TemplateId() == original.TemplateId(); });
  RecyclerCell* cell = nullptr;
  if (found == _recycled.end()) {
    cell = &engine::Instantiate(original, Content());
  } else {
    cell = &**found;
    _recycled.erase(found);
  }
  // Templates are often kept inactive, and copies keep that flag.
  cell->GetNode().SetActive(true);
  return *cell;
}

void RecyclingScrollView::ReloadData(float scrollPositionFactor) {
  // Done while the old `_offsets` stand, so that handlers of `CellViewWillRecycle` still see the
  // layout the cells belonged to.
  ClearActive();
  std::vector<float> sizes;
  if (_delegate) {
    sizes.resize(std::max(0, _delegate->GetNumberOfCells(*this)));
    for (int index = 0; index < std::ssize(sizes); ++index) sizes[index] = _delegate->GetCellViewSize(*this, index);
  }
  // `ScrollSize()` follows the new list from here on, so the position is computed after this:
  // factor 0.5 with a content of 1000 in a view of 400 goes to 300.
  _offsets = CellOffsets(sizes, _spacing, _paddingStart, _paddingEnd);
  AnchorContent();
  _jump.Kill();
  StopMovement();
  MoveTo(std::clamp(scrollPositionFactor * ScrollSize(), 0.0f, ScrollSize()));
  // When the span is the same as before the reload, `MoveTo` skips its refresh although
  // `ClearActive` took the cells away. If it did fill the view, this pass finds nothing to change.
  Refresh(true);
}

// `_refreshedSpan` stays as it was, so an unmoved view remains empty until a forced refresh.
void RecyclingScrollView::ClearActive() {
  while (!_active.empty()) RecycleBack();
}

void RecyclingScrollView::ClearRecycled() {
  // The pile is emptied before the first cell goes, so that code run by `Destroy` cannot disturb
  // the loop.
  for (const auto& cell : std::exchange(_recycled, {})) {
    if (cell) cell->GetNode().Destroy();
  }
}

base::Ref<RecyclerCell> RecyclingScrollView::GetCellViewAtDataIndex(int dataIndex) const {
  const int slot = dataIndex - _activeFirst;
  return slot >= 0 && slot < std::ssize(_active) ? _active[slot] : nullptr;
}

void RecyclingScrollView::LateUpdate() {
  ScrollView::LateUpdate();
  Refresh();
}

void RecyclingScrollView::SetContentAnchoredPosition(engine::Vec2 position) {
  ScrollView::SetContentAnchoredPosition(position);
  Refresh();
}

void RecyclingScrollView::Refresh(bool force) {
  const float position = ScrollPosition();
  const float viewport = ViewportSize();
  // Without a delegate or a view size, the inverted span asks for no cells.
  const auto span = _delegate && viewport > 0 ? _delegate->GetLiveSpan(*this, position) : std::pair{0.0f, -1.0f};
  // Compared with the last span acted on, not the last one seen, so that a slow drift adds up
  // until it counts.
  if (!force && std::abs(span.first - _refreshedSpan.first) < kLeastMove &&
      std::abs(span.second - _refreshedSpan.second) < kLeastMove) {
    return;
  }
  _refreshedSpan = span;

  const auto [first, last] = _offsets.Overlapping(span.first, span.second);
  const int activeLast = _activeFirst + static_cast<int>(_active.size()) - 1;
  if (first > last || _active.empty() || last < _activeFirst || first > activeLast) {
    // Nothing to keep: a jump far away reuses every cell.
    ClearActive();
    _activeFirst = first;
    for (int index = first; index <= last; ++index) _active.push_back(&Materialise(index));
    return;
  }
  // Recycle first, so that the cells entering at the other end can reuse those that left.
  while (_activeFirst < first) RecycleFront();
  while (_activeFirst + std::ssize(_active) - 1 > last) RecycleBack();
  // With 3 to 8 live and 5 to 10 wanted, 3 and 4 have left by now, and 9 and 10 join at the back.
  // `_activeFirst` drops only once the cell is in, so the delegate sees a range that matches
  // `_active`.
  while (_activeFirst > first) {
    RecyclerCell& cell = Materialise(_activeFirst - 1);
    _active.push_front(&cell);
    --_activeFirst;
  }
  while (_activeFirst + std::ssize(_active) - 1 < last) {
    _active.push_back(&Materialise(_activeFirst + static_cast<int>(_active.size())));
  }
}

RecyclerCell& RecyclingScrollView::Materialise(int dataIndex) {
  RecyclerCell& cell = _delegate->GetCellView(*this, dataIndex);
  // Set after the delegate has filled the cell: a recycled one still reports -1 during that call.
  cell._dataIndex = dataIndex;
  Place(cell, dataIndex);
  return cell;
}

void RecyclingScrollView::Place(RecyclerCell& cell, int dataIndex) const {
  engine::Node& node = cell.GetNode();
  if (node.Parent() != Content().Get()) node.SetParent(Content(), engine::Keep::Local);
  const float start = _offsets.Start(dataIndex);
  const float size = _offsets.Size(dataIndex);
  if (ScrollAxis() == engine::Axis::Vertical) {
    node.SetAnchors({0, 1}, {1, 1});
    node.SetPivot({0.5f, 1});
    node.SetSizeDelta({0, size});
    // y grows upwards, so a cell that starts at 120 sits at -120.
    node.SetAnchoredPosition({0, -start});
  } else {
    node.SetAnchors({0, 0}, {0, 1});
    node.SetPivot({0, 0.5f});
    node.SetSizeDelta({size, 0});
    node.SetAnchoredPosition({start, 0});
  }
}

void RecyclingScrollView::Recycle(RecyclerCell& cell) {
  CellViewWillRecycle.Raise(cell);
  cell._dataIndex = -1;
  cell.GetNode().SetActive(false);
  _recycled.push_back(&cell);
}

void RecyclingScrollView::RecycleFront() {
  // The local ref holds the cell once it has left `_active`, which happens before the event: a
  // handler no longer finds it through `GetCellViewAtDataIndex`. An empty ref is dropped without
  // an event, but its slot counted until now, which kept the indices aligned.
  const base::Ref<RecyclerCell> cell = _active.front();
  _active.pop_front();
  ++_activeFirst;
  if (cell) Recycle(*cell);
}

void RecyclingScrollView::RecycleBack() {
  const base::Ref<RecyclerCell> cell = _active.back();
  _active.pop_back();
  if (cell) Recycle(*cell);
}

}  // namespace tessaly::ui
