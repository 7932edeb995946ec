#pragma once

#include <utility>

namespace tessaly::tournaments {

/// Where the rows of a leaderboard list sit: fixed-height rows from the content's top, with the scroll view's
/// normalised position (1 the top, 0 the bottom). Row i sits at content y = -itemHeight × i.
struct RecycledListGeometry {
  /// Margin in content units above and below the viewport for the rows that are kept alive.
  static constexpr float Delta = 5;

  float itemHeight = 1;
  int count = 0;
  float viewportHeight = 0;

  /// Rows plus an 8-unit foot, at least 1.
  float ContentHeight() const;
  /// Row i at the viewport's top, clamped to 0..1. With no more rows than fit, 1: the list stays at its top.
  float NormalizedPosForIndex(int index) const;
  /// How many rows fit above the viewport's centre.
  int EntriesShiftToCenter() const;
  /// The row's y in the content, the index clamped to the rows.
  float AnchoredOyPositionForIndex(int index) const;
  /// The content's offset with row i at the viewport's top, as far as the content allows.
  float ParentAnchoredOyPositionForIndex(int index) const;
  /// The live rows for the content's scrolled position `y` (0 at the top, growing as the list scrolls down), first
  /// and last; (-1, -1) without rows.
  std::pair<int, int> VisibleRange(float y) const;
};

/// The slide of the rows between two places while a row moves from one to the other; `animated` runs from one row
/// height down to 0.
struct EntryReplacement {
  int from = -1;
  int to = -1;
  float animated = 0;
  bool running = false;

  /// How far row `index` is moved: rows between the two places slide one slot towards `from`.
  float Shift(int index, float itemHeight) const;
  /// The content's position as the visible range must see it.
  float ContentPosition(float anchoredY, float itemHeight) const;
};

}  // namespace tessaly::tournaments
