// The one-time move of the older key/value storage, on a store of the test's own.

#include <map>

#include "core/data/data_provider.h"
#include "core/json/json_provider.h"
#include "support/storage/storage_test.h"
#include "tournaments/records/obsolete_records.h"
#include "tournaments/records/storage_migration.h"
#include "tournaments/records/tournaments_files.h"

namespace tessaly::tournaments {
namespace {

/// Texts by key, as the application's stored settings keep them.
class MemoryDataProvider final : public core::IDataProvider {
 public:
  // The transparent comparator std::less<> lets find and contains take a string_view without
  // building a std::string for each lookup.
  std::map<std::string, std::string, std::less<>> texts;

  void Delete(std::string_view key) override {
    // The entry is found first and erased by iterator, since looking up through the transparent
    // comparator needs no std::string. A key that is absent changes nothing.
    if (const auto found = texts.find(key); found != texts.end()) texts.erase(found);
  }
  void DeleteAll() override { texts.clear(); }
  bool HasKey(std::string_view key) const override { return texts.contains(key); }
  void ForceSave() override {}

 protected:
  // A slot is turned into text on the way in, so a test can seed or inspect the same map with
  // plain strings.
  void Store(std::string_view key, const core::DataSlot& value) override {
    texts[std::string(key)] = value.ToText(_json);
  }
  void Load(std::string_view key, core::DataSlot& value) override {
    const auto found = texts.find(key);
    // An absent key and an empty text both leave the slot as the caller prepared it, so an entry
    // stored as "" reads like one that was never stored.
    if (found != texts.end() && !found->second.empty()) value.FromText(found->second, _json);
  }

 private:
  core::DotNetJsonProvider _json;
};

class TournamentsMigrationTest : public tessaly::test::StorageTest {
 protected:
  // Moves what the store holds at this moment into the file storage. Settle follows so that checks
  // made after this call see finished writes and not ones still under way on a worker.
  void Migrate() {
    TournamentsMigrateToLocalStorageCommand(store, SharedStorage()).Execute();
    Settle();
  }
  // Held by shared_ptr because each Migrate hands it to a new command. The same map serves every
  // run within one test, so a second run meets whatever the first one left.
  std::shared_ptr<MemoryDataProvider> store = std::make_shared<MemoryDataProvider>();
};

TEST_F(TournamentsMigrationTest, EveryOldEntryMovesToItsFileAndIsDeleted) {
  // One entry for each old key, with awkward values mixed in: an award at the top of the unsigned
  // 32-bit range, an award that is a word, a custom value given twice and a saved game at time 0.
  store->texts = {
      {"TournamentsUserToken", "user-1"},
      {"TournamentsTournament", R"({"id": "tn-9"})"},
      {"TournamentsTutorialShown", "True"},
      {"TournamentsAppVersion", "0.9"},
      {"TournamentsCachedResources", R"({"Resources": ["a", "b"]})"},
      {"TournamentsSingleRequestInfo", R"({"timezone": 3, "score_group": 4, "serverState": "s7"})"},
      {"TournamentsSingleRequest",
       R"({"tournament": {"uuid": "tn-9", "games_left": 1, "info": {"name": "Cup", "start_time": 5, "end_time": 9,
           "trophies": [{"award": "4294967295", "type": "total_score", "medal": "gold", "max_place": 1}]},
           "achievements": [{"trophy": "x", "award": "gold"}]}})"},
      {"TournamentsProgressIdsKey", R"({"ids": ["TournamentsProgress_tn-8", "TournamentsProgress_tn-9"]})"},
      {"TournamentsProgress_tn-8", R"({"PendingScore": 8})"},
      {"TournamentsProgress_tn-9", R"({"PendingScore": 2, "CustomValues": [{"Key": "BannerShowed", "Value": "True"},
           {"Key": "BannerShowed", "Value": "False"}]})"},
      {"TournamentsSavedGameResults",
       R"([{"ResultId": 5, "Token": "user-1", "Result": {"GameInfo": {"time": 100, "score": 1}}},
           {"ResultId": 6, "Token": "user-1", "Result": {"GameInfo": {"time": 0, "score": 1}}}])"},
      {"TournamentGamesMigratedKey", "True"},
  };
  Migrate();

  EXPECT_EQ(UserTokenDataWrapper::Create(Storage())->Data()->Value, "user-1");
  EXPECT_EQ(TournamentInfoDataWrapper::Create(Storage())->Data()->Id, "tn-9");
  EXPECT_TRUE(TournamentsUiDataWrapper::Create(Storage())->Data()->IsTutorialShown);
  // Two old keys, the application version and the resource list, end up in one record.
  const auto cached = CachedResourcesDataWrapper::Create(Storage())->Data();
  EXPECT_EQ(cached->CachedAppVersion, "0.9");
  EXPECT_EQ(cached->CachedResources, (std::vector<std::string>{"a", "b"}));
  const auto last = LastRequestDataWrapper::Create(Storage())->Data();
  EXPECT_EQ(last->TimeZone, 3);
  EXPECT_EQ(last->ServerState, "s7");

  const auto reply = TournamentsResponseDataWrapper::Create(Storage())->Data();
  ASSERT_TRUE(reply->Tournament());
  ASSERT_TRUE(reply->Tournament()->Info());
  EXPECT_FALSE(reply->Tournament()->Info()->HasMaxScore) << "no application part";
  // 4294967295 is 2^32 - 1 and arrives as text. It must be read as unsigned, as a signed 32-bit
  // number cannot hold it.
  EXPECT_EQ(reply->Tournament()->Info()->Trophies.at(0)->AwardResourceId, 4294967295u);
  // The achievement's award was the word "gold". Text that is no number reads as 0 and does not
  // cost the rest of the reply.
  EXPECT_EQ(reply->Tournament()->Achievements.at(0)->Award, 0u);

  // The list of ids names tn-8 and then tn-9, and the progress of the last one is taken. Its
  // BannerShowed value is stored twice, "True" and then "False", and the later one wins.
  const auto progress = TournamentsEventProgressDataWrapper::Create(Storage())->Data();
  EXPECT_EQ(progress->TournamentId, "tn-9");
  EXPECT_EQ(progress->PendingScore, 2);
  EXPECT_EQ(progress->TryGetCustomValue("BannerShowed"), "False");

  const auto saved = TournamentsSavedGameResultsDataWrapper::Create(Storage())->Data();
  ASSERT_EQ(saved->GameResults.size(), 1u) << "a game at time 0 is dropped";
  EXPECT_EQ(saved->GameResults[0]->ResultId, 5);

  // Only the last tournament's progress moves; the earlier key stays.
  EXPECT_EQ(store->texts.size(), 1u);
  // Twelve entries were seeded and one is left, so the list of progress ids and the old migration
  // mark are deleted along with the data they described.
  EXPECT_TRUE(store->HasKey("TournamentsProgress_tn-8"));
}

