// The tournaments module's stored files, each read by its own wrapper as a start reads it, and the stored reply made
// into the tournament that the menu's banner counts down. Seeds are the files of a session on the loopback backend.
// The first byte picks the file.

#include "base/files.h"
#include "base/tasks.h"
#include "core/utils/z_time.h"
#include "engine/scene/main_thread.h"
#include "fuzz/support/reports.h"
#include "fuzz/support/running.h"
#include "fuzz/support/target.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_stats_events_controller.h"

namespace tessaly::fuzz {
namespace {

using namespace tournaments;

/// Reads the file with its wrapper, and asks of the record what the module asks.
struct File {
  const char* name;
  void (*read)(const storage::LocalStorage& files);
};

template <class Wrapper>
auto ReadWith(const storage::LocalStorage& files) {
  return Wrapper::Create(files)->Data();
}

const File kFiles[] = {
    {kTournamentsResponseFile,
     [](const storage::LocalStorage& files) { ReadWith<TournamentsResponseDataWrapper>(files); }},
    {kTournamentInfoFile, [](const storage::LocalStorage& files) { ReadWith<TournamentInfoDataWrapper>(files); }},
    {kEventsProgressFile,
     [](const storage::LocalStorage& files) { ReadWith<TournamentsEventProgressDataWrapper>(files); }},
    {kSavedGameResultsFile,
     [](const storage::LocalStorage& files) { ReadWith<TournamentsSavedGameResultsDataWrapper>(files); }},
    {kLastRequestFile, [](const storage::LocalStorage& files) { ReadWith<LastRequestDataWrapper>(files); }},
    {kUiDataFile, [](const storage::LocalStorage& files) { ReadWith<TournamentsUiDataWrapper>(files); }},
    {kCachedResourcesFile, [](const storage::LocalStorage& files) { ReadWith<CachedResourcesDataWrapper>(files); }},
    {kUserTokenFile, [](const storage::LocalStorage& files) { ReadWith<UserTokenDataWrapper>(files); }},
    {kMigrationDataFile, [](const storage::LocalStorage& files) { ReadWith<TournamentsMigrationDataWrapper>(files); }},
};

struct Store : tournaments::test::TournamentsTest {
  Store() {
    services = {.localStorage = SharedStorage(),
                .clock = std::make_shared<TimeStampController>(),
                .stats = std::make_shared<TournamentsStatsEventsController>(),
                .uiController = std::make_shared<NoTournamentsUiController>()};
    services.stats->Initialize([](const std::string&) {}, [](const std::string&, int) {});
    DropReports();
  }

  static base::Path CopyOf(const char* name) { return TournamentsPaths::Directory() / (std::string(name) + "_back00"); }

  /// The model that a start makes of the stored reply and the stored progress, and the banner's countdown.
  void MakeTournament() {
    const auto response = TournamentsResponseDataWrapper::Create(Storage())->Data();
    TournamentEvent tournament(*response, services);
    tournament.UpdateWithResponse(response->GetActualTournamentResponse().get(), /*isUpdatedFromServer=*/false);
    tournament.LocalTotalScore();
    for (int board = 0; board < static_cast<int>(tournament.Leaderboards().size()); ++board) {
      tournament.GetPlayerRank(board);
      tournament.GetRankDelta(board);
    }
    const std::int64_t left = std::max<std::int64_t>(0, tournament.FinishDate() - services.clock->ServerTimeStamp());
    core::ZTime::Now() + base::TimeSpan::FromSeconds(static_cast<double>(left));
  }

  TournamentModelServices services;
};

}  // namespace

Seeds MakeSeeds() {
  auto& store = Running<Store>();
  store.Start();
  store.WinLevel();
  store.Settle();
  store.Stop();
  base::WaitForAllTasks();
  // The fixture's tournaments fetch no bundle from the asset server, so the session's record of fetched resources
  // names none; a copy that names two goes in as well, so that names reach the record's check.
  const auto cached = CachedResourcesDataWrapper::Create(store.Storage());
  cached->Add("tournaments_leaderboards");
  cached->Add("tournaments_rewards");
  Check(cached->Write().IsSuccess, "the record of fetched resources is written");
  Seeds seeds;
  for (std::size_t file = 0; file < std::size(kFiles); ++file) {
    for (const base::Path& copy : base::ListFiles(TournamentsPaths::Directory())) {
      if (copy.filename().native().starts_with(std::string(kFiles[file].name) + "_back")) {
        seeds.push_back(WithChoice(file, base::ReadFile(copy)));
      }
    }
  }
  Check(seeds.size() >= 5, "a session stores its reply, its tournament and its progress");
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& store = Running<Store>();
  const File& file = kFiles[TakeChoice(input, std::size(kFiles))];
  base::RemoveFolder(TournamentsPaths::Directory());
  base::CreateFolders(TournamentsPaths::Directory());
  base::WriteFile(Store::CopyOf(file.name), input);
  file.read(store.Storage());
  store.MakeTournament();
  // The reports that the readers queued for the main thread.
  base::WaitForAllTasks();
  engine::MainThread::RunQueued();
}

}  // namespace tessaly::fuzz
