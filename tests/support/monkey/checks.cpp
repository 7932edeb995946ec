/*
 * Compares what the game shows, stores and reports with what must hold after random play, and
 * throws a base::Error that describes the first mismatch. One group reads analytics and saved
 * progress, a second looks at a match whose animations have ended, and a third walks the files
 * that the features keep on disk. The file checks share a pattern: collect the paths that an index
 * knows, test those that exist, then reject strangers in the folder. The checks change no game
 * state, but reading the analytics empties them and adds to the monkey's counts, which the check
 * of wins relies on.
 */
#include "support/monkey/checks.h"

#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/tasks.h"
#include "core/di/project_context.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "engine/assets/bundle.h"
#include "engine/device/device.h"
#include "engine/input/raycast.h"
#include "engine/scene/main_thread.h"
#include "engine/text/label.h"
#include "events/framework/events_controller.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/records/serializers.h"
#include "events/packages/sub_controller_packages.h"
#include "game/match/match.h"
#include "game/rules/game_constants.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/game_window_components_provider.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "storage/local_storage/backups.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/app/feature_controllers.h"
#include "support/game_screen/match_player.h"
#include "support/monkey/monkey.h"
#include "support/monkey/screen.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::test {
namespace {

// The fault text is an ordinary argument, so it is built even when the check holds. Whatever goes
// into it must be valid in the passing case too, and a pointer used in it needs its own guard or
// an earlier check.
void Require(bool holds, const std::string& fault) {
  if (!holds) throw base::Error(fault);
}

// Decides by what the monkey has done so far: a failed download is excused once it has been
// offline, a late tournament result once it has outwaited results. For the rare words, source "qu"
// with object "quark" passes, while source "qua" fails on its length.
bool IsExpected(const AnalyticsEvent& report, const Monkey& monkey) {
  if (report["reason"] == "download_error") return monkey.HasBeenOffline;
  if (report["source"] == "tournaments_late_result") return monkey.HasOutwaitedResults;
  // Some rare words count but have no definition. They are reported under their first two letters.
  return report["reason"] == "no_data" && report["source"].size() == 2 &&
         report["object"].starts_with(report["source"]);
}

// Takes the events gathered since the last call and empties the list before judging them, so that
// none is counted twice, even if one of them throws.
void ReadEvents(Monkey& monkey) {
  MonkeyCounts& counts = monkey.Counts;
  const std::vector<AnalyticsEvent> events = AnalyticsEvents();
  if (!events.empty()) ClearAnalyticsEvents();
  for (const AnalyticsEvent& event : events) {
    // A handled exception does not stop the game, so this is where one comes to light. Unless it
    // is expected, the run ends here with the whole event in the message.
    if (event.name == "game_handled_exception") {
      Require(IsExpected(event, monkey), "A handled exception: " + event.json);
    }
    if (event.name == "g_move") ++counts.words;
    if (event.name != "g_game_finish") continue;
    // The nested conditional yields the counter itself, not a copy, so the increment lands in the
    // chosen one. A result that is neither "win" nor "lose" counts as a tie, whatever it says.
    ++(event["result"] == "win" ? counts.won : event["result"] == "lose" ? counts.lost : counts.tied);
  }
}

// Holds at any moment of an unfinished match, not just at rest: the round and both scores in
// memory must already be in the stored progress. With no match on screen, or a completed one,
// there is nothing to compare.
void CheckMatchIsStored() {
  const auto manager = MatchOnScreen();
  if (!manager || manager->IsGameCompleted()) return;
  const game::Match& match = manager->Match();
  const Progress stored = *Progress::Read();
  Require(stored.round == match.Round() &&
              stored.playerScore == match.Scores().GetScoreForPlayer(game::GameConstants::Player1Id) &&
              stored.opponentScore == match.Scores().GetScoreForPlayer(game::GameConstants::Player2Id),
          base::Format("Round {0} is on screen, but {1} is stored", match.Round(), stored.Describe()));
}

// The level at which the session began implies the wins before it, and those counted since are
// added. Starting at level 5 with 2 wins counted, 4 + 2 = 6 must be stored. With no stored
// progress the check is skipped.
void CheckWinsAreKept(const Monkey& monkey) {
  const auto progress = Progress::Read();
  const int wins = monkey.Session().level - 1 + monkey.Counts.won;
  if (progress) Require(progress->levelsWon == wins, base::Format("{0} wins became {1}", wins, progress->levelsWon));
}

// Compares text with text, so a counter still rolling towards its value would fail. Needs a match
// on screen and its animations finished.
void CheckScoreIsShown(game::PlayerId player) {
  const auto label = CurrentField().CountersView().GetMainCounterRect(player)->GetComponentInChildren<engine::Label>();
  const std::string score = std::to_string(MatchOnScreen()->Match().Scores().GetScoreForPlayer(player));
  Require(label->Text() == score, "A counter shows " + label->Text() + " for " + score);
}

void RequireReachable(const engine::Node& node, std::string_view name) {
  if (IsReachable(node)) return;
  // The ray is cast at the node's centre only to name the culprit in the message. An inactive node
  // has no use for it, and if the ray meets nothing the message says the node may be hidden.
  const base::Ref<engine::Node> cover = node.IsActiveInHierarchy() ? engine::Raycast(ScreenCenter(node)) : nullptr;
  Require(false, std::string(name) + " is covered" + (cover ? " by " + cover->Path() : std::string(", or hidden")));
}

// Needs a match screen with nothing lawfully on top of it; the caller rules that out. A button
// that can't be found is a fault of its own, checked first because the next call dereferences it.
void CheckNothingIsCovered() {
  for (const char* button : {"navigation/back", "actions/settings", "buttons/submit"}) {
    const base::Ref<engine::Node> node = TryFindNode(button);
    Require(static_cast<bool>(node), std::string(button) + " is missing");
    RequireReachable(*node, button);
  }
  for (const auto& tile : CurrentField().Board().Cells()) RequireReachable(tile->GetNode(), tile->GetNode().Path());
}

// Ties three views of one tile together: its own selected flag, the deck's list of answer cells
// and its parent in the scene. A tile in the word must hang under the deck's row, any other under
// its own holder.
void CheckTileAtRest(const game_screen::Cell& tile, const game_screen::AnswerView& deck) {
  constexpr float kTolerance = 1;
  const engine::Node& node = tile.GetNode();
  const std::string name = base::Format("The tile {0} at {1}", std::string(1, tile.State()->Character()), node.Path());
  // Compares addresses, not letters, since two tiles may carry the same character.
  const bool isInWord = std::ranges::any_of(deck.AnswerCells(), [&](const auto& cell) { return cell.Get() == &tile; });

  Require(!tile.IsDragged(), name + " is dragged by nobody");
  Require(tile.IsSelected() == isInWord, name + " and the deck disagree");
  Require(node.Parent() == (isInWord ? &deck.Row() : &tile.HolderParent().GetNode()), name + " has not landed");
  // Position is tested for tiles on the board, not for those in the word. A distance of 0.5 from
  // the slot passes; exactly 1 does not.
  Require(
      isInWord || engine::Distance(node.AnchoredPosition(), tile.HolderParent().CellAnchoredPosition()) < kTolerance,
      name + " lies beside its slot");
}

/// A package file as its reader opens it: levels are a resource package, the others asset bundles.
bool Opens(const base::Path& file, bool isResourcePackage) {
  // A reader that throws base::Error counts as a file that does not open, so the caller can report
  // it under the package's name. Other exceptions pass through.
  try {
    if (isResourcePackage) return storage::ZVRPackageParser().Initialize(file);
    const auto bundle = engine::Bundle::OpenFile(file);
    return bundle && bundle->IsOpen();
  } catch (const base::Error&) {
    return false;
  }
}

/// The size that the master config in use gives for exactly that version of the package, if it names it.
std::optional<std::uint32_t> ConfiguredSize(const events::CachedPackageMeta& meta) {
  const auto* controller = events::EventsController::Instance();
  const auto config =
      controller && controller->MasterConfig() ? controller->MasterConfig()->CurrentMasterConfig() : nullptr;
  // Without a controller or a config there is no size to hold the file to, and the caller then
  // tests just that it opens.
  if (!config) return std::nullopt;
  for (const auto& event : config->Content) {
    if (!event) continue;
    for (const auto& package : event->Packages) {
      // The version has to match exactly. If version 100 is on disk and the config already names
      // 200, the sizes may rightly differ, so none is returned. A size of 0 is treated as not
      // given.
      if (package && package->PackageType == meta.PackageType && package->PackageId == meta.PackageId &&
          package->UpdatedAtUnix == meta.PackageVersion && package->SizeBytes != 0) {
        return package->SizeBytes;
      }
    }
  }
  return std::nullopt;
}

/// A file that is gone is fine: the registry drops its entry at the next look, and the event fetches it again.
void CheckPackageFile(const base::Path& file, const events::CachedPackageMeta& meta, std::string_view what) {
  if (!base::FileExists(file)) return;
  const std::string name = base::Format("The events' {0} {1}", what, file.filename().string());
  if (const auto size = ConfiguredSize(meta)) {
    Require(base::FileSize(file) == std::int64_t{*size},
            base::Format("{0} has {1} bytes of {2}", name, base::FileSize(file), *size));
  }
  // Opening is tested whether or not a size was known, since a file of the right length can still
  // hold bad content.
  Require(Opens(file, meta.PackageType == static_cast<std::uint32_t>(events::EventPackageType::Levels)),
          name + " does not open");
}

/// The events framework's registry as the next start reads it: each saved copy and each pending update on disk is
/// whole and opens, and no download lies in the update folder that the registry does not know.
void CheckEventPackages() {
  base::Bytes bytes;
  std::string error;
  // With no registry to read, the function ends here, and the update folder is not searched
  // either.
  if (!events::PathFilesUtils::TryGetFileBytesDownloadable(events::PackagesUtils::kRegistryFile, bytes, error)) return;
  std::shared_ptr<events::PackagesCachingControllerData> registry;
  Require(events::PackagesCachingSerializer::TryDeserialize(bytes, registry) && registry,
          "The events' package registry does not read");
  // Paths go in before their files are looked at, so a missing file is no fault, while a file on
  // disk without an entry is one.
  std::set<base::Path> known;
  for (const events::CachedPackageMeta& saved : registry->Registry) {
    const base::Path file = events::PackagesUtils::GetPackagePathSaveFull(saved.PackageType, saved.PackageId);
    known.insert(file);
    CheckPackageFile(file, saved, "saved package");
  }
  for (const events::CachedPackageMeta& pending : registry->ToUpdate) {
    const base::Path file =
        events::PackagesUtils::GetPackagePathUpdateFull(pending.PackageType, pending.PackageId, pending.PackageVersion);
    known.insert(file);
    CheckPackageFile(file, pending, "pending update");
  }
  // The zeros name no real package. They serve to build a path whose parent is the update folder.
  const base::Path updates = events::PackagesUtils::GetPackagePathUpdateFull(0, 0, 0).parent_path();
  if (!base::FolderExists(updates)) return;
  for (const base::Path& file : base::ListFiles(updates, base::Depth::Recursive)) {
    Require(known.contains(file), "A download that the events' registry does not know: " + file.string());
  }
}

/// Each preparation event's own record of the updates it waits for: after a start online, each is on disk.
void CheckPreparationUpdates() {
  const auto* preparation = preparation_event::EventPreparationController::Instance();
  const auto* controller = events::EventsController::Instance();
  if (!preparation || !controller || !controller->Packages()) return;
  for (const auto& event : preparation->Processor().Events()) {
    // A removed event may still list updates, but nobody has to fetch them any more.
    if (event->IsRemoved()) continue;
    for (const auto& pending : event->Packages().Data().PackagesUpdate()) {
      // A null entry passes. The message is built even then, hence the second test of the pointer
      // below.
      Require(!pending || controller->Packages()->IsPackageUpdateDownloaded(pending),
              base::Format("The preparation event {0} waits for an update of package {1} that is not on disk",
                           event->EventId(), pending ? pending->PackageId : 0));
    }
  }
}

/// The live-ops pack cache: each cached pack and each pending update has its file, whole enough to open.
void CheckLiveOpsPacks() {
  const liveops::LiveOpsController* liveOps = TryLiveOps();
  liveops::LiveOpsResourceManager* resources = liveOps ? liveOps->ResourceManager() : nullptr;
  if (!resources) return;
  const liveops::CacheManager& cache = resources->Cache();
  // The first requirement throws if the cache gives no path, so the later use of the path is
  // sound. Names ending in neither ".zvr" nor ".bundle" are checked for existence alone.
  const auto check = [&](std::string_view name, std::string_view what) {
    const auto file = cache.GetFilePath(name);
    Require(file && base::FileExists(*file), base::Format("The live-ops {0} {1} has no file", what, name));
    if (name.ends_with(".zvr") || name.ends_with(".bundle")) {
      Require(Opens(*file, name.ends_with(".zvr")), base::Format("The live-ops {0} {1} does not open", what, name));
    }
  };
  // Unlike in the events' registry, an entry without its file is a fault here.
  for (const auto& [name, version] : cache.Data().Versions) check(name, "pack");
  for (const liveops::PackToUpdate& update : cache.Data().PackToUpdates) check(update.UpdatedPackPath, "update");
}

/// The daily challenge's index of its month packages: each stored month and each pending update that is on disk opens
/// as a package, and the package folder holds nothing else. A month whose file is gone is fetched again.
void CheckDailyPackages() {
  const auto daily = core::ProjectContext::TryGetInstance<shell::IDailyChallengeFacade>();
  const auto module = daily ? daily->DailyChallengeController() : nullptr;
  const auto cache = module ? module->CacheManager() : nullptr;
  if (!cache) return;
  std::set<base::Path> known;
  const auto check = [&](const std::string& name, std::string_view what) {
    const base::Path file = daily_challenge::DailyChallengeCacheManager::GetPath(name);
    // Recorded before the test for existence, as the folder scan below needs the path of each
    // entry. Both months and updates are opened as resource packages.
    known.insert(file);
    if (!base::FileExists(file)) return;
    Require(Opens(file, true), base::Format("The daily challenge's {0} {1} does not open", what, name));
  };
  for (const auto& [key, content] : cache->Data().DailyChallengeContents) check(content.date, "month");
  for (const auto& [key, update] : cache->Data().PacksToUpdates) check(update.CurrentPackPath, "update");
  const base::Path folder = daily_challenge::DailyChallengeCacheManager::SavePath();
  if (!base::FolderExists(folder)) return;
  for (const base::Path& file : base::ListFiles(folder, base::Depth::Recursive)) {
    Require(known.contains(file), "A file that the daily challenge's index does not know: " + file.string());
  }
}

/// One of the tournaments' files as the next start reads it: its newest copy holds a whole container of its record.
template <class Wrapper, class Container>
void CheckTournamentsFile(storage::LocalStorage& storage, std::set<std::string>& known) {
  // The name is recorded even if the file has never been written. The folder scan in
  // CheckTournamentsFiles relies on these names, so it has to come after the calls to this
  // template.
  known.insert(Wrapper::kFileName);
  const base::Path path = tournaments::TournamentsPaths::Directory() / Wrapper::kFileName;
  // No copy at all means that nothing has been saved yet, which is fine. Once there is a copy, a
  // failed read is a fault.
  if (storage::Backups::FindBackups(storage::PathData::Create(path)).empty()) return;
  const storage::ReadResult read = storage.IO().Read(path);
  std::shared_ptr<typename Container::Record> record;
  // The bytes are parsed only after a successful read, and a parse that reports success without a
  // record still fails.
  Require(read.IsSuccess && Container::DeserializeContainerSafe(read.Bytes, record) && record,
          base::Format("The tournaments' {0} does not read", std::string(Wrapper::kFileName)));
}

/// The tournaments' folder: each of its files reads, and every file in it is a copy of one of them.
void CheckTournamentsFiles() {
  const auto* controller = tournaments::TournamentsController::Instance();
  if (!controller || !controller->IsEnabled() || !controller->Data().LocalStorage) return;
  storage::LocalStorage& storage = *controller->Data().LocalStorage;
  namespace t = tournaments;
  std::set<std::string> known;
  // A new kind of tournaments file needs its own call in this list; without one, the scan below
  // rejects its copies as unknown.
  CheckTournamentsFile<t::TournamentsSavedGameResultsDataWrapper, t::TournamentsSavedGameResultsDataGeneratedContainer>(
      storage, known);
  CheckTournamentsFile<t::CachedResourcesDataWrapper, t::CachedResourcesDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::TournamentsUiDataWrapper, t::TournamentsUiDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::LastRequestDataWrapper, t::LastRequestDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::TournamentsResponseDataWrapper, t::TournamentsResponseDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::UserTokenDataWrapper, t::UserTokenDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::TournamentInfoDataWrapper, t::TournamentInfoDataGeneratedContainer>(storage, known);
  CheckTournamentsFile<t::TournamentsMigrationDataWrapper, t::TournamentsMigrationDataGeneratedContainer>(storage,
                                                                                                          known);
  CheckTournamentsFile<t::TournamentsEventProgressDataWrapper, t::TournamentsEventProgressDataGeneratedContainer>(
      storage, known);
  const base::Path folder = t::TournamentsPaths::Directory();
  if (!base::FolderExists(folder)) return;
  for (const base::Path& file : base::ListFiles(folder, base::Depth::Recursive)) {
    const std::string name = file.filename();
    // The listing is recursive, so a copy in a subfolder is found and rejected by its parent. From
    // an accepted name the postfix and two more characters are cut: with a postfix of 4, a name of
    // 20 characters leaves 14, which must be a known file name.
    const bool isCopy = file.parent_path() == folder && storage::Backups::LooksLikeBackup(name) &&
                        known.contains(name.substr(0, name.size() - storage::Backups::kBackupPostfix.size() - 2));
    Require(isCopy, "A file that the tournaments do not know: " + file.string());
  }
}

}  // namespace

