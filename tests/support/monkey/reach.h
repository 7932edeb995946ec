#pragma once

#include <string>
#include <vector>

namespace tessaly::test {

/// How often a session came to each timed feature's screens: a count goes up each time one of them becomes the window
/// that takes input. Printed with the session's other totals, as pairs of a name and a count.
class ScreenReach {
 public:
  ScreenReach();

  /// Notes the window that takes input now.
  void Look();
  std::string Describe() const;

 private:
  static constexpr int kNone = -1;

  std::vector<int> _counts;
  int _last = kNone;
};

}  // namespace tessaly::test
