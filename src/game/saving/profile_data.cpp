#include "game/saving/profile_data.h"

#include "base/date_time.h"
#include "base/numbers.h"

namespace tessaly::game {
namespace {

bool IsDate(const std::string& packed) {
  const std::optional<std::int64_t> number = base::ParseInt64(packed);
  if (!number) return false;
  try {
    base::DateTime::FromBinary(*number);
    return true;
  } catch (const base::ArgumentOutOfRangeError&) {
    return false;
  }
}

void CheckCounts(const storage::RecordCheck& check, const CountsByMode& counts, std::string_view field) {
  for (const auto& [mode, count] : counts) {
    check.Known(mode, field);
    check.NotNegative(count, field);
  }
}

}  // namespace

void UserProfileData::Check(const storage::RecordCheck& check) const {
  check.Require(InstallData.empty() || IsDate(InstallData), "InstallData");
}

void GameProfileData::Check(const storage::RecordCheck& check) const {
  CheckCounts(check, LevelsCompleted, "LevelsCompleted");
  CheckCounts(check, LevelsAttempts, "LevelsAttempts");
  CheckCounts(check, LevelsFinished, "LevelsFinished");
  check.NotNegative(Submits, "Submits");
}

}  // namespace tessaly::game
