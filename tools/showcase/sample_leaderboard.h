#pragma once

#include "ui/recycler/recycler_delegate.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::engine {
class Label;
}

// A long leaderboard on the recycling scroll view, for the gallery and the benchmarks.

namespace tessaly::showcase {

/// One place of the board: its number, a name and a score. The player's row and the first three places stand out.
class SampleLeaderboardRow final : public ui::RecyclerCell {
 public:
  void Describe(base::Fields& fields) override;

  void SetData(int place, bool isPlayer);
  /// The place it shows, for a check that no row is wrong.
  int Place() const { return _place; }

 private:
  base::Ref<engine::Label> _rank;
  base::Ref<engine::Label> _name;
  base::Ref<engine::Label> _score;
  base::Ref<engine::Node> _podium;
  base::Ref<engine::Node> _player;
  int _place = -1;
};

/// Feeds `count` places to the scroll view on its own node, from the start.
class SampleLeaderboard final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  static constexpr float kRowHeight = 56;

  void Describe(base::Fields& fields) override;

  /// Shows that many places anew, at the top.
  void Show(int count);
  ui::RecyclingScrollView& Scroller() const { return *_scroller; }

  int GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const override { return _count; }
  float GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/, int /*dataIndex*/) const override {
    return kRowHeight;
  }
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 private:
  void Start() override { Show(_count); }

  base::Ref<ui::RecyclingScrollView> _scroller;
  base::Ref<SampleLeaderboardRow> _row;
  int _count = 1000;
  /// The player's place, 0-based.
  int _playerIndex = 0;
};

}  // namespace tessaly::showcase
