/*
 * Moves tournament state from an older key-value store into the files of local storage.
 * TournamentsMigrateToLocalStorageCommand takes the old keys one by one, converts their values and
 * finishes by setting a flag that turns later runs into no-ops. MigrateToTournamentModuleCommand
 * instead receives its values ready-made and writes them to the same kinds of file. The two share
 * the AreGamesMigrated flag, so saved games written by the second are not collected again by the
 * first. Each file is handled alike: create its wrapper, change the data, then call WriteAsync.
 */
#include "tournaments/records/storage_migration.h"

#include <map>

#include "base/errors.h"
#include "base/fields.h"
#include "base/numbers.h"
#include "core/data/data_provider.h"
#include "tournaments/records/obsolete_records.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_constants.h"

namespace tessaly::tournaments {
namespace {

// These texts must match what is already in the store; a changed key would no longer find its
// saved value.
constexpr std::string_view kAppVersionKey = "TournamentsAppVersion";
constexpr std::string_view kCachedResourcesKey = "TournamentsCachedResources";
constexpr std::string_view kProgressIdsKey = "TournamentsProgressIdsKey";
// The start of a progress key, not a key itself; the tournament's id follows it.
constexpr std::string_view kProgressPrefix = "TournamentsProgress_";

struct TournamentInfo {
  std::string id;
  void Describe(base::Fields& fields) { fields.Optional("id", id); }
};

// The list is optional here; when it is missing, Execute stores an empty list.
struct CachedResources {
  std::optional<std::vector<std::string>> Resources;
  void Describe(base::Fields& fields) { fields.Optional("Resources", Resources); }
};

// Each id is the full store key of a progress record, so Execute uses it for the lookup as it
// stands.
struct LiveOpsDataIds {
  std::vector<std::string> ids;
  void Describe(base::Fields& fields) { fields.Optional("ids", ids); }
};

// Saved games, model 1: the game as a map of texts.
struct GameInfo {
  // Time and score are both text here, under the names in Constants, and FromModel1 parses them.
  std::optional<std::map<std::string, std::string>> RequestInfo;
  bool hasServerTimeStamp = false;
  void Describe(base::Fields& fields) {
    fields.Optional("RequestInfo", RequestInfo);
    fields.Optional("hasServerTimeStamp", hasServerTimeStamp);
  }
};

// ResultId and Token are the same in both models; what differs is the game inside Result.
struct GameResult {
  std::int64_t ResultId = 0;
  std::string Token;
  std::optional<GameInfo> Result;
  void Describe(base::Fields& fields) {
    fields.Optional("ResultId", ResultId);
    fields.Optional("Token", Token);
    fields.Optional("Result", Result);
  }
};

struct SavedGames {
  std::vector<GameResult> Results;
  void Describe(base::Fields& fields) { fields.Optional("Results", Results); }
};

// Saved games, model 2: the game as a record.
struct SavedGameInfo {
  std::optional<TournamentsGameRequest> GameInfo;
  bool hasServerTimeStamp = false;
  void Describe(base::Fields& fields) {
    fields.Optional("GameInfo", GameInfo);
    fields.Optional("hasServerTimeStamp", hasServerTimeStamp);
  }
};

struct TournamentsSavedGameResult {
  std::int64_t ResultId = 0;
  std::string Token;
  std::optional<SavedGameInfo> Result;
  void Describe(base::Fields& fields) {
    fields.Optional("ResultId", ResultId);
    fields.Optional("Token", Token);
    fields.Optional("Result", Result);
  }
};

// Both old models end here and so give the same record. The time is copied unconverted together
// with its flag, which lets SavedGamesProvider shift a device time later.
SavedGameResult MakeResult(std::int64_t resultId, const std::string& token, std::int64_t time, std::int32_t score,
                           bool hasServerTimeStamp) {
  auto game = std::make_shared<SavedGameInfoData>();
  game->GameInfo =
      std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{.Time = time, .Score = score});
  game->HasServerTimeStamp = hasServerTimeStamp;
  return std::make_shared<TournamentsSavedGameResultData>(
      TournamentsSavedGameResultData{.ResultId = resultId, .Token = token, .Result = std::move(game)});
}

// An entry is carried over whole or dropped, never repaired. A time of "1700000000" with a score
// of "250" passes; a time of "0", a score of "-1" or a missing text gives nullopt.
std::optional<SavedGameResult> FromModel1(const GameResult& entry) {
  if (entry.ResultId < 1 || entry.Token.empty() || !entry.Result || !entry.Result->RequestInfo) return std::nullopt;
  const auto& info = *entry.Result->RequestInfo;
  const auto time = info.find(std::string(Constants::TimeKey));
  const auto score = info.find(std::string(Constants::ScoreKey));
  if (time == info.end() || score == info.end()) return std::nullopt;
  const auto timeValue = base::ParseInt64(time->second);
  const auto scoreValue = base::ParseInt(score->second);
  if (!timeValue || *timeValue <= 0 || !scoreValue || *scoreValue < 0) return std::nullopt;
  return MakeResult(entry.ResultId, entry.Token, *timeValue, *scoreValue, entry.Result->hasServerTimeStamp);
}

// Token, id and nested parts are tested here, while the game's own values are left to its IsValid.
// The order matters, since GameInfo must exist before it is asked.
std::optional<SavedGameResult> FromModel2(const TournamentsSavedGameResult& entry) {
  if (entry.Token.empty() || entry.ResultId < 1 || !entry.Result || !entry.Result->GameInfo ||
      !entry.Result->GameInfo->IsValid()) {
    return std::nullopt;
  }
  const TournamentsGameRequest& game = *entry.Result->GameInfo;
  return MakeResult(entry.ResultId, entry.Token, game.time, game.score, entry.Result->hasServerTimeStamp);
}

/// Reads the key when it is there, and deletes it either way.
template <class T>
std::optional<T> Take(core::IDataProvider& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  std::optional<T> value;
  // Simple types are read directly, as the key is known to exist. Records are requested as an
  // optional, so the store can still answer that there is no value.
  if constexpr (core::IsSimpleType<T>) {
    value = store.GetValue<T>(key);
  } else {
    value = store.GetValue<std::optional<T>>(key);
  }
  // Deleting after the read means that a read that throws leaves the key in place.
  store.Delete(key);
  return value;
}

}  // namespace

