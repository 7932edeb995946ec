/*
 * Gives a node a canvas that overrides its parent's sorting, and takes it off again.
 */
#include "game_screen/window/canvas_helper.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/raycaster.h"
#include "engine/scene/node.h"

namespace tessaly::game_screen::CanvasHelper {

void BringToFront(engine::Node& node, int sortingOrder, bool withRaycaster) {
  base::Ref<engine::Canvas> canvas = node.GetComponent<engine::Canvas>();
  if (!canvas) canvas = &node.AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  if (withRaycaster && !node.GetComponent<engine::Raycaster>()) node.AddComponent<engine::Raycaster>();
}

void RemoveCanvas(engine::Node& node) {
  // The parts go in the reverse of the order in which BringToFront adds them, the raycaster before
  // the canvas.
  engine::Destroy(node.GetComponent<engine::Raycaster>());
  engine::Destroy(node.GetComponent<engine::Canvas>());
}

}  // namespace tessaly::game_screen::CanvasHelper