TEST_F(TournamentsMigrationTest, OldestSavedGamesAndEmptyValuesAndASecondRun) {
  // The oldest shape wraps the list in an object under "Results", names the game "RequestInfo" and
  // writes its numbers as text. The list above was a bare array with "GameInfo" and real numbers,
  // and both must be readable.
  store->texts = {
      {"TournamentsUserToken", ""},
      {"TournamentsSavedGameResults",
       R"({"Results": [{"ResultId": 1, "Token": "u", "Result": {"RequestInfo": {"time": "50", "score": "2"}}},
           {"ResultId": 2, "Token": "u", "Result": {"RequestInfo": {"time": "60", "score": "-1"}}}]})"},
  };
  Migrate();
  // An empty token produces no file, yet its old key is deleted too, as the empty map below shows.
  EXPECT_FALSE(UserTokenDataWrapper::Create(Storage())->IsExistsOnDisk());
  const auto saved = TournamentsSavedGameResultsDataWrapper::Create(Storage())->Data();
  // The first game's "50" and "2" are converted to numbers and kept. The second has a score of
  // "-1" and is dropped, so one of the two remains.
  ASSERT_EQ(saved->GameResults.size(), 1u);
  EXPECT_EQ(saved->GameResults[0]->Game()->Time, 50);
  EXPECT_TRUE(store->texts.empty());

  // A key that turns up after the first run shows whether the second does any work: had it run
  // again, this entry would have been moved and deleted.
  store->texts["TournamentsUserToken"] = "late";
  Migrate();
  EXPECT_TRUE(store->HasKey("TournamentsUserToken")) << "the move runs once";
}

TEST_F(TournamentsMigrationTest, AHostsGamesWithoutATokenBringNothingElse) {
  // The tutorial flag and the tournament are filled in but no user token is set, so the checks
  // below can tell the games, which are kept, from the rest, which is left out.
  TournamentsMigrationData handOver;
  handOver.IsTutorialPopUpShown = true;
  handOver.SavedTournament = "tn-3";
  handOver.SavedGames = TournamentsSavedGameResultsData::Empty();
  auto game = std::make_shared<SavedGameInfoData>();
  // A score of 0 is a valid game here, as long as its time is above zero.
  game->GameInfo = std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{.Time = 9, .Score = 0});
  handOver.SavedGames->GameResults.push_back(std::make_shared<TournamentsSavedGameResultData>(
      TournamentsSavedGameResultData{.ResultId = 3, .Token = "u", .Result = game}));
  MigrateToTournamentModuleCommand::Execute(&handOver, Storage());
  Settle();
  EXPECT_EQ(TournamentsSavedGameResultsDataWrapper::Create(Storage())->Data()->GameResults.size(), 1u);
  // The mark is stored even though the games were the one thing brought over.
  EXPECT_TRUE(TournamentsMigrationDataWrapper::Create(Storage())->Data()->AreGamesMigrated);
  // Asking for the file itself is stricter than reading the flag: a record holding default values
  // would read the same whether or not it had been written.
  EXPECT_FALSE(TournamentsUiDataWrapper::Create(Storage())->IsExistsOnDisk());
  EXPECT_FALSE(TournamentInfoDataWrapper::Create(Storage())->IsExistsOnDisk());
}

}  // namespace
}  // namespace tessaly::tournaments
