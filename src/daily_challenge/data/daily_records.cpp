#include "daily_challenge/data/daily_records.h"

#include "base/numbers.h"
#include "base/strings.h"

namespace tessaly::daily_challenge {

DailyChallengeMonthData::DailyChallengeMonthData(std::string key, std::vector<float> days)
    : Key(std::move(key)), _days(std::move(days)) {}

DailyChallengeMonthData::DailyChallengeMonthData(std::string key, int dayInMonth)
    : Key(std::move(key)), _days(std::vector<float>(static_cast<std::size_t>(dayInMonth), 0.0f)) {}

float DailyChallengeMonthData::Get(int day) const {
  if (day < 1 || day > Count()) return -1;
  return (*_days)[static_cast<std::size_t>(day - 1)];
}

void DailyChallengeMonthData::Set(int day, float progress) {
  if (day < 1 || day > Count()) return;
  (*_days)[static_cast<std::size_t>(day - 1)] = progress;
}

std::array<int, 2> DailyChallengeMonthData::GetDateAsArray() const {
  const auto parts = base::Split(Key, '_');
  return {base::ParseInt(parts.at(0)).value_or(0), base::ParseInt(parts.at(1)).value_or(0)};
}

base::DateTime DailyChallengeMonthData::GetDateFromKey() const {
  const auto [month, year] = GetDateAsArray();
  return base::DateTime(year, month, 1);
}

void DailyChallengeMonthData::Describe(base::Fields& fields) {
  _count = Count();
  fields.Optional("Key", Key);
  fields.Optional("IsAwardReceived", IsAwardReceived);
  fields.Optional("IsCompletedMonth", IsCompletedMonth);
  fields.Optional("_days", _days);
  fields.Optional("Count", _count);
}

void DailyChallengeCommonData::Describe(base::Fields& fields) {
  fields.Optional("InstallDateRaw", InstallDateRaw);
  fields.Optional("FirstMonthRaw", FirstMonthRaw);
  fields.Optional("IsTutorialShown", IsTutorialShown);
  fields.Optional("IsCompletedFileMigrationFor270", IsCompletedFileMigrationFor270);
  fields.Optional("Months", Months);
}

void ServerTime::Describe(base::Fields& fields) {
  fields.Optional("month", month);
  fields.Optional("year", year);
}

}  // namespace tessaly::daily_challenge
