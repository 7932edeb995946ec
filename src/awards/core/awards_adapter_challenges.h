#pragma once

namespace tessaly::awards {

/// The way from a month's cup to that month's calendar.
class IAwardsAdapterChallenges {
 public:
  virtual ~IAwardsAdapterChallenges() = default;
  /// False when there is no calendar.
  virtual bool OpenCalendar(int year, int month) = 0;
};

}  // namespace tessaly::awards
