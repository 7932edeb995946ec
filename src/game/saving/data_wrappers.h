/*
 * Gives each save file a type of its own, which joins the container of its record to a lazy or an
 * async base. Instances come as shared pointers from the static `CreateWrapper` functions. The
 * game and match profiles also override `Create`, because their new records need more than the
 * field defaults.
 */
#pragma once

#include "game/saving/match_profile_data.h"
#include "game/saving/profile_data.h"
#include "storage/local_storage/data_wrappers.h"
#include "storage/serializer/generated.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::game {

// The game's files under the save directory, each one serializer container.

/// userprofile/user_profile_data
class UserProfileDataWrapper final
    : public storage::ContainerDataWrapper<storage::AsyncDataWrapper, UserProfileDataGeneratedContainer> {
 public:
  static std::shared_ptr<UserProfileDataWrapper> CreateWrapper(const storage::LocalStorage& localStorage);
};

/// gameprofile/game_profile_data
class GameProfileDataWrapper final
    : public storage::ContainerDataWrapper<storage::LazyDataWrapper, GameProfileDataGeneratedContainer> {
 public:
  static std::shared_ptr<GameProfileDataWrapper> CreateWrapper(const storage::LocalStorage& localStorage);

 private:
  std::shared_ptr<GameProfileData> Create() override;
};

/// matchprofile/SUBDIRECTORY/match_profile_data_POSTFIX
class MatchProfileDataWrapper final
    : public storage::ContainerDataWrapper<storage::LazyDataWrapper, MatchProfileDataGeneratedContainer> {
 public:
  // The two strings alone choose the file, so equal pairs mean the same file.
  // `MatchProfileManager` keeps one wrapper per id and reuses it.
  static std::shared_ptr<MatchProfileDataWrapper> CreateWrapper(const storage::LocalStorage& localStorage,
                                                                const std::string& subDirectory,
                                                                const std::string& fileNamePostfix);

 private:
  std::shared_ptr<MatchProfileData> Create() override;
  // The pointer comes by reference, so the record could be replaced as a whole; this override
  // changes it in place.
  void ValidateDataAfterRead(std::shared_ptr<MatchProfileData>& data) override;
};

/// migration/migration_data
class MigrationDataWrapper final
    : public storage::ContainerDataWrapper<storage::AsyncDataWrapper, MigrationDataGeneratedContainer> {
 public:
  static std::shared_ptr<MigrationDataWrapper> CreateWrapper(const storage::LocalStorage& localStorage);
};

}  // namespace tessaly::game
