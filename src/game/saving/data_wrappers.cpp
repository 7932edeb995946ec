/*
 * Ties each of the game's save files to its folder and name, and sets what a record must hold
 * before other code uses it. The `CreateWrapper` functions differ in wrapper type and path, and
 * all go through `Open`. A match gets its absent parts filled both when it is made new and after
 * it is read.
 */
#include "game/saving/data_wrappers.h"

#include "core/utils/application_utils.h"
#include "game/rules/game_constants.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::game {
namespace {

template <class Wrapper>
std::shared_ptr<Wrapper> Open(const storage::LocalStorage& localStorage, const std::string& directory,
                              const std::string& fileName) {
  return localStorage.CreateDataWrapper<Wrapper>(core::ApplicationUtils::SaveDirectory() / directory, fileName);
}

}  // namespace

std::shared_ptr<UserProfileDataWrapper> UserProfileDataWrapper::CreateWrapper(
    const storage::LocalStorage& localStorage) {
  return Open<UserProfileDataWrapper>(localStorage, "userprofile", "user_profile_data");
}

std::shared_ptr<GameProfileDataWrapper> GameProfileDataWrapper::CreateWrapper(
    const storage::LocalStorage& localStorage) {
  return Open<GameProfileDataWrapper>(localStorage, "gameprofile", "game_profile_data");
}

std::shared_ptr<GameProfileData> GameProfileDataWrapper::Create() {
  // The other fields keep their declared defaults.
  return std::make_shared<GameProfileData>(GameProfileData{.HintsCount = GameConstants::InitialHints});
}

std::shared_ptr<MatchProfileDataWrapper> MatchProfileDataWrapper::CreateWrapper(
    const storage::LocalStorage& localStorage, const std::string& subDirectory, const std::string& fileNamePostfix) {
  // With the folder "x" and the postfix "x_7" the file is matchprofile/x/match_profile_data_x_7.
  return Open<MatchProfileDataWrapper>(localStorage, "matchprofile/" + subDirectory,
                                       "match_profile_data_" + fileNamePostfix);
}

std::shared_ptr<MatchProfileData> MatchProfileDataWrapper::Create() {
  auto data = std::make_shared<MatchProfileData>();
  data->FillAbsentParts();
  return data;
}

void MatchProfileDataWrapper::ValidateDataAfterRead(std::shared_ptr<MatchProfileData>& data) {
  // Needed here as well as in `Create`: a stored match with no answers or only zero counters comes
  // back with null pointers, and `MatchProfileManager::HintUsed` follows `AnalyticsData` without a
  // test.
  data->FillAbsentParts();
  data->WinCondition = WinConditionExtensions::OrDefault(data->WinCondition);
}

std::shared_ptr<MigrationDataWrapper> MigrationDataWrapper::CreateWrapper(const storage::LocalStorage& localStorage) {
  return Open<MigrationDataWrapper>(localStorage, "migration", "migration_data");
}

}  // namespace tessaly::game
