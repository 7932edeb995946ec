/*
 * Tells the monkey what it could do at this moment, by asking the live scene rather than keeping a
 * model of it. Controls come from the draw list and reachability from a raycast, while the state
 * of the match counts only when the active screen is the game's. The one thing kept between calls
 * is the reference to the match.
 */
#include "support/monkey/screen.h"

#include "desktop/plugins/screens/overlay.h"
#include "engine/canvas/draw_list.h"
#include "engine/drawing/graphic.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/raycast.h"
#include "engine/scene/application.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"
#include "shell/constants.h"
#include "support/app/app_test.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {

using namespace engine;

std::vector<base::Ref<Node>> ControlsOnScreen() {
  DrawList list;
  list.CollectScene();
  std::vector<base::Ref<Node>> controls;
  // The handler may sit on an ancestor, so a button with a picture and a label can give two nodes.
  for (const DrawItem& item : list.items) {
    if (!item.takesInput || !item.graphic->IsRaycastTarget()) continue;
    Node& node = item.graphic->GetNode();
    if (node.GetComponentInParent<IPointerDownHandler>() || node.GetComponentInParent<IPointerClickHandler>() ||
        node.GetComponentInParent<IDragHandler>()) {
      controls.emplace_back(&node);
    }
  }
  return controls;
}

bool IsReachable(const Node& node) {
  // An inactive node is ruled out before the raycast. The hit may be a child, such as the label on
  // a button.
  const base::Ref<Node> hit = node.IsActiveInHierarchy() ? Raycast(ScreenCenter(node)) : nullptr;
  return hit && hit->IsInside(node);
}

base::Ref<Node> TryFindReachable(std::string_view path) {
  const base::Ref<Node> node = TryFindNode(path);
  return node && IsReachable(*node) ? node : nullptr;
}

bool IsOverlayShown() {
  return static_cast<bool>(System<Input>().Focus().As<desktop::Overlay>());
}

base::Ref<game_screen::GameManager> MatchOnScreen() {
  if (AppTest::ActiveScreen() != shell::Constants::ScreenId::GameScreen) return nullptr;
  // Searching the scene at every step would be a tenth of a session's time.
  static base::Ref<game_screen::GameManager> match;
  // The scene is searched again only once the kept reference tests as empty.
  if (!match) match = &CurrentMatch();
  return match;
}

bool IsPlayersTurn() {
  const auto match = MatchOnScreen();
  return match && !match->IsGameCompleted() && !match->IsBot() && !match->GameUiLocker()->AnyLockActive() &&
         !match->GameUiLocker()->AnyFlyLockActive();
}

}  // namespace tessaly::test