void TournamentsMigrateToLocalStorageCommand::Execute() {
  const storage::LocalStorage& files = *_localStorage;
  core::IDataProvider& store = *_dataProvider;
  const auto migration = TournamentsMigrationDataWrapper::Create(files);
  // The flag is set in the last step, so a run that stopped early starts again. Keys it had
  // already taken are then absent, and the steps that need them leave their data as it is.
  if (migration->Data()->IsDataMigratedToLocalStorage) return;

  // An empty token is removed from the store but does not overwrite the one in the file.
  if (const auto token = Take<std::string>(store, Constants::TokenKey); token && !token->empty()) {
    const auto wrapper = UserTokenDataWrapper::Create(files);
    wrapper->Data()->Value = *token;
    wrapper->WriteAsync();
  }
  if (const auto tournament = Take<TournamentInfo>(store, Constants::TournamentSaveKey);
      tournament && !tournament->id.empty()) {
    const auto wrapper = TournamentInfoDataWrapper::Create(files);
    wrapper->Data()->Id = tournament->id;
    wrapper->WriteAsync();
  }

  // Both flags share one record. A missing key leaves its flag as loaded, and the file is written
  // in either case.
  const auto ui = TournamentsUiDataWrapper::Create(files);
  if (const auto shown = Take<bool>(store, Constants::TutorialShownKey)) ui->Data()->IsTutorialShown = *shown;
  if (const auto shown = Take<bool>(store, Constants::BannerShownKey)) ui->Data()->IsBannerShown = *shown;
  ui->WriteAsync();

  const auto cached = CachedResourcesDataWrapper::Create(files);
  if (const auto version = Take<std::string>(store, kAppVersionKey)) cached->Data()->CachedAppVersion = *version;
  if (const auto resources = Take<CachedResources>(store, kCachedResourcesKey)) {
    cached->Data()->CachedResources = resources->Resources.value_or(std::vector<std::string>());
  }
  cached->WriteAsync();

  if (const auto last = Take<LastRequestDataOld>(store, Constants::TournamentSingleRequestInfoSaveKey)) {
    const auto wrapper = LastRequestDataWrapper::Create(files);
    *wrapper->Data() = {.TimeZone = last->timezone, .ScoreGroup = last->score_group, .ServerState = last->serverState};
    wrapper->WriteAsync();
  }
  if (const auto reply = Take<BackendSingleResponse>(store, Constants::TournamentSingleRequestSaveKey)) {
    const auto wrapper = TournamentsResponseDataWrapper::Create(files);
    // The parts are assigned one by one to the wrapper's existing record, so the record object
    // itself is not replaced.
    const auto converted = reply->ToBackendSingleResponseData();
    wrapper->Data()->TournamentOptionalField = converted->TournamentOptionalField;
    wrapper->Data()->TournamentResultOptionalField = converted->TournamentResultOptionalField;
    wrapper->Data()->IsUpdatedFromServer = converted->IsUpdatedFromServer;
    wrapper->WriteAsync();
  }

  if (store.HasKey(kProgressIdsKey)) {
    const auto ids = store.GetValue<std::optional<LiveOpsDataIds>>(kProgressIdsKey).value_or(LiveOpsDataIds{});
    // Only the last tournament's progress moves; earlier ones stay in the store.
    if (!ids.ids.empty()) {
      const std::string& key = ids.ids.back();
      // The id is what follows the prefix, which is 20 characters long: "TournamentsProgress_abc"
      // is found at 0, and substr(20) gives "abc". A key without the prefix gives an empty id, but
      // its progress is still moved.
      const std::size_t prefix = key.find(kProgressPrefix);
      const std::string tournamentId =
          prefix == std::string::npos ? std::string() : key.substr(prefix + kProgressPrefix.size());
      if (const auto progress = Take<TournamentsEventProgress>(store, key)) {
        const auto wrapper = TournamentsEventProgressDataWrapper::Create(files);
        TournamentsEventProgressData converted = progress->ToTournamentsEventProgressData();
        // The id comes from the key, so it is set after the conversion and before the record goes
        // to the wrapper.
        converted.TournamentId = tournamentId;
        wrapper->Set(converted);
        wrapper->WriteAsync();
      }
    }
    // The list of ids goes even when it is empty or its last record is absent.
    store.Delete(kProgressIdsKey);
  }

  // This step has its own flag, written at once, so a run that stops after it does not collect the
  // games again. When the flag is already set, the old games key is neither read nor deleted.
  if (!migration->Data()->AreGamesMigrated) {
    MigrateSavedGames();
    migration->Data()->AreGamesMigrated = true;
    migration->WriteAsync();
  }

  store.Delete(Constants::TournamentGamesMigratedKey);
  migration->Data()->IsDataMigratedToLocalStorage = true;
  migration->WriteAsync();
}

