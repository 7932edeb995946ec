#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "tournaments/ui/recycled_list_geometry.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::ui {
class RecyclingScrollView;
}

namespace tessaly::tournaments {

/// The rows of one board in the kit's recycled list, for the leaderboards screens and the result screen's small
/// board alike: it hands the list its rows, scrolls to a place, and plays the entry movement of a change of place, in
/// which the rows between the two places slide one slot towards the old one while the list follows. Only the rows in
/// view and a few units beyond exist, the span moving with the sliding rows; the list lends them from one place to the
/// next.
///
///     - TournamentUsersInfoDataList: {listScrollRect: ".", itemTemplate: leaderboards/row, itemHeight: 56}
class TournamentUsersInfoDataList final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  /// The live rows' margin beyond each edge of the viewport.
  static constexpr float Delta = kLiveRowsDelta;
  /// Insets of the viewport: a first place that would touch its top edge, and the small board's mask above or below
  /// the player's floating row.
  static constexpr float Offset = -8;
  static constexpr float OffsetMaskUp = -52;
  static constexpr float OffsetMaskDown = 51;

  /// The player scrolls the list by hand.
  base::Event<> OnVerticalMove;

  void Describe(base::Fields& fields) override;

  void SetConfig(PlayerEntryConfig config) { _config = std::move(config); }
  PlayerEntryConfig& Config() { return _config; }
  /// The rows in list order, which the caller may reorder; `OnDataUpdated` shows the change.
  LeaderboardViewRows& Data() { return _data; }
  const LeaderboardViewRows& Data() const { return _data; }
  /// Shows new rows, from the top with `resetScroll`, else where the list stands, without stopping its movement.
  void SetData(LeaderboardViewRows data, bool resetScroll);
  void OnDataUpdated();
  int Count() const { return static_cast<int>(_data.size()); }
  /// The player's place as the list shows it; the rows above it and the player's have no line below.
  int PlayerPos() const { return _playerPos; }
  void SetPlayerPos(int place) { _playerPos = place; }
  bool Animating() const { return _animating; }
  /// The player cannot scroll while the list animates; code still scrolls it.
  void SetAnimating(bool animating);
  float ItemHeight() const { return _itemHeight; }
  /// The slide of a change of place, while one runs.
  const EntryReplacement& Replacement() const { return _replacement; }
  ui::RecyclingScrollView& Scroll() const { return *_listScrollRect; }

  void StopScroll();
  /// Row `index` at the viewport's top, or near its middle by whole rows (`RowsGeometry::CenteredPosition`), as far as
  /// the content allows.
  void ForceScrollToIndex(int index);
  void ForceScrollToIndexCentered(int index);
  engine::Tween AnimateScrollToIndex(int index, float seconds);
  engine::Tween AnimateScrollToIndexCentered(int index, float seconds);
  /// The list does not yet stand within a thousandth of its length of centring `index`.
  bool CanAnimateScrollToIndexCentered(int index) const;
  /// Where the list stands when centred on row `index`.
  float CenteredPosition(int index) const;
  /// The rows as the list lays them out now.
  RowsGeometry Geometry() const;

  /// The rows between `indexFrom` and `indexTo` slide one slot towards `indexFrom` while the list scrolls to centre
  /// `indexTo`; an empty tween for an index outside the rows. The row at `indexFrom` itself stays: the caller hides it
  /// and moves a copy. The rows stay slid after the tween, until `SetAnimating(false)`: by then the caller has put
  /// them in their new order.
  engine::Tween AnimateEntryMovement(int indexFrom, int indexTo, float seconds);
  /// A new row showing what the live row at `index` shows, where it shows it, lifted out of the scrolling content
  /// into the viewport, or one level higher for the small board, so that scrolling leaves it in place. Null without
  /// a live row there. The caller owns it.
  base::Ref<LeaderboardPlayerEntryView> CreateCopyOfEntry(int index, bool isWidget);
  /// The y, where `CreateCopyOfEntry` puts a copy, of the centre of row `index` once the list is centred on it.
  float GetAnchoredPositionForIndexCentered(int index) const;
  /// Hides or shows the row of `index`, whichever row object comes to show it.
  void EnableEntryAtIndex(int index, bool isEnabled);

  /// Moves the viewport's top edge down by `Offset`.
  void AddOffsetViewPort();
  /// The small board's mask: its top moved down by `OffsetMaskUp`, or its bottom up by `OffsetMaskDown`.
  void AddOffsetToMask(bool isUp);
  /// The viewport changed its size: the rows are laid out anew where the list stands.
  void OnViewportResized();
  void OnOrientationChanged() { OnViewportResized(); }
  /// Sideways drags on the rows go to `pager`; null keeps every drag the list's.
  void InitOuterScroll(base::Ref<engine::Node> pager);

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;
  /// `LiveRowsSpan`: the rows in view and `kLiveRowsDelta` beyond, moved with the rows that a change of place slides.
  std::pair<float, float> GetLiveSpan(const ui::RecyclingScrollView& scroller, float position) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Reload(bool resetScroll);
  void SetItemContent(LeaderboardPlayerEntryView& row, int index) const;
  /// Lays the live rows out as the movement has them and fills them anew: their numbers change as it goes.
  void UpdateItemsInTheList();
  void RaiseVerticalMove() { OnVerticalMove.Raise(); }
  engine::Node& ViewportNode() const;

  base::Ref<ui::RecyclingScrollView> _listScrollRect;
  base::Ref<LeaderboardPlayerEntryView> _itemTemplate;
  float _itemHeight = 56;
  PlayerEntryConfig _config;
  LeaderboardViewRows _data;
  int _playerPos = -1;
  bool _animating = false;
  EntryReplacement _replacement;
  int _hiddenIndex = -1;
};

}  // namespace tessaly::tournaments
