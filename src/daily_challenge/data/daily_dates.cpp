/*
 * Gathers the clock, the month keys and the raw date texts that the daily challenge shares, with
 * small sprite and tween helpers beside them. Saved records carry both kinds of text, so each
 * writer and its reader have to change together.
 */
#include "daily_challenge/data/daily_dates.h"

#include <cmath>

#include "awards/pictures/sprite_extensions.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/utils/z_time.h"
#include "engine/drawing/sprite.h"
#include "engine/tween/tween.h"

namespace tessaly::daily_challenge {

base::DateTime DailyChallengeTimeManager::Now() {
  return core::ZTime::Now();
}

base::DateTime DailyChallengeTimeManager::Today() {
  return Now().Date();
}

int DailyChallengeTimeManager::MonthDifference(base::DateTime first, base::DateTime second) {
  // Signed, and blind to the day: January 2024 against November 2023 gives 12 - 10 = 2.
  return (first.Year() - second.Year()) * 12 + (first.Month() - second.Month());
}

int DailyChallengeTimeManager::GetTime1s(base::DateTime startTime) {
  // Whole seconds, cut towards zero; a start still ahead of the clock gives a negative count.
  return static_cast<int>(std::trunc((Now() - startTime).TotalSeconds()));
}

std::string DailyChallengeUtils::ToDateStringBackend(base::DateTime date) {
  // The month is not padded, so March 2024 is "3_2024"; "03_2024" would miss the stored month.
  return std::to_string(date.Month()) + "_" + std::to_string(date.Year());
}

bool DailyChallengeUtils::FromDateStringBackend(std::string_view text, base::DateTime& date) {
  // Cleared first, so a failed parse leaves the zero date and not the caller's old value.
  date = {};
  const auto parts = base::Split(text, "_");
  if (text.empty() || parts.size() != 2) return false;
  const auto month = base::ParseInt(parts[0]);
  const auto year = base::ParseInt(parts[1]);
  // Checked before the date is built: "13_2024" returns false here.
  if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999) return false;
  date = base::DateTime(*year, *month, 1);
  return true;
}

std::string DailyChallengeUtils::MonthTextKey(std::string_view pattern, base::DateTime date) {
  // The month is padded to two digits before it enters the pattern, so March gives "03".
  return base::Format(pattern, base::Format("{0:00}", date.Month()));
}

std::string DailyChallengeUtils::ToDateTimeStringNormalized(std::string_view text) {
  std::string normalized(text);
  for (char& c : normalized) {
    if (c == ':') c = '_';
  }
  return normalized;
}

base::DateTime DailyChallengeUtils::MonthOf(base::DateTime date) {
  return base::DateTime(date.Year(), date.Month(), 1);
}

base::Ref<engine::Sprite> DailyChallengeUtils::ToSprite(base::ByteView bytes, bool isPvr, float ppu) {
  return awards::ToSprite(bytes, isPvr, ppu);
}

base::Ref<engine::Sprite> DailyChallengeUtils::ToSprite(const base::Ref<engine::Texture>& texture, float ppu) {
  return texture ? engine::Sprite::Create(texture, ppu) : nullptr;
}

void DailyChallengeUtils::SafeKill(const engine::Tween& tween, bool complete) {
  if (tween.IsActive()) tween.Kill(complete);
}

std::string ToRawDate(base::DateTime date) {
  return std::to_string(date.ToBinary());
}

std::optional<base::DateTime> FromRawDate(std::string_view text) {
  const auto packed = base::ParseInt64(text);
  // Text that is no number and a number that is no valid date both give nullopt, leaving the
  // fallback to the caller.
  if (!packed) return std::nullopt;
  try {
    return base::DateTime::FromBinary(*packed);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tessaly::daily_challenge
