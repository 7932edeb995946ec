#pragma once

namespace tessaly::preparation_event {

struct SegmentBalance;

/// What the default win-screen widget shows of the way to the next reward: the levels of the current reward already
/// won and its level count, whether the last won level ended a reward, and the next reward's level count.
struct WidgetProgress {
  int itemProgress = 0;
  int itemTarget = 0;
  int nextItemTarget = 0;
  bool isLastItem = false;
  bool isNewAwards = false;
  bool isCompleted = false;

  bool operator==(const WidgetProgress&) const = default;
};

/// Right after a won level: the progress before that level, which the widget then animates by one. `levelIndex` is
/// the current level index, or the level count once the event is won.
WidgetProgress AnimatedWidgetProgress(const SegmentBalance& segment, int levelIndex, bool isWidgetCompleted);

/// The progress as it stands, without animation.
WidgetProgress PlainWidgetProgress(const SegmentBalance& segment, int levelIndex, bool isWin, bool isWidgetCompleted);

}  // namespace tessaly::preparation_event
