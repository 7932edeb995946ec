/*
 * Creates the wrappers for the module's files and cleans the lists that two of them read. Each
 * Create goes through Make, which takes the file name from the wrapper class and the folder from
 * TournamentsPaths, so a wrapper names its file in one place. The two ValidateDataAfterRead
 * overrides remove null entries, so that code walking those lists later need not expect them from
 * a file.
 */
#include "tournaments/records/tournaments_files.h"

#include <algorithm>

#include "core/utils/application_utils.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::tournaments {
namespace {

template <class Wrapper>
std::shared_ptr<Wrapper> Make(const storage::LocalStorage& localStorage) {
  // Wrapper must offer kFileName, which TournamentsFileWrapper supplies from its Name argument; a
  // wrapper built on another base would not compile here.
  return localStorage.CreateDataWrapper<Wrapper>(TournamentsPaths::Directory(), Wrapper::kFileName);
}

// Entries that hold nothing are dropped: they are neither sendable nor removable.
template <class T>
void DropNulls(std::vector<std::shared_ptr<T>>& items) {
  std::erase(items, nullptr);
}

// Takes a null record as well, so callers can pass on an absent tournament without a check of
// their own.
void RepairTournament(const TournamentRecord& tournament) {
  if (!tournament) return;
  DropNulls(tournament->InfoOptionalField);
}

}  // namespace

const std::filesystem::path& TournamentsPaths::Directory() {
  // Built on the first call and kept for the whole process, so a save directory that changes
  // afterwards is not picked up. Returning a reference is fine because the static outlives the
  // callers.
  static const std::filesystem::path directory = core::ApplicationUtils::OpsSaveDirectory() / Folder;
  return directory;
}

std::shared_ptr<TournamentsSavedGameResultsDataWrapper> TournamentsSavedGameResultsDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<TournamentsSavedGameResultsDataWrapper>(localStorage);
}

void TournamentsSavedGameResultsDataWrapper::ValidateDataAfterRead(
    std::shared_ptr<TournamentsSavedGameResultsData>& data) {
  DropNulls(data->GameResults);
}

std::shared_ptr<CachedResourcesDataWrapper> CachedResourcesDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<CachedResourcesDataWrapper>(localStorage);
}

void CachedResourcesDataWrapper::Add(const std::string& resourceId) {
  auto& list = Data()->CachedResources;
  // The linear search keeps ids unique: adding "a" to a list of "a" and "b" leaves it unchanged,
  // while a new id goes to the end.
  if (std::find(list.begin(), list.end(), resourceId) == list.end()) list.push_back(resourceId);
}

void CachedResourcesDataWrapper::Remove(const std::string& resourceId) {
  if (resourceId.empty()) return;
  auto& list = Data()->CachedResources;
  // Erases at most one entry, the first match, and relies on Add to keep ids unique. An unknown id
  // changes nothing.
  if (const auto found = std::find(list.begin(), list.end(), resourceId); found != list.end()) list.erase(found);
}

std::shared_ptr<TournamentsUiDataWrapper> TournamentsUiDataWrapper::Create(const storage::LocalStorage& localStorage) {
  return Make<TournamentsUiDataWrapper>(localStorage);
}

std::shared_ptr<LastRequestDataWrapper> LastRequestDataWrapper::Create(const storage::LocalStorage& localStorage) {
  return Make<LastRequestDataWrapper>(localStorage);
}

std::shared_ptr<TournamentsResponseDataWrapper> TournamentsResponseDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<TournamentsResponseDataWrapper>(localStorage);
}

void TournamentsResponseDataWrapper::ValidateDataAfterRead(std::shared_ptr<TournamentsResponseData>& data) {
  // Both outer lists are cleaned before the tournaments themselves are repaired, and the inner
  // info lists follow one level down.
  DropNulls(data->TournamentOptionalField);
  DropNulls(data->TournamentResultOptionalField);
  RepairTournament(data->Tournament());
  RepairTournament(data->TournamentResult());
}

std::shared_ptr<UserTokenDataWrapper> UserTokenDataWrapper::Create(const storage::LocalStorage& localStorage) {
  return Make<UserTokenDataWrapper>(localStorage);
}

std::shared_ptr<TournamentInfoDataWrapper> TournamentInfoDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<TournamentInfoDataWrapper>(localStorage);
}

std::shared_ptr<TournamentsMigrationDataWrapper> TournamentsMigrationDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<TournamentsMigrationDataWrapper>(localStorage);
}

std::shared_ptr<TournamentsEventProgressDataWrapper> TournamentsEventProgressDataWrapper::Create(
    const storage::LocalStorage& localStorage) {
  return Make<TournamentsEventProgressDataWrapper>(localStorage);
}

void TournamentsEventProgressDataWrapper::Set(const TournamentsEventProgressData& progress) {
  *Data() = progress;
}

}  // namespace tessaly::tournaments
