#include "support/monkey/checks.h"

#include "base/files.h"
#include "base/format.h"
#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "engine/text/label.h"
#include "game/match/match.h"
#include "game/rules/game_constants.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/game_screen/match_player.h"
#include "support/monkey/monkey.h"
#include "support/monkey/screen.h"

namespace tessaly::test {
namespace {

void Require(bool holds, const std::string& fault) {
  if (!holds) throw base::Error(fault);
}

bool IsExpected(const AnalyticsEvent& report, const Monkey& monkey) {
  if (report["reason"] == "download_error") return monkey.HasBeenOffline;
  // Some rare words count but have no definition. They are reported under their first two letters.
  return report["reason"] == "no_data" && report["source"].size() == 2 &&
         report["object"].starts_with(report["source"]);
}

void ReadEvents(Monkey& monkey) {
  MonkeyCounts& counts = monkey.Counts;
  const std::vector<AnalyticsEvent> events = AnalyticsEvents();
  if (!events.empty()) ClearAnalyticsEvents();
  for (const AnalyticsEvent& event : events) {
    if (event.name == "game_handled_exception") {
      Require(IsExpected(event, monkey), "A handled exception: " + event.json);
    }
    if (event.name == "g_move") ++counts.words;
    if (event.name != "g_game_finish") continue;
    ++(event["result"] == "win" ? counts.won : event["result"] == "lose" ? counts.lost : counts.tied);
  }
}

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

void CheckWinsAreKept(const Monkey& monkey) {
  const auto progress = Progress::Read();
  const int wins = monkey.Session().level - 1 + monkey.Counts.won;
  if (progress) Require(progress->levelsWon == wins, base::Format("{0} wins became {1}", wins, progress->levelsWon));
}

void CheckScoreIsShown(game::PlayerId player) {
  const auto label = CurrentField().CountersView().GetMainCounterRect(player)->GetComponentInChildren<engine::Label>();
  const std::string score = std::to_string(MatchOnScreen()->Match().Scores().GetScoreForPlayer(player));
  Require(label->Text() == score, "A counter shows " + label->Text() + " for " + score);
}

void CheckNothingIsCovered() {
  for (const char* button : {"navigation/back", "actions/settings", "buttons/submit"}) {
    Require(static_cast<bool>(TryFindReachable(button)), std::string(button) + " is covered");
  }
  for (const auto& tile : CurrentField().Board().Cells()) {
    Require(IsReachable(tile->GetNode()), tile->GetNode().Path() + " is covered");
  }
}

void CheckTileAtRest(const game_screen::Cell& tile, const game_screen::AnswerView& deck) {
  constexpr float kTolerance = 1;
  const engine::Node& node = tile.GetNode();
  const std::string name = base::Format("The tile {0} at {1}", std::string(1, tile.State()->Character()), node.Path());
  const bool isInWord = std::ranges::any_of(deck.AnswerCells(), [&](const auto& cell) { return cell.Get() == &tile; });

  Require(!tile.IsDragged(), name + " is dragged by nobody");
  Require(tile.IsSelected() == isInWord, name + " and the deck disagree");
  Require(node.Parent() == (isInWord ? &deck.Row() : &tile.HolderParent().GetNode()), name + " has not landed");
  Require(
      isInWord || engine::Distance(node.AnchoredPosition(), tile.HolderParent().CellAnchoredPosition()) < kTolerance,
      name + " lies beside its slot");
}

}  // namespace

void CheckNothingHalfDownloaded() {
  // A package is downloaded under a temporary name beside its place, and renamed into it once whole; the live-ops
  // packs are then copied into their cache, and the download removed. A file is replaced by way of a temporary copy.
  // A save that a worker is writing now is not left half written: it is let finish first.
  base::WaitForAllTasks(engine::MainThread::RunQueued);
  for (const base::Path& file : base::ListFiles(engine::Device::DataFolder(), base::Depth::Recursive)) {
    Require(file.extension() != ".download", "Left half downloaded: " + file.string());
    Require(file.extension() != ".tmp", "Left half written: " + file.string());
  }
}

void CheckApplication(Monkey& monkey) {
  ReadEvents(monkey);
  CheckMatchIsStored();
  CheckWinsAreKept(monkey);
}

void CheckMatchAtRest() {
  const game_screen::AnswerView& deck = CurrentField().AnswerView();
  for (const auto& tile : CurrentField().Board().Cells()) CheckTileAtRest(*tile, deck);
  Require(WordOnScreen() == deck.CurrentWord(), "The deck shows " + WordOnScreen() + " for " + deck.CurrentWord());
  CheckScoreIsShown(game::GameConstants::Player1Id);
  CheckScoreIsShown(game::GameConstants::Player2Id);
  const bool isMeantToBeCovered =
      IsOverlayShown() || MatchOnScreen()->IsTutorialActive() || CurrentField().Tooltip().IsShown();
  if (!isMeantToBeCovered) CheckNothingIsCovered();
}

}  // namespace tessaly::test
