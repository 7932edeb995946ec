#include "support/monkey/antics.h"

#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/math/scalar.h"
#include "engine/rendering/painter.h"
#include "game_screen/match/cell.h"
#include "shell/constants.h"
#include "support/monkey/checks.h"
#include "support/monkey/feature_antics.h"
#include "support/monkey/guide.h"
#include "support/monkey/monkey.h"
#include "support/monkey/screen.h"

namespace tessaly::test {
namespace {

using namespace engine;

struct Spot {
  Vec2 point;
  std::string name;
};

Vec2 PointIn(Monkey& monkey, const Rect& rect) {
  return rect.Min() + rect.Size() * Vec2{monkey.Dice().NextFloat(), monkey.Dice().NextFloat()};
}

/// Mostly on a control; else anywhere, also a little outside the window.
Spot PickSpot(Monkey& monkey) {
  auto controls = monkey.OneIn(8) ? std::vector<base::Ref<Node>>() : ControlsOnScreen();
  // Tiles outnumber the buttons six to one.
  if (monkey.OneIn(4)) {
    std::erase_if(controls,
                  [](const base::Ref<Node>& node) { return node->GetComponentInParent<game_screen::Cell>(); });
  }
  if (controls.empty()) {
    const Vec2 screen = Device::ScreenSize();
    return {PointIn(monkey, Rect::FromCorners(screen * -0.05f, screen * 1.05f)), "anywhere"};
  }
  const Node& node = *monkey.Pick(controls);
  return {ScreenCamera::LocalToScreen(node, PointIn(monkey, node.LocalRect())), node.Path()};
}

void TapOnce(Monkey& monkey) {
  const Spot spot = PickSpot(monkey);
  monkey.TapAt(spot.point, spot.name);
}

void TapTwice(Monkey& monkey) {
  const Spot spot = PickSpot(monkey);
  monkey.TapAt(spot.point, spot.name);
  monkey.Wait(monkey.Dice().Range(-0.1f, 0.2f));
  monkey.TapAt(spot.point, spot.name + " again");
}

/// After a stall, all that the user did meanwhile arrives in one frame.
void CrowdOneFrame(Monkey& monkey) {
  Spot spot = PickSpot(monkey);
  for (int left = monkey.Dice().Range(2, 5); left > 0; --left) {
    if (monkey.OneIn(12)) {
      monkey.Note("back, with no frame");
      monkey.Post(KeyPressed{Key::Escape});
      continue;
    }
    monkey.Note("tap " + spot.name + ", with no frame");
    monkey.Post(PointerPressed{spot.point});
    monkey.LetGo();
    if (!monkey.OneIn(3)) spot = PickSpot(monkey);
  }
  monkey.Frame(monkey.Dice().Range(0.02f, 0.5f));
}

/// Half of the time the pointer stays down, for the next antic to come in between.
void DragAcross(Monkey& monkey) {
  const Spot from = PickSpot(monkey);
  const Spot to = PickSpot(monkey);
  const bool staysDown = monkey.OneIn(2);
  monkey.Note("drag " + from.name + " to " + to.name + (staysDown ? ", and hold" : ""));
  monkey.Post(PointerPressed{from.point});
  monkey.Wait(monkey.OneIn(4) ? 0.6 : Monkey::kFrameSeconds);
  for (int step = 1, steps = monkey.Dice().Range(0, 6); step <= steps; ++step) {
    monkey.Post(PointerMoved{Lerp(from.point, to.point, static_cast<float>(step) / steps)});
    monkey.Frame();
  }
  if (!staysDown) monkey.LetGo();
  monkey.Frame();
}

void MoveOn(Monkey& monkey) {
  const Spot spot = PickSpot(monkey);
  monkey.Note("move to " + spot.name);
  monkey.Post(PointerMoved{spot.point});
  if (monkey.OneIn(8)) monkey.Post(PointerLeft{});
  monkey.Frame();
}

void SpinWheel(Monkey& monkey) {
  const Spot spot = PickSpot(monkey);
  monkey.Note("wheel over " + spot.name);
  monkey.Post(WheelTurned{spot.point, PointIn(monkey, Rect::FromCorners({-3, -10}, {3, 10}))});
  monkey.Frame();
}

void GoBack(Monkey& monkey) {
  monkey.Back();
}

/// Short enough to end in the middle of a transition.
void Hesitate(Monkey& monkey) {
  monkey.Wait(monkey.Dice().Range(0.0f, 0.6f));
}

/// Away from a match it mostly does nothing, or the other windows would be left too soon to be tried.
void PlayOn(Monkey& monkey) {
  if (MatchOnScreen() || monkey.OneIn(4)) PlayNextWord(monkey);
}

void Rest(Monkey& monkey) {
  constexpr double kLongestAnimation = 2;
  monkey.LetGo();
  monkey.Frame();
  const bool wasPlayersTurn = IsPlayersTurn();
  monkey.Wait(kLongestAnimation);
  if (wasPlayersTurn && IsPlayersTurn()) CheckMatchAtRest();
}

/// Plans one frame as the window would, which builds every mesh on screen.
void Look(Monkey& monkey) {
  System<Painter>().SetScreenArea(Rect::FromCorners({}, Device::ScreenSize()));
  monkey.Frame();
  System<Painter>().SetScreenArea(std::nullopt);
}

/// From a second to a month, each order of size as likely as the next.
std::chrono::seconds PickAbsence(Monkey& monkey) {
  return std::chrono::seconds(1 << monkey.Dice().Next(22));
}

/// Frames go on behind another window; minimised, none runs.
void LeaveAndReturn(Monkey& monkey) {
  monkey.Note("lose the focus");
  monkey.App().SetFocused(false);
  Hesitate(monkey);
  if (!monkey.OneIn(3)) {
    const auto absence = PickAbsence(monkey);
    monkey.Note("pause for " + std::to_string(absence.count()) + " s");
    monkey.App().SetPaused(true);
    monkey.Clock().Advance(absence);
    monkey.NoteClockMoved(absence);
    monkey.App().SetPaused(false);
  }
  monkey.App().SetFocused(true);
  monkey.Frame();
}

/// A window of any size shows the same device, scaled. All that the game learns is which side is the longer.
void Resize(Monkey& monkey) {
  const auto orientation = monkey.OneIn(2) ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  monkey.Note("resize to " + base::EnumName(orientation));
  Device::Rotate(orientation);
  monkey.Frame();
}

void SetClock(Monkey& monkey) {
  const auto jump = PickAbsence(monkey) * (monkey.OneIn(2) ? 16 : -16);
  monkey.Note("move the clock by " + std::to_string(jump.count()) + " s");
  monkey.Clock().SetWall(monkey.Clock().Wall() + jump);
  monkey.NoteClockMoved(jump);
  monkey.Frame();
}

void SwitchNetwork(Monkey& monkey) {
  using enum NetworkReachability;
  const NetworkReachability network = monkey.Pick(std::array{NotReachable, CarrierData, LocalNetwork});
  monkey.Note("network " + base::EnumName(network));
  monkey.SetNetwork(network);
  monkey.Frame();
}

void Relaunch(Monkey& monkey) {
  using namespace shell::Constants::Deeplinks;
  const bool isKilled = monkey.OneIn(2);
  monkey.Options.plugins.link = monkey.Pick(std::array<const char*, 4>{"", "", DeepLinkUniversal, DeepLinkLiveops});
  monkey.Note((isKilled ? "kill and launch " : "quit and launch ") + monkey.Options.plugins.link);
  monkey.StartAgain(isKilled);
}

// clang-format off
constexpr Antic kAntics[] = {
    {330, TapOnce}, {70, TapTwice}, {60, CrowdOneFrame}, {130, DragAcross}, {40, MoveOn}, {15, SpinWheel}, {35, GoBack},
    {150, Hesitate}, {25, Rest}, {10, Look}, {35, PlayOn},
    {12, LeaveAndReturn}, {15, Resize}, {6, SetClock}, {6, SwitchNetwork}, {2, Relaunch},
    {25, SwipeCarousel}, {40, SwipeScroller}, {3, JumpPastAnEnd},
};
// clang-format on

}  // namespace

const Antic& PickAntic(base::Random& dice) {
  int total = 0;
  for (const Antic& antic : kAntics) total += antic.weight;
  const Antic* antic = kAntics;
  for (int roll = dice.Next(total); roll >= antic->weight; ++antic) roll -= antic->weight;
  return *antic;
}

}  // namespace tessaly::test
