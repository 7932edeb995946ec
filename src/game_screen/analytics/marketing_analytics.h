#pragma once

namespace tessaly::game_screen {

/// Milestones. Call with every new count: those that are no milestone send nothing.
class MarketingAnalytics {
 public:
  /// Levels finished, won or lost.
  void SentSolved(int count) const;
  /// The same count; one event for each period that divides it.
  void SentEvery(int count) const;
  /// Words submitted.
  void SentWord(int count) const;
};

}  // namespace tessaly::game_screen
