/*
 * Holds the month records and the common record that groups them, with the checks and field lists
 * that carry them to and from stored text. A day number is 1-based everywhere outside and becomes
 * a 0-based index only in Get and Set. Describe names the fields, and Check tests the values
 * against the calendar month that the key names.
 */
#include "daily_challenge/data/daily_records.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "daily_challenge/data/daily_dates.h"

namespace tessaly::daily_challenge {
namespace {

bool IsMonthKey(const std::string& key) {
  base::DateTime month;
  return DailyChallengeUtils::FromDateStringBackend(key, month);
}

}  // namespace

DailyChallengeMonthData::DailyChallengeMonthData(std::string key, std::vector<float> days)
    : Key(std::move(key)), _days(std::move(days)) {}

// Starts every day at 0. The count must not be negative, because the cast would turn it into a
// huge size.
DailyChallengeMonthData::DailyChallengeMonthData(std::string key, int dayInMonth)
    : Key(std::move(key)), _days(std::vector<float>(static_cast<std::size_t>(dayInMonth), 0.0f)) {}

// Count is -1 without a day array, so this test also keeps the absent optional from being
// dereferenced.
float DailyChallengeMonthData::Get(int day) const {
  if (day < 1 || day > Count()) return -1;
  return (*_days)[static_cast<std::size_t>(day - 1)];
}

void DailyChallengeMonthData::Set(int day, float progress) {
  if (day < 1 || day > Count()) return;
  (*_days)[static_cast<std::size_t>(day - 1)] = progress;
}

// The key "3_2024" gives {3, 2024}. A part that is not a number becomes 0.
std::array<int, 2> DailyChallengeMonthData::GetDateAsArray() const {
  const auto parts = base::Split(Key, '_');
  return {base::ParseInt(parts.at(0)).value_or(0), base::ParseInt(parts.at(1)).value_or(0)};
}

base::DateTime DailyChallengeMonthData::GetDateFromKey() const {
  const auto [month, year] = GetDateAsArray();
  return base::DateTime(year, month, 1);
}

void DailyChallengeMonthData::Describe(base::Fields& fields) {
  // Refreshed first, so the written count matches the array.
  _count = Count();
  fields.Written("Key", Key);
  fields.Written("IsAwardReceived", IsAwardReceived);
  fields.Written("IsCompletedMonth", IsCompletedMonth);
  fields.Written("_days", _days);
  fields.Written("Count", _count);
}

void DailyChallengeMonthData::Check(const base::RecordCheck& check) const {
  base::DateTime month;
  check.Require(DailyChallengeUtils::FromDateStringBackend(Key, month), "Key");
  if (!_days) return;
  // The key "2_2024" allows at most 29 entries; fewer pass.
  check.Require(std::ssize(*_days) <= base::DateTime::DaysInMonth(month.Year(), month.Month()), "_days");
  for (const float progress : *_days) check.Within(progress, 0.0f, 1.0f + kEpsilon, "_days");
}

void DailyChallengeCommonData::Check(const base::RecordCheck& check) const {
  if (!InstallDateRaw.empty()) check.PackedDate(InstallDateRaw, "InstallDateRaw");
  if (!FirstMonthRaw.empty()) check.PackedDate(FirstMonthRaw, "FirstMonthRaw");
  if (Months) check.Keys(*Months, IsMonthKey, "Months");
}

void DailyChallengeCommonData::Describe(base::Fields& fields) {
  fields.Written("InstallDateRaw", InstallDateRaw);
  fields.Written("FirstMonthRaw", FirstMonthRaw);
  fields.Written("IsTutorialShown", IsTutorialShown);
  fields.Written("IsCompletedFileMigrationFor270", IsCompletedFileMigrationFor270);
  fields.Written("Months", Months);
}

void ServerTime::Describe(base::Fields& fields) {
  fields.Optional("month", month);
  fields.Optional("year", year);
}

}  // namespace tessaly::daily_challenge
