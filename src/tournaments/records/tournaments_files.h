#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "storage/local_storage/data_wrappers.h"
#include "tournaments/records/tournaments_containers.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::tournaments {

/// The module's folder under the features' save directory. Every file holds one container of its record and is
/// written whole; the codec reads empty collections back as empty vectors, so no file needs repairs after reading.
struct TournamentsPaths {
  static constexpr std::string_view Folder = "com.zorvane.tournaments";
  static const std::filesystem::path& Directory();
};

/// A wrapper of one of the module's files. `Name` is the file's name in `TournamentsPaths::Directory`.
template <class Container, const char* Name>
class TournamentsFileWrapper : public storage::ContainerDataWrapper<storage::LazyDataWrapper, Container> {
 public:
  static constexpr const char* kFileName = Name;
};

inline constexpr char kSavedGameResultsFile[] = "saved_game_results";
inline constexpr char kCachedResourcesFile[] = "cached_resources";
inline constexpr char kUiDataFile[] = "ui_data";
inline constexpr char kLastRequestFile[] = "last_request";
inline constexpr char kTournamentsResponseFile[] = "tournaments_response";
inline constexpr char kUserTokenFile[] = "user_token";
inline constexpr char kTournamentInfoFile[] = "tournament_info";
inline constexpr char kMigrationDataFile[] = "migration_data";
inline constexpr char kEventsProgressFile[] = "events_progress";

/// saved_game_results
class TournamentsSavedGameResultsDataWrapper final
    : public TournamentsFileWrapper<TournamentsSavedGameResultsDataGeneratedContainer, kSavedGameResultsFile> {
 public:
  static std::shared_ptr<TournamentsSavedGameResultsDataWrapper> Create(const storage::LocalStorage& localStorage);

 private:
  // A null entry cannot be sent or removed, and would be written as a default entry anyway.
  void ValidateDataAfterRead(std::shared_ptr<TournamentsSavedGameResultsData>& data) override;
};

/// cached_resources
class CachedResourcesDataWrapper final
    : public TournamentsFileWrapper<CachedResourcesDataGeneratedContainer, kCachedResourcesFile> {
 public:
  static std::shared_ptr<CachedResourcesDataWrapper> Create(const storage::LocalStorage& localStorage);

  /// Neither writes.
  void Add(const std::string& resourceId);
  void Remove(const std::string& resourceId);
};

/// ui_data
class TournamentsUiDataWrapper final : public TournamentsFileWrapper<TournamentsUiDataGeneratedContainer, kUiDataFile> {
 public:
  static std::shared_ptr<TournamentsUiDataWrapper> Create(const storage::LocalStorage& localStorage);
};

/// last_request
class LastRequestDataWrapper final
    : public TournamentsFileWrapper<LastRequestDataGeneratedContainer, kLastRequestFile> {
 public:
  static std::shared_ptr<LastRequestDataWrapper> Create(const storage::LocalStorage& localStorage);
};

/// tournaments_response
class TournamentsResponseDataWrapper final
    : public TournamentsFileWrapper<TournamentsResponseDataGeneratedContainer, kTournamentsResponseFile> {
 public:
  static std::shared_ptr<TournamentsResponseDataWrapper> Create(const storage::LocalStorage& localStorage);

 private:
  void ValidateDataAfterRead(std::shared_ptr<TournamentsResponseData>& data) override;
};

/// user_token
class UserTokenDataWrapper final : public TournamentsFileWrapper<UserTokenDataGeneratedContainer, kUserTokenFile> {
 public:
  static std::shared_ptr<UserTokenDataWrapper> Create(const storage::LocalStorage& localStorage);
};

/// tournament_info
class TournamentInfoDataWrapper final
    : public TournamentsFileWrapper<TournamentInfoDataGeneratedContainer, kTournamentInfoFile> {
 public:
  static std::shared_ptr<TournamentInfoDataWrapper> Create(const storage::LocalStorage& localStorage);
};

/// migration_data
class TournamentsMigrationDataWrapper final
    : public TournamentsFileWrapper<TournamentsMigrationDataGeneratedContainer, kMigrationDataFile> {
 public:
  static std::shared_ptr<TournamentsMigrationDataWrapper> Create(const storage::LocalStorage& localStorage);
};

/// events_progress
class TournamentsEventProgressDataWrapper final
    : public TournamentsFileWrapper<TournamentsEventProgressDataGeneratedContainer, kEventsProgressFile> {
 public:
  static std::shared_ptr<TournamentsEventProgressDataWrapper> Create(const storage::LocalStorage& localStorage);

  /// Copies every field of `progress`; does not write.
  void Set(const TournamentsEventProgressData& progress);
};

}  // namespace tessaly::tournaments