// The flag adds the check of pending preparation updates, which holds after a start online. In the
// middle of a run such an update may still be on its way.
void CheckFeaturePackages(bool isAfterAStart) {
  CheckEventPackages();
  CheckLiveOpsPacks();
  CheckDailyPackages();
  CheckTournamentsFiles();
  if (isAfterAStart) CheckPreparationUpdates();
}

void CheckNothingHalfDownloaded() {
  // A package is downloaded under a temporary name beside its place, and renamed into it once whole; the live-ops
  // packs are then copied into their cache, and the download removed. A file is replaced by way of a temporary copy.
  // A save that a worker is writing now is not left half written: it is let finish first.
  base::WaitForAllTasks(engine::MainThread::RunQueued);
  // Covers the whole data folder, whichever feature wrote the file. Only the last extension
  // counts, so "a.zvr.download" is caught as ".download".
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder(), base::Depth::Recursive)) {
    Require(file.extension() != ".download", "Left half downloaded: " + file.string());
    Require(file.extension() != ".tmp", "Left half written: " + file.string());
  }
}

// The events must be read first: the check of wins adds the victories counted there, and would
// otherwise miss one that has just been stored.
void CheckApplication(Monkey& monkey) {
  ReadEvents(monkey);
  CheckMatchIsStored();
  CheckWinsAreKept(monkey);
}

// Call this when it is the player's turn and animations have had time to end, as Rest does after
// its wait. In the middle of a move, tiles in flight and rolling counters would fail.
void CheckMatchAtRest() {
  const game_screen::AnswerView& deck = CurrentField().AnswerView();
  for (const auto& tile : CurrentField().Board().Cells()) CheckTileAtRest(*tile, deck);
  Require(WordOnScreen() == deck.CurrentWord(), "The deck shows " + WordOnScreen() + " for " + deck.CurrentWord());
  CheckScoreIsShown(game::GameConstants::Player1Id);
  CheckScoreIsShown(game::GameConstants::Player2Id);
  // An overlay, the tutorial or a tooltip may rightly lie over the controls, so reachability is
  // skipped then. The checks of tiles, word and scores above still apply.
  const bool isMeantToBeCovered =
      IsOverlayShown() || MatchOnScreen()->IsTutorialActive() || CurrentField().Tooltip().IsShown();
  if (!isMeantToBeCovered) CheckNothingIsCovered();
}

}  // namespace tessaly::test
