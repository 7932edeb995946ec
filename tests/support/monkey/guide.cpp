#include "support/monkey/guide.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "game/match/match.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/game_screen/match_player.h"
#include "support/monkey/monkey.h"
#include "support/monkey/screen.h"

namespace tessaly::test {
namespace {

constexpr double kStuckSeconds = 30;
/// For windows that only lead to each other.
constexpr double kCirclingSeconds = 180;
constexpr double kGlanceSeconds = 0.25;

/// The buttons that lead into a match, the most wanted first.
constexpr std::array kWaysIn = {"buttons/next", "buttons/continue", "buttons/new_game"};

int WordsSubmitted() {
  return Progress::Read().value_or(Progress()).words;
}

std::string Whereabouts() {
  const auto match = MatchOnScreen();
  return AppTest::ActiveScreen() + (match ? " in round " + std::to_string(match->Match().Round()) : "");
}

void TapAnyControl(Monkey& monkey) {
  const auto controls = ControlsOnScreen();
  if (!controls.empty()) monkey.TapOn(*monkey.Pick(controls));
}

void LeaveWindow(Monkey& monkey) {
  for (const char* path : kWaysIn) {
    if (const auto button = TryFindReachable(path)) return monkey.TapOn(*button);
  }
  monkey.OneIn(2) ? monkey.Back() : TapAnyControl(monkey);
}

/// False when no tutorial asks for anything.
bool FollowTutorial(Monkey& monkey) {
  if (!MatchOnScreen()->IsTutorialActive()) return false;
  const auto hand = TryFindNode("tutorial_hand");
  if (MatchOnScreen()->IsSingleTooltipTutorialActive()) {
    monkey.TapAt(engine::Device::ScreenSize() / 2.0f, "the tutorial away");
  } else if (hand && hand->IsActiveInHierarchy() && hand->GetComponent<engine::CanvasGroup>()->Alpha() >= 1) {
    monkey.TapAt(engine::ScreenCamera::WorldToScreen(hand->WorldPosition()), "under the hand");
  }
  return true;
}

void SpellAndSubmit(Monkey& monkey, Skill skill) {
  const game_screen::AnswerView& deck = CurrentField().AnswerView();
  const std::string word = FindWord(skill);
  if (deck.CurrentWord() == word) return monkey.TapOn(CurrentField().SumbitButton().GetNode());
  if (!word.starts_with(deck.CurrentWord())) return monkey.TapOn(FindNode("buttons/shuffle"));

  for (const char letter : word.substr(deck.CurrentWord().size())) {
    const auto tile = MatchOnScreen() ? FindFreeTile(letter) : nullptr;
    if (tile) monkey.TapOn(tile->GetNode());
  }
}

void TakeOneStep(Monkey& monkey, Skill skill) {
  if (IsOverlayShown()) return monkey.Back();
  // A feature's own windows, such as the daily calendar, cover the application's, whose top then names no screen.
  // Some of them only page backwards on the key (a tutorial's pages), and are left by their buttons.
  if (AppTest::ActiveScreen().empty()) return monkey.OneIn(2) ? monkey.Back() : TapAnyControl(monkey);
  if (!MatchOnScreen()) return LeaveWindow(monkey);
  if (!FollowTutorial(monkey) && IsPlayersTurn()) SpellAndSubmit(monkey, skill);
}

}  // namespace

void PlayNextWord(Monkey& monkey) {
  // Kept for a whole match, so that some are won and some are lost.
  const Skill skill = (monkey.Counts.won + monkey.Counts.lost) % 3 == 2 ? Skill::Weak : Skill::Strong;
  const double start = monkey.Now();
  double arrival = start;
  std::string place = Whereabouts();
  bool triedBack = false;
  const bool wasInMatch = static_cast<bool>(MatchOnScreen());
  monkey.LetGo();

  for (;;) {
    monkey.Wait(kGlanceSeconds);
    if (wasInMatch && !MatchOnScreen() && !AppTest::ActiveScreen().empty()) return;
    const int words = WordsSubmitted();
    TakeOneStep(monkey, skill);
    // What follows a move is left for the other antics to disturb.
    if (MatchOnScreen() && WordsSubmitted() > words) return;

    if (const std::string now = Whereabouts(); now != place) {
      std::tie(place, arrival) = std::pair(now, monkey.Now());
      triedBack = false;
    }
    // A screen that still answers the back key is not stuck: a player who finds nothing to do there leaves it.
    if (monkey.Now() - arrival > kStuckSeconds && !triedBack) {
      triedBack = true;
      arrival = monkey.Now();
      monkey.Back();
      continue;
    }
    if (monkey.Now() - arrival > kStuckSeconds || monkey.Now() - start > kCirclingSeconds) {
      throw base::Error("Stuck at [" + place + "]. The scene:\n" + DescribeScene());
    }
  }
}

}  // namespace tessaly::test
