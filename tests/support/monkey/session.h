#pragma once

#include <cstdint>
#include <string>

namespace tessaly::test {

/// Where and as whom the monkey plays. Any 60 seeds in a row cover every mix of device, language, rule set and
/// advertisements, and any 420 each of those both online and offline at the start.
struct MonkeySession {
  static MonkeySession Of(std::uint64_t seed);

  std::string Describe() const;

  std::uint64_t seed = 0;
  std::string device;
  std::string language;
  bool hasOldRules = false;
  bool hasAds = false;
  /// Starts with no network and the servers down; the network may come and go in either case.
  bool isOffline = false;
  /// 1 is a first launch, with the guided tutorial ahead.
  int level = 1;
  /// Online and past the first launch, half of the sessions begin by winning the three games that qualify for the
  /// current tournament and opening its boards, which a session seldom reaches otherwise: the clock, moved, starts the
  /// next tournament first.
  bool isQualified = false;
  /// In the same way, a quarter begin with the week's map over, and so with its postcards, which come after the map
  /// is won.
  bool isPastTheMap = false;
};

}  // namespace tessaly::test
