#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/ref.h"

namespace tessaly::engine {
class Sprite;
class Texture;
class Tween;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

/// How close to 1 a day's progress must be for the day to count as solved.
inline constexpr float kEpsilon = 0.000001f;

/// Whether a day's progress means the day is solved.
inline bool IsDayComplete(float progress) {
  return 1.0f - progress < kEpsilon && progress - 1.0f < kEpsilon;
}

/// The module's clock: the device's local time.
class DailyChallengeTimeManager {
 public:
  static base::DateTime Now();
  /// Midnight of `Now`.
  static base::DateTime Today();
  /// Positive when `first` lies in a later month; days and times are ignored.
  static int MonthDifference(base::DateTime first, base::DateTime second);
  /// Whole seconds from `startTime` to `Now`, truncated toward zero.
  static int GetTime1s(base::DateTime startTime);
};

/// The text forms of months and days that keys, catalogue entries and file names use.
class DailyChallengeUtils {
 public:
  /// The month key "M_YYYY" of the date's month, as 3_2024.
  static std::string ToDateStringBackend(base::DateTime date);
  /// The first day of the month that a key names. False, with the zero date, for anything else.
  static bool FromDateStringBackend(std::string_view text, base::DateTime& date);
  /// A text key of the date's month, as "month_{0}_day" gives month_03_day for March.
  static std::string MonthTextKey(std::string_view pattern, base::DateTime date);
  /// Every ":" replaced by "_".
  static std::string ToDateTimeStringNormalized(std::string_view text);
  /// The first day of the date's month, at 00:00.
  static base::DateTime MonthOf(base::DateTime date);

  /// A sprite over the whole picture (PNG or JPEG, or PVR with bilinear filtering), its pivot at the centre, `ppu`
  /// pixels to a unit. A PVR that does not decode gives none.
  static base::Ref<engine::Sprite> ToSprite(base::ByteView bytes, bool isPvr = false, float ppu = 300);
  static base::Ref<engine::Sprite> ToSprite(const base::Ref<engine::Texture>& texture, float ppu = 300);
  /// Stops a running tween, completing it first when asked; nothing for one that has ended. A sequence is a tween.
  static void SafeKill(const engine::Tween& tween, bool complete = false);
};

/// `InstallDateRaw` and `FirstMonthRaw`: the packed 64-bit date in decimal, and back. A text that does not read gives
/// nothing.
std::string ToRawDate(base::DateTime date);
std::optional<base::DateTime> FromRawDate(std::string_view text);

}  // namespace tessaly::daily_challenge
