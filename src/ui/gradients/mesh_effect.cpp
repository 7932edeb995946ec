/*
 * Asks the node's graphic for new vertices, or does nothing without one.
 */
#include "ui/gradients/mesh_effect.h"

#include "engine/scene/node.h"

namespace tessaly::ui {

void MeshEffect::SetDirty() {
  if (const auto graphic = GetNode().GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace tessaly::ui
