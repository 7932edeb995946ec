#include "support/monkey/session.h"

#include <array>

#include "base/random.h"

namespace tessaly::test {
namespace {

constexpr std::array kDevices = {"phone", "tall-phone", "tablet", "tablet-landscape", "narrow-phone"};
constexpr std::array kLanguages = {"en-US", "de-DE", "ar-EG"};
/// The last level that a session may start at: a first launch, the levels that bring in each rule, and the rest.
constexpr std::array kLastLevels = {1, 30, 300};

}  // namespace

MonkeySession MonkeySession::Of(std::uint64_t seed) {
  base::Random random(seed);
  // The counts 5, 3, 4 and 7 share no factor, so their cycles meet in every way.
  MonkeySession session{.seed = seed,
                        .device = kDevices[seed % kDevices.size()],
                        .language = kLanguages[seed % kLanguages.size()],
                        .hasOldRules = seed % 2 == 1,
                        .hasAds = seed % 4 >= 2,
                        .isOffline = seed % 7 < 2,
                        .level = 1 + random.Next(kLastLevels[random.Next(kLastLevels.size())])};
  const bool isReturning = session.level > 1 && !session.isOffline;
  session.isQualified = isReturning && random.Next(2) == 0;
  session.isPastTheMap = isReturning && random.Next(4) == 0;
  return session;
}

std::string MonkeySession::Describe() const {
  return "seed " + std::to_string(seed) + " (" + device + ", " + language +
         (hasOldRules ? ", old rules" : ", new rules") + (hasAds ? ", ads" : "") + (isOffline ? ", offline" : "") +
         ", from level " + std::to_string(level) + (isQualified ? ", qualified" : "") +
         (isPastTheMap ? ", past the map" : "") + ")";
}

}  // namespace tessaly::test
