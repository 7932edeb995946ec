#include "support/monkey/guide.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "game/match/game_ui_locker.h"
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

/// A screen that ignores every input for that long, the back key included, is stuck.
constexpr double kStuckSeconds = 10;
/// Then the guide has found no way on by taps, and tries the back key.
constexpr double kBackKeySeconds = kStuckSeconds / 2;
/// For windows that only lead to each other.
constexpr double kCirclingSeconds = 180;
constexpr double kGlanceSeconds = 0.25;

/// The buttons that lead into a match, the most wanted first, then those that page a feature's tutorial to its end.
constexpr std::array kWaysIn = {"buttons/next", "buttons/continue", "buttons/new_game", "tutorial_popup/panel/next",
                                "events_tutorial_popup/panel/button"};

int WordsSubmitted() {
  return Progress::Read().value_or(Progress()).words;
}

/// In a match, a move of either side is an answer, and so is each letter that lands in the deck: a round with both
/// moves and their animations, or the opponent spelling a long word, may outlast the stuck time.
std::string Whereabouts() {
  const auto match = MatchOnScreen();
  if (!match) return AppTest::TopScreen();
  return AppTest::TopScreen() + " in round " + std::to_string(match->Match().Round()) + ", player " +
         std::to_string(match->Match().ActivePlayer()) + " to move, with \"" +
         CurrentField().AnswerView().CurrentWord() + "\" in the deck";
}

/// What holds a match's input back, for the report of a stuck one.
std::string MatchLocks() {
  const auto match = MatchOnScreen();
  if (!match) return {};
  std::string locks;
  using enum game::GameUiLockType;
  const std::pair<game::GameUiLockType, const char*> kinds[] = {{Bot, "Bot"},
                                                                {BoardAnimation, "BoardAnimation"},
                                                                {Win, "Win"},
                                                                {GameInterstitial, "GameInterstitial"},
                                                                {FullBoardAnimation, "FullBoardAnimation"},
                                                                {NoMoreMoves, "NoMoreMoves"}};
  for (const auto& [type, name] : kinds) {
    if (match->GameUiLocker()->IsLockActive(type)) locks += std::string(" ") + name;
  }
  if (match->GameUiLocker()->AnyFlyLockActive()) locks += " a flying tile";
  return locks.empty() ? "" : ", locked by" + locks;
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
  // A feature's own windows, such as the live-ops map, cover the application's, whose top then names no screen.
  if (AppTest::ActiveScreen().empty()) return LeaveWindow(monkey);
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
    if (monkey.Now() - arrival > kBackKeySeconds && !triedBack) {
      triedBack = true;
      monkey.Back();
      continue;
    }
    if (monkey.Now() - arrival > kStuckSeconds || monkey.Now() - start > kCirclingSeconds) {
      throw base::Error("Stuck at [" + place + "]" + MatchLocks() + ". The scene:\n" + DescribeScene());
    }
  }
}

}  // namespace tessaly::test
