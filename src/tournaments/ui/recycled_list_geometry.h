#pragma once

#include <utility>

namespace tessaly::tournaments {

/// The slide of the rows between two places while a row moves from one to the other; `animated` runs from one row
/// height down to 0.
struct EntryReplacement {
  int from = -1;
  int to = -1;
  float animated = 0;
  /// From the slide's start until the rows are shown in their new order, which may be after the slide has ended.
  bool running = false;

  /// How far row `index` is moved: rows between the two places slide one slot towards `from`.
  float Shift(int index, float itemHeight) const;
  /// How far the sliding rows reach beyond the live rows: up the list, by as much as they slide down, while the entry
  /// rises, and down it while the entry falls.
  float SpanShift(float itemHeight) const;
};

/// The live rows' margin beyond each edge of the viewport, in content units.
inline constexpr float kLiveRowsDelta = 5;

/// The stretch of the content, from its start, whose rows are live with the list at `position` in a viewport
/// `viewportHeight` high: the viewport and `kLiveRowsDelta` beyond each edge, reaching as far as the rows that
/// `replacement` slides on the side they slide in from, so that such a row is made before it shows. A list pulled past
/// its top keeps the rows of its top.
std::pair<float, float> LiveRowsSpan(float position, float viewportHeight, const EntryReplacement& replacement,
                                     float itemHeight);

/// A list of `count` rows of `itemHeight`, the first of which starts `firstRowStart` into the content, in a viewport
/// `viewportHeight` high that can scroll up to `scrollSize`. Positions are in content units from the start.
struct RowsGeometry {
  int count = 0;
  float itemHeight = 0;
  float viewportHeight = 0;
  float firstRowStart = 0;
  float scrollSize = 0;

  /// How many whole rows fit above the viewport's middle.
  int EntriesShiftToCenter() const;
  /// Where the list stands when it is centred on row `index`: `EntriesShiftToCenter` rows fewer than `index` whole rows
  /// from its very top, as far as the content allows, so that centring moves the list by whole rows; at its very top
  /// when that is the first row or one before it.
  float CenteredPosition(int index) const;
  /// The y of the middle of row `index` below the viewport's top edge (so at most 0) once the list is centred on it.
  float CenteredRowMiddle(int index) const;
};

}  // namespace tessaly::tournaments
