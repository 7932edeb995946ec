#include "tournaments/ui/leaderboards/tournament_users_info_data_list.h"

#include <cmath>

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "ui/recycler/nested_recycling_scroll_view.h"

namespace tessaly::tournaments {

namespace {
/// Within this share of the scrollable length the list counts as centred already.
constexpr float kCentredWithin = 0.001f;
}  // namespace

void TournamentUsersInfoDataList::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("listScrollRect", _listScrollRect);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Optional("itemHeight", _itemHeight);
}

void TournamentUsersInfoDataList::OnEnable() {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_listScrollRect.Get()))
    nested->VerticalMoved.Subscribe(this, &TournamentUsersInfoDataList::RaiseVerticalMove);
}

void TournamentUsersInfoDataList::OnDisable() {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_listScrollRect.Get()))
    nested->VerticalMoved.Unsubscribe(this, &TournamentUsersInfoDataList::RaiseVerticalMove);
}

void TournamentUsersInfoDataList::InitOuterScroll(base::Ref<engine::Node> pager) {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_listScrollRect.Get()))
    nested->InitOuterScroll(std::move(pager));
}

void TournamentUsersInfoDataList::SetData(LeaderboardViewRows data, bool resetScroll) {
  _data = std::move(data);
  Reload(resetScroll);
}

void TournamentUsersInfoDataList::OnDataUpdated() {
  Reload(/*resetScroll=*/false);
}

void TournamentUsersInfoDataList::Reload(bool resetScroll) {
  ui::RecyclingScrollView& scroll = *_listScrollRect;
  scroll.SetDelegate(this);
  if (resetScroll) return scroll.ReloadData(0);
  // Fresh rows come with every reply, also while the player flings the list: they take their places where it
  // stands, and it moves on as it moved. Stopped there, a fling to the top would end with the first places above
  // the view; put back inside its edge and left with the speed of its bounce, it would coast on past the edge.
  engine::Node& content = *scroll.Content();
  const engine::Vec2 at = content.AnchoredPosition();
  const engine::Vec2 velocity = scroll.Velocity();
  scroll.ReloadData(scroll.ScrollFactor(scroll.ScrollPosition(), 0));
  content.SetAnchoredPosition(at);
  scroll.RefreshCells();
  scroll.SetVelocity(velocity);
}

void TournamentUsersInfoDataList::SetAnimating(bool animating) {
  _animating = animating;
  StopScroll();
  _listScrollRect->SetEnabled(!animating);
  // A movement cut short by the end of its animation leaves no row out of its slot.
  if (!animating) _replacement = {};
}

void TournamentUsersInfoDataList::StopScroll() {
  _listScrollRect->StopMovement();
}

void TournamentUsersInfoDataList::ForceScrollToIndex(int index) {
  _listScrollRect->SetScrollPosition(_listScrollRect->ScrollPositionFor(index, 0, 0));
}

void TournamentUsersInfoDataList::ForceScrollToIndexCentered(int index) {
  _listScrollRect->SetScrollPosition(CenteredPosition(index));
}

RowsGeometry TournamentUsersInfoDataList::Geometry() const {
  const ui::RecyclingScrollView& scroll = *_listScrollRect;
  return {.count = Count(),
          .itemHeight = _itemHeight,
          .viewportHeight = scroll.ViewportSize(),
          .firstRowStart = Count() > 0 ? scroll.CellStart(0) : 0,
          .scrollSize = scroll.ScrollSize()};
}

float TournamentUsersInfoDataList::CenteredPosition(int index) const {
  return Geometry().CenteredPosition(index);
}

engine::Tween TournamentUsersInfoDataList::AnimateScrollToIndex(int index, float seconds) {
  return engine::Tweens::Value(this, _listScrollRect->ScrollPosition(), _listScrollRect->ScrollPositionFor(index, 0, 0),
                               seconds, [this](float at) { _listScrollRect->SetScrollPosition(at); });
}

engine::Tween TournamentUsersInfoDataList::AnimateScrollToIndexCentered(int index, float seconds) {
  return engine::Tweens::Value(this, _listScrollRect->ScrollPosition(), CenteredPosition(index), seconds,
                               [this](float at) { _listScrollRect->SetScrollPosition(at); });
}

bool TournamentUsersInfoDataList::CanAnimateScrollToIndexCentered(int index) const {
  const float scrollable = _listScrollRect->ScrollSize();
  return scrollable > 0 &&
         std::abs(CenteredPosition(index) - _listScrollRect->ScrollPosition()) > kCentredWithin * scrollable;
}

engine::Tween TournamentUsersInfoDataList::AnimateEntryMovement(int indexFrom, int indexTo, float seconds) {
  if (indexFrom < 0 || indexTo < 0 || indexFrom >= Count() || indexTo >= Count()) return {};
  _replacement = {.from = indexFrom, .to = indexTo, .animated = _itemHeight, .running = true};
  return engine::Sequence(this)
      .Append(engine::Tweens::Value(this, _itemHeight, 0, seconds, [this](float at) { _replacement.animated = at; }))
      .Join(AnimateScrollToIndexCentered(indexTo, seconds))
      // The rows stay slid: they are still in the old order, and only the end of the list's animation, which puts
      // them in the new one, lets them back into their own slots. Dropping the slide here would put the row that
      // the player passed last back into its old slot, under the player's copy, for as long as the copy stays.
      .OnComplete(this, [this] { _replacement.animated = 0; });
}

