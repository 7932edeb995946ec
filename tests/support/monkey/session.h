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
};

}  // namespace tessaly::test
