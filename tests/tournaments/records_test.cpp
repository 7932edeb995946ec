/*
 * Fixes the byte layout of the stored and sent tournament records, the checks a decoded record
 * must pass, and the ordering and bookkeeping the records do themselves. Layout tests compare
 * serialized containers with known bytes or alter them by hand; decoding must then either refuse
 * them or keep the fields it knows. The offsets used throughout count from a 19-byte header,
 * followed by the class description, a one-byte marker and the content. ValidTournament supplies
 * an acceptable record that the validity, finish and file tests change. The file test also shows
 * the fallback: when the newest copy fails its checks, the one written before it is read.
 */
#include <gtest/gtest.h>

#include "support/storage/storage_test.h"
#include "tournaments/records/leaderboard_data.h"
#include "tournaments/records/tournaments_containers.h"
#include "tournaments/records/tournaments_files.h"

namespace tessaly::tournaments {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Codec failures are reported, which needs the application.
class TournamentsRecordsTest : public test::StorageTest {};

// Reads two bytes, low byte first: 0x16, 0x00 gives 22. Both bytes become int before the shift, so
// the high one is not lost. There is no range check, so at + 1 must lie inside the container.
std::uint16_t ReadU16(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

TEST_F(TournamentsRecordsTest, RequestWithoutGamesHasTheDocumentedBytes) {
  // The header can be followed by hand. 0x16 is container 22, 0x13 puts the description at 19, its
  // length 0x0F is 15, and 0x22 is 34, the sum of the two, where the marker stands. 0x0A counts
  // the 10 content bytes after the marker. The score group of -100 appears as 9C FF FF FF, in
  // two's complement with the low byte first.
  const Bytes bytes = TournamentsRequestDataGeneratedContainer::SerializeContainer(
      TournamentsRequestData{.TimeZone = 5, .ScoreGroup = -100});
  const Bytes expected = {0x01, 0x16, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0F,
                          0x00, 0x22, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,  // header
                          0x17, 0x03, 0x01, 0xCC, 0x02, 0xCC, 0x03, 0xD1, 0x0A,  // class 23
                          0x0A, 0x02, 0x01, 0xCE, 0x02, 0xCC,                    // class 10
                          0x17,                                                  // marker
                          0x05, 0x00, 0x00, 0x00, 0x9C, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
  EXPECT_EQ(bytes, expected);

  TournamentsRequestData oneGame;
  oneGame.Games.push_back({.Time = 1'700'000'000, .Score = 1});
  // Without games the container takes 19 + 15 + 1 + 10 = 45 bytes, so one game adds 12. The
  // description is the same length either way, because it describes the game's class even when the
  // list is empty.
  EXPECT_EQ(TournamentsRequestDataGeneratedContainer::SerializeContainer(oneGame).size(), 57u);
}

// The description lengths are fixed by the backend's format, so they are checked on the bytes themselves.
TEST_F(TournamentsRecordsTest, ContainersCarryTheFormatsDescriptionLengths) {
  // What one container must show in its bytes. The first id in classes is the container's own
  // class: it opens the description and stands again as the marker behind it.
  struct Case {
    Bytes bytes;
    std::uint16_t containerId;
    std::uint16_t descriptionLength;
    std::vector<std::uint8_t> classes;
  };
  const std::vector<Case> cases = {
      {TournamentsResponseDataGeneratedContainer::SerializeContainer(TournamentsResponseData{}),
       9,
       84,
       {9, 5, 14, 11, 15, 12}},
      {TournamentsSavedGameResultsDataGeneratedContainer::SerializeContainer(TournamentsSavedGameResultsData{}),
       7,
       25,
       {7, 13, 6, 10}},
      {TournamentsRequestDataGeneratedContainer::SerializeContainer(TournamentsRequestData{}), 22, 15, {23, 10}},
      {TournamentsEventProgressDataGeneratedContainer::SerializeContainer(TournamentsEventProgressData{}),
       18,
       28,
       {18}},
      {TournamentsResponseTournamentDataGeneratedContainer::SerializeContainer(TournamentsResponseTournamentData{}),
       5,
       76,
       {5, 14, 11, 15, 12}},
      {LastRequestDataGeneratedContainer::SerializeContainer(LastRequestData{}), 3, 8, {3}},
      {CachedResourcesDataGeneratedContainer::SerializeContainer(CachedResourcesData{}), 2, 7, {2}},
      {UserTokenDataGeneratedContainer::SerializeContainer(UserTokenData{}), 4, 4, {4}},
      {TournamentsUiDataGeneratedContainer::SerializeContainer(TournamentsUiData{}), 8, 6, {8}},
      {TournamentInfoDataGeneratedContainer::SerializeContainer(TournamentInfoData{}), 16, 4, {16}},
      {TournamentsMigrationDataGeneratedContainer::SerializeContainer(api_migration::TournamentsMigrationData{}),
       17,
       6,
       {17}},
      {SavedGameInfoDataGeneratedContainer::SerializeContainer(
           SavedGameInfoData{.GameInfo = std::make_shared<TournamentsRequestGameData>()}),
       6,
       12,
       {6, 10}},
      {CommonPersistantDataGeneratedContainer::SerializeContainer(CommonPersistantData{}), 1, 6, {1}},
  };
  for (const Case& c : cases) {
    // Each case runs the same assertions on the same lines, so the container id is added to a
    // failure to tell which one broke.
    SCOPED_TRACE(c.containerId);
    // Stops here if the container is too short, as the checks below index up to the marker at 19 +
    // descriptionLength without testing the range.
    ASSERT_GT(c.bytes.size(), 19u + c.descriptionLength);
    EXPECT_EQ(ReadU16(c.bytes, 1), c.containerId);
    EXPECT_EQ(ReadU16(c.bytes, 3), 1);
    EXPECT_EQ(c.bytes[5], 19);
    EXPECT_EQ(ReadU16(c.bytes, 9), c.descriptionLength);
    // A single byte is enough for this comparison: the longest description here is 84, which puts
    // the marker at 103.
    EXPECT_EQ(c.bytes[11], 19 + c.descriptionLength);
    EXPECT_EQ(c.bytes[19], c.classes.front());
    // The marker repeats the class id just before the content. For the user token, with a
    // description of 4 bytes, it is byte 23.
    EXPECT_EQ(c.bytes[19 + c.descriptionLength], c.classes.front());
  }
}

TEST_F(TournamentsRecordsTest, ResponseRoundTripsWithEmptyPartsAbsent) {
  TournamentsResponseData response;
  auto tournament = std::make_shared<TournamentsResponseTournamentData>();
  tournament->Uuid = "tn-1";
  tournament->Scores.push_back(std::make_shared<TournamentsResponseTournamentLeaderboardData>(
      TournamentsResponseTournamentLeaderboardData{.U = "me", .P = true, .Ts = 3, .Tt = 10}));
  // The info and the result are left unset, so the round trip can show that an absent part comes
  // back null and not as an empty object.
  response.SetTournament(tournament);

  std::shared_ptr<TournamentsResponseData> read;
  ASSERT_TRUE(TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(response), read));
  ASSERT_TRUE(read->Tournament());
  EXPECT_EQ(read->Tournament()->Uuid, "tn-1");
  EXPECT_EQ(read->Tournament()->Scores.at(0)->Ts, 3);
  EXPECT_FALSE(read->Tournament()->Info());
  EXPECT_FALSE(read->IsFinished());
  // A record that comes from bytes does not count as fresh from the server.
  EXPECT_FALSE(read->IsUpdatedFromServer);

  // A reply with nothing in it is still a proper container: decoding succeeds, and the absence
  // shows as a null tournament.
  std::shared_ptr<TournamentsResponseData> empty;
  ASSERT_TRUE(TournamentsSerializerFacade::TryDeserialize(
      TournamentsSerializerFacade::Serialize(TournamentsResponseData{}), empty));
  EXPECT_EQ(empty->GetActualTournamentResponse(), nullptr);
}

TEST_F(TournamentsRecordsTest, BadContainersAreRefused) {
  Bytes bytes = TournamentsSerializerFacade::Serialize(TournamentsUiData{.IsBannerShown = true});
  std::shared_ptr<TournamentsUiData> read;
  Bytes wrongVersion = bytes;
  // Byte 0 is the format version, which is 1 in the containers this code writes.
  wrongVersion[0] = 2;
  EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize(wrongVersion, read));
  Bytes wrongMarker = bytes;
  // This record's description is 6 bytes long, so its marker is byte 25. It should be 8, the
  // record's class id.
  wrongMarker[19 + 6] = 9;
  EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize(wrongMarker, read));
  // One byte short at the end: the content no longer has the length that the header states.
  EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize(Bytes(bytes.begin(), bytes.end() - 1), read));
  // The undamaged bytes are read last. This shows that the refusals came from the changes, each
  // made on a copy.
  EXPECT_TRUE(TournamentsSerializerFacade::TryDeserialize(bytes, read));
  EXPECT_TRUE(read->IsBannerShown);
}

// A newer build's field 12 of the progress record, written by hand: the known fields survive it.
TEST_F(TournamentsRecordsTest, ProgressWithAnUnknownFieldKeepsTheKnownOnes) {
  TournamentsEventProgressData progress;
  progress.TournamentId = "tn-7";
  progress.PendingScore = 4;
  Bytes bytes = TournamentsSerializerFacade::Serialize(progress);
  // Class 18 grows to 12 fields: the count byte, the description length, the content pointer; then an int32 at the end.
  bytes[19 + 1] = 12;
  // The description ends at 19 + 28 = 47, and the new field's number and type go there. Its length
  // becomes 30, so the content pointer moves to 49. The header bytes changed next lie before the
  // insertion and keep their places.
  bytes.insert(bytes.begin() + 19 + 28, {12, 204});
  bytes[9] = 30;
  bytes[11] = 19 + 30;
  // The highest field number comes last in the content, so its value can simply be appended. The
  // content length in the header grows by the same 4 bytes; without that the container would not
  // add up.
  bytes.insert(bytes.end(), {7, 0, 0, 0});
  bytes[15] += 4;
  std::shared_ptr<TournamentsEventProgressData> read;
  ASSERT_TRUE(TournamentsSerializerFacade::TryDeserialize(bytes, read));
  EXPECT_EQ(read->TournamentId, "tn-7");
  EXPECT_EQ(read->PendingScore, 4);
}

// Makes a small record that passes IsValid: an id, a name, a start before the end and one known
// trophy, with no rows. Each call builds new objects, so a test can alter one without touching
// another. Tests also rely on its values, such as the end time of 200.
TournamentRecord ValidTournament() {
  auto info = std::make_shared<TournamentsResponseTournamentInfoData>();
  info->Name = "Cup";
  info->StartTime = 100;
  info->EndTime = 200;
  info->Trophies.push_back(
      std::make_shared<TournamentsResponseTournamentTrophyData>(TournamentsResponseTournamentTrophyData{
          .AwardResourceId = 1001, .Type = "total_score", .Medal = "gold", .MaxPlace = 1}));
  auto tournament = std::make_shared<TournamentsResponseTournamentData>();
  tournament->Uuid = "tn-1";
  tournament->SetInfo(info);
  return tournament;
}

TEST_F(TournamentsRecordsTest, TournamentValidity) {
  using Change = std::function<void(TournamentsResponseTournamentData&)>;
  using Row = TournamentsResponseTournamentLeaderboardData;
  // Wraps a row in a shared_ptr so a case can spell out just the fields it cares about and leave
  // the others at their defaults.
  const auto row = [](Row value) { return std::make_shared<Row>(value); };
  // Each case makes one change to the valid record. Zones run from -12 to 12 with both ends
  // allowed. Rows may be missing altogether, as in the first case, but once there are some, one of
  // them must be the player's.
  const std::vector<std::tuple<std::string, Change, bool>> cases = {
      {"as made", [](auto&) {}, true},
      {"no uuid", [](auto& t) { t.Uuid.clear(); }, false},
      {"zone 12", [](auto& t) { t.TimeZone = 12; }, true},
      {"zone -12", [](auto& t) { t.TimeZone = -12; }, true},
      {"zone 13", [](auto& t) { t.TimeZone = 13; }, false},
      {"zone -13", [](auto& t) { t.TimeZone = -13; }, false},
      {"lowest int zone", [](auto& t) { t.TimeZone = std::numeric_limits<std::int32_t>::min(); }, false},
      {"no trophies", [](auto& t) { t.Info()->Trophies.clear(); }, false},
      {"null trophy", [](auto& t) { t.Info()->Trophies.push_back(nullptr); }, false},
      {"bad medal", [](auto& t) { t.Info()->Trophies[0]->Medal = "tin"; }, false},
      {"start after end", [](auto& t) { t.Info()->StartTime = 300; }, false},
      {"end beyond dates", [](auto& t) { t.Info()->EndTime = std::numeric_limits<std::int64_t>::max(); }, false},
      {"player row", [&](auto& t) { t.Scores = {row({.U = "me", .P = true})}; }, true},
      {"no player row", [&](auto& t) { t.Scores = {row({.U = "rival"})}; }, false},
      {"negative total", [&](auto& t) { t.Scores = {row({.U = "me", .P = true, .Ts = -1})}; }, false},
      {"null row",
       [&](auto& t) {
         // The player's row is present and valid, so it is the null entry beside it that makes the
         // record invalid.
         t.Scores = {row({.U = "me", .P = true}), nullptr};
       },
       false},
  };
  for (const auto& [name, change, isValid] : cases) {
    // A fresh record for each case keeps one change from leaking into the next.
    const TournamentRecord tournament = ValidTournament();
    change(*tournament);
    EXPECT_EQ(tournament->IsValid(), isValid) << name;
  }
}

TEST_F(TournamentsRecordsTest, ResultAndForceKill) {
  TournamentsResponseData response;
  response.SetTournament(ValidTournament());
  EXPECT_FALSE(response.IsForceKill());
  // The response shares this object, so setting its status later changes what the response reports
  // without another call to SetTournamentResult.
  auto result = ValidTournament();
  result->Status = "finished";
  response.SetTournamentResult(result);
  EXPECT_TRUE(response.IsFinished());
  EXPECT_FALSE(response.IsForceKill());
  // While a result is set it takes precedence over the running tournament. The comparison is of
  // pointers: the same object must come back, not an equal one.
  EXPECT_EQ(response.GetActualTournamentResponse(), result);
  // This status turns the same result from an ordinary finish into a forced end.
  result->Status = "not.found";
  EXPECT_TRUE(response.IsForceKill());
  // Dropping the result makes the running tournament the current one again.
  response.ClearFinish();
  EXPECT_EQ(response.GetActualTournamentResponse(), response.Tournament());
}

TEST_F(TournamentsRecordsTest, LeaderboardOrder) {
  using Row = TournamentsResponseTournamentLeaderboardData;
  // Higher totals come first, and equal totals go by the earlier time, so e at 2 precedes c and d
  // at 9. Those two tie completely and keep the order they were added in. So do a and b: at a
  // total of 0 the time is ignored, or b at 1 would precede a at 5.
  const std::vector<Row> rows = {{.U = "a", .Ts = 0, .Tt = 5}, {.U = "b", .Ts = 0, .Tt = 1},
                                 {.U = "c", .Ts = 3, .Tt = 9}, {.U = "d", .Ts = 3, .Tt = 9},
                                 {.U = "e", .Ts = 3, .Tt = 2}, {.U = "f", .Ts = 7, .Tt = 50}};
  LeaderboardData board{.type = LeaderboardType::total_score};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    board.data.emplace_back(std::make_shared<Row>(rows[i]), false);
    // Pos starts as the order of adding, before any sorting.
    board.data.back().Pos = static_cast<std::int32_t>(i);
  }
  board.Sort();
  std::string order;
  // The names are joined so that one failed comparison prints the whole order.
  for (const auto& entry : board.data) order += entry.Name();
  EXPECT_EQ(order, "fecdab");
  EXPECT_EQ(board.data[3].Pos, 3);
}