engine::Node& TournamentUsersInfoDataList::ViewportNode() const {
  return *_listScrollRect->Viewport();
}

base::Ref<LeaderboardPlayerEntryView> TournamentUsersInfoDataList::CreateCopyOfEntry(int index, bool isWidget) {
  const auto live = _listScrollRect->GetCellViewAtDataIndex(index);
  if (!live || index >= Count()) return nullptr;
  engine::Node& viewport = ViewportNode();
  auto& copy = engine::Instantiate(*_itemTemplate, &viewport);
  SetItemContent(copy, index);
  engine::Node& node = copy.GetNode();
  node.SetActive(true);
  node.SetAnchors({0, 1}, {1, 1});
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta({0, _itemHeight});
  node.SetAnchoredPosition({0, _listScrollRect->ScrollPosition() - _listScrollRect->CellStart(index) +
                                   _replacement.Shift(index, _itemHeight) - _itemHeight / 2});
  if (isWidget && viewport.Parent()) node.SetParent(viewport.Parent(), engine::Keep::World);
  return &copy;
}

float TournamentUsersInfoDataList::GetAnchoredPositionForIndexCentered(int index) const {
  return Geometry().CenteredRowMiddle(index);
}

void TournamentUsersInfoDataList::EnableEntryAtIndex(int index, bool isEnabled) {
  if (!isEnabled) {
    _hiddenIndex = index;
  } else if (_hiddenIndex == index) {
    _hiddenIndex = -1;
  }
  if (const auto live = _listScrollRect->GetCellViewAtDataIndex(index)) live->GetNode().SetActive(isEnabled);
}

void TournamentUsersInfoDataList::AddOffsetViewPort() {
  engine::Node& viewport = ViewportNode();
  viewport.SetOffsetMax({viewport.OffsetMax().x, Offset});
  OnViewportResized();
}

void TournamentUsersInfoDataList::AddOffsetToMask(bool isUp) {
  engine::Node& viewport = ViewportNode();
  if (isUp) {
    viewport.SetOffsetMax({viewport.OffsetMax().x, OffsetMaskUp});
  } else {
    viewport.SetOffsetMin({viewport.OffsetMin().x, OffsetMaskDown});
  }
  OnViewportResized();
}

void TournamentUsersInfoDataList::OnViewportResized() {
  _listScrollRect->RefreshCells();
}

void TournamentUsersInfoDataList::LateUpdate() {
  if (_replacement.running || _hiddenIndex >= 0) UpdateItemsInTheList();
}

void TournamentUsersInfoDataList::UpdateItemsInTheList() {
  _listScrollRect->RefreshCells();
  // Outside an animation a hidden row only has to stay hidden: the rows' content changes with the data alone.
  const bool moving = _animating || _replacement.running;
  const auto [first, last] = _listScrollRect->ActiveRange();
  for (int index = first; index <= last; ++index) {
    const auto cell = _listScrollRect->GetCellViewAtDataIndex(index);
    if (!cell) continue;
    auto& row = static_cast<LeaderboardPlayerEntryView&>(*cell);
    row.GetNode().SetActive(index != _hiddenIndex);
    if (!moving) continue;
    row.GetNode().SetAnchoredPosition({0, -_listScrollRect->CellStart(index) + _replacement.Shift(index, _itemHeight)});
    SetItemContent(row, index);
  }
}

int TournamentUsersInfoDataList::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return Count();
}

float TournamentUsersInfoDataList::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/,
                                                   int /*dataIndex*/) const {
  return _itemHeight;
}

ui::RecyclerCell& TournamentUsersInfoDataList::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  auto& row = static_cast<LeaderboardPlayerEntryView&>(scroller.GetCellView(*_itemTemplate));
  row.GetNode().SetActive(dataIndex != _hiddenIndex);
  SetItemContent(row, dataIndex);
  return row;
}

std::pair<float, float> TournamentUsersInfoDataList::GetLiveSpan(const ui::RecyclingScrollView& scroller,
                                                                 float position) const {
  return LiveRowsSpan(position, scroller.ViewportSize(), _replacement, _itemHeight);
}

void TournamentUsersInfoDataList::SetItemContent(LeaderboardPlayerEntryView& row, int index) const {
  const LeaderboardUserData& user = _data[index];
  // No line under the player's row, nor under the one just above it: the highlight marks both edges.
  const bool hasDivider = !user.IsPlayer() && user.Pos != _playerPos - 1;
  row.ConfigureEntryView(_config, user.Pos, user, hasDivider);
}

}  // namespace tessaly::tournaments