// One key may hold either model: an object with Results, or a bare array of entries. Each is tried
// in turn, with its own catch, so that a mismatch in the first does not prevent the second
// attempt. Accepted entries keep their stored order.
void TournamentsMigrateToLocalStorageCommand::MigrateSavedGames() {
  core::IDataProvider& store = *_dataProvider;
  const std::string_view key = Constants::TournamentsSavedGameResultsDataKey;
  std::vector<SavedGameResult> collected;
  try {
    if (const auto model1 = store.GetValue<std::optional<SavedGames>>(key)) {
      for (const GameResult& entry : model1->Results) {
        if (auto result = FromModel1(entry)) collected.push_back(std::move(*result));
      }
    }
  } catch (const base::FormatError&) {
    // The key holds the other model.
  }
  try {
    if (const auto model2 = store.GetValue<std::optional<std::vector<TournamentsSavedGameResult>>>(key)) {
      for (const TournamentsSavedGameResult& entry : *model2) {
        if (auto result = FromModel2(entry)) collected.push_back(std::move(*result));
      }
    }
  } catch (const base::FormatError&) {
    TournamentsAnalytics::OnError("tournaments_migration", "invalid_value");
  }
  // The collected list replaces the file's list instead of extending it, so with nothing collected
  // the file is left untouched.
  if (!collected.empty()) {
    const auto wrapper = TournamentsSavedGameResultsDataWrapper::Create(*_localStorage);
    wrapper->Data()->GameResults = std::move(collected);
    wrapper->WriteAsync();
  }
  // The key is deleted whatever was read, so entries that were dropped are not tried again.
  store.Delete(key);
}

// The steps are nested by what they depend on. Games are moved first and need nothing else; the
// token and tutorial flag need a non-empty token; the tournament's id also needs a non-empty
// SavedTournament, and progress needs all of these.
void MigrateToTournamentModuleCommand::Execute(const TournamentsMigrationData* data,
                                               const storage::LocalStorage& localStorage) {
  if (!data) return;
  std::vector<SavedGameResult> games;
  if (data->SavedGames) {
    for (const SavedGameResult& entry : data->SavedGames->GameResults) {
      // The entries are shared with the caller's data, not copied.
      if (entry && entry->IsValid()) games.push_back(entry);
    }
  }
  // The flag is set just when games were written. Otherwise it stays as it was, and the other
  // command may still collect games from the old store.
  if (!games.empty()) {
    const auto saved = TournamentsSavedGameResultsDataWrapper::Create(localStorage);
    saved->Data()->GameResults = std::move(games);
    saved->WriteAsync();
    const auto migration = TournamentsMigrationDataWrapper::Create(localStorage);
    migration->Data()->AreGamesMigrated = true;
    migration->WriteAsync();
  }
  if (data->SavedUserToken.empty()) return;

  const auto token = UserTokenDataWrapper::Create(localStorage);
  token->Data()->Value = data->SavedUserToken;
  token->WriteAsync();
  const auto ui = TournamentsUiDataWrapper::Create(localStorage);
  ui->Data()->IsTutorialShown = data->IsTutorialPopUpShown;
  ui->WriteAsync();

  if (data->SavedTournament.empty()) return;
  const auto info = TournamentInfoDataWrapper::Create(localStorage);
  info->Data()->Id = data->SavedTournament;
  info->WriteAsync();
  if (data->SavedTournamentProgress) {
    const auto progress = TournamentsEventProgressDataWrapper::Create(localStorage);
    // Set comes first because it supplies the whole record; the id assigned afterwards ties the
    // progress to SavedTournament, whatever id the record brought along.
    progress->Set(*data->SavedTournamentProgress);
    progress->Data()->TournamentId = data->SavedTournament;
    progress->WriteAsync();
  }
}

}  // namespace tessaly::tournaments
