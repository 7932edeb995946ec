/*
 * Checks the fields of profile records, naming the field to the `RecordCheck` for each test; the
 * maps of counts share one helper, which tests both key and count.
 */
#include "game/saving/profile_data.h"

namespace tessaly::game {
namespace {

void CheckCounts(const base::RecordCheck& check, const CountsByMode& counts, std::string_view field) {
  for (const auto& [mode, count] : counts) {
    check.Known(mode, field);
    check.NotNegative(count, field);
  }
}

}  // namespace

void UserProfileData::Check(const base::RecordCheck& check) const {
  // A fresh record has no date until `UserProfileManager` fills it in, so empty text must pass.
  if (!InstallData.empty()) check.PackedDate(InstallData, "InstallData");
}

void GameProfileData::Check(const base::RecordCheck& check) const {
  CheckCounts(check, LevelsCompleted, "LevelsCompleted");
  CheckCounts(check, LevelsAttempts, "LevelsAttempts");
  CheckCounts(check, LevelsFinished, "LevelsFinished");
  check.NotNegative(Submits, "Submits");
}

}  // namespace tessaly::game