TEST_F(TournamentsRecordsTest, SeenListsReadMissingBoardsAsUnseenAndGrowOnWrite) {
  TournamentsEventProgressData progress;
  // With no lists yet, every board reads as -1, meaning not seen. It cannot be 0, which is a real
  // rank, the first place.
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::total_score), -1);
  progress.CreateSeenData(1);
  // The arguments are the board's index, the rank and the score, which go into two parallel lists.
  progress.ModifySeenData(0, 4, 2);
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::total_score), 4);
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::max_score), -1);
  // The best-score board turned up after the lists were made.
  progress.ModifySeenData(1, 6, 1);
  EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<std::int32_t>{4, 6}));
  EXPECT_EQ(progress.SeenPlayerScores, (std::vector<std::int32_t>{2, 1}));
  // Writing at index 3 of lists two long grows both to four. The skipped board 2 is filled with -1
  // in both, so it still reads as unseen.
  progress.ModifySeenData(3, -1, 5);
  EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<std::int32_t>{4, 6, -1, -1}));
  EXPECT_EQ(progress.SeenPlayerScores, (std::vector<std::int32_t>{2, 1, -1, 5}));

  // A record can hold ranks without scores. Filling it in gives the scores the ranks' length, two
  // zeros here, so one index serves both lists.
  TournamentsEventProgressData old;
  old.SeenPlayerRanks = {3, 8};
  old.TryPopulateSeen();
  EXPECT_EQ(old.SeenPlayerScores, (std::vector<std::int32_t>{0, 0}));
}

