#pragma once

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
};

}  // namespace tessaly::tournaments