TEST_F(TournamentsRecordsTest, CustomValues) {
  TournamentsEventProgressData progress;
  // The result tells whether anything changed: true for a new key, false for the same value again,
  // true for a different value, which replaces the old one under its key.
  EXPECT_TRUE(progress.TrySetCustomValue("BannerShowed", "True"));
  EXPECT_FALSE(progress.TrySetCustomValue("BannerShowed", "True"));
  EXPECT_TRUE(progress.TrySetCustomValue("BannerShowed", "False"));
  EXPECT_EQ(progress.TryGetCustomValue("BannerShowed"), "False");
  // A missing key gives nullopt, which keeps it apart from a key whose value is an empty text.
  EXPECT_EQ(progress.TryGetCustomValue("Other"), std::nullopt);
  // An empty key is a caller's mistake and throws; it is not reported as false, which would look
  // like an unchanged value.
  EXPECT_THROW(progress.TrySetCustomValue("", "x"), base::ArgumentError);
}

// A stored record that decodes but holds what its code cannot use gives way to the copy before it: a tournament's end
// beyond the calendar stopped every launch at its banner, a control character in its bundle's name kept the bundle
// from ever being fetched.
TEST_F(TournamentsRecordsTest, AStoredRecordThatCannotBeUsedGivesWayToItsOlderCopy) {
  using Change = std::function<void(TournamentsResponseData&)>;
  // The times are in seconds. The calendar ends at about 253 billion, in year 9999, far below
  // 8,830 billion, and begins at about -62 billion, in year 1, which -70 billion comes before.
  // Each changed record still encodes and decodes as bytes, so it takes a check of the values to
  // turn it away.
  const std::vector<std::pair<std::string, Change>> cases = {
      {"end beyond the calendar", [](auto& r) { r.Tournament()->Info()->EndTime = 8'830'000'000'000; }},
      {"start before it", [](auto& r) { r.Tournament()->Info()->StartTime = -70'000'000'000; }},
      {"control character in the bundle's name", [](auto& r) { r.Tournament()->Info()->Zgas = "tournaments\x01"; }},
      {"bundle's name leaving its folder", [](auto& r) { r.Tournament()->Info()->Zgas = "../settings.json"; }},
      {"calibration games below none", [](auto& r) { r.Tournament()->GamesLeft = -1; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    // Clears the copies of the previous case, so the older copy found below can come only from
    // this one.
    base::RemoveFolder(TournamentsPaths::Directory());
    const auto wrapper = TournamentsResponseDataWrapper::Create(Storage());
    wrapper->Data()->SetTournament(ValidTournament());
    wrapper->Data()->Tournament()->Info()->Zgas = "tournaments_default";
    // The first write stores the good record. The change is then made in place on the same data,
    // and the second write makes the altered record the newest copy.
    wrapper->Write();
    change(*wrapper->Data());
    wrapper->Write();
    // A new wrapper reads from the files: the newest copy fails its check, so the values below are
    // those of the first write.
    const auto read = TournamentsResponseDataWrapper::Create(Storage())->Data();
    ASSERT_NE(read->Tournament(), nullptr);
    EXPECT_EQ(read->Tournament()->Info()->EndTime, 200);
    EXPECT_EQ(read->Tournament()->Info()->Zgas, "tournaments_default");
    EXPECT_EQ(read->Tournament()->GamesLeft, 0);
    // The copy read is written again as the newest, on a worker, before the next case clears the folder.
    Settle();
  }
}

TEST_F(TournamentsRecordsTest, TheOtherFilesCheckTheirCountsTimesAndNames) {
  TournamentsEventProgressData progress;
  // -1 is allowed in the seen ranks because it marks an unseen board. The first change below sets
  // -2, just past that limit.
  progress.SeenPlayerRanks = {-1, 4};
  progress.PendingScore = 3;
  std::shared_ptr<TournamentsEventProgressData> readProgress;
  EXPECT_TRUE(
      TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(progress), readProgress));
  for (const auto& change : std::vector<std::function<void(TournamentsEventProgressData&)>>{
           [](auto& p) { p.SeenPlayerRanks[1] = -2; },
           [](auto& p) { p.PendingScore = -1; },
           [](auto& p) { p.InitialGamesToCalibrate = -5; },
       }) {
    // The copy owns its own lists, so each change is tested alone and the base record stays valid
    // for the next one.
    TournamentsEventProgressData damaged = progress;
    change(damaged);
    // The values are checked on reading: Serialize encodes the record as it stands, and
    // TryDeserialize turns it down.
    EXPECT_FALSE(
        TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(damaged), readProgress));
  }

  std::shared_ptr<CachedResourcesData> readResources;
  // A name with a folder inside it, such as tn/cup, is accepted. What is refused is a path from
  // the root, as in the next record, or one that climbs out of its folder.
  const CachedResourcesData resources{.CachedAppVersion = "1.0", .CachedResources = {"tournaments_default", "tn/cup"}};
  EXPECT_TRUE(
      TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(resources), readResources));
  const CachedResourcesData outside{.CachedResources = {"/etc/passwd"}};
  EXPECT_FALSE(
      TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(outside), readResources));

  TournamentsSavedGameResultsData saved;
  saved.GameResults.push_back(std::make_shared<TournamentsSavedGameResultData>(TournamentsSavedGameResultData{
      .ResultId = 1, .Token = "user-1", .Result = std::make_shared<SavedGameInfoData>()}));
  saved.GameResults[0]->Result->GameInfo =
      std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{.Time = 1'700'000'000, .Score = 5});
  std::shared_ptr<TournamentsSavedGameResultsData> readSaved;
  EXPECT_TRUE(TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(saved), readSaved));
  // The saved list reaches this game through shared pointers, so the change shows in the next
  // Serialize. The lowest 64-bit value lies far before the calendar's first year, and one such
  // time makes the entire list unreadable.
  saved.GameResults[0]->Result->GameInfo->Time = std::numeric_limits<std::int64_t>::min();
  EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize(TournamentsSerializerFacade::Serialize(saved), readSaved));
}

}  // namespace
}  // namespace tessaly::tournaments
