/*
 * Changes one component of a node's transform and keeps the rest. X and Y are replaced in a copy
 * of the whole vector, which is then written back, while z goes through the node's separate depth
 * and depth scale. The add and flip functions read the current value and hand the result to the
 * matching setter.
 */
#include "core/extensions/nodes.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"

namespace tessaly::core {

void SetPositionX(engine::Node& node, float x) {
  node.SetWorldPosition(node.WorldPosition().WithX(x));
}

void SetPositionY(engine::Node& node, float y) {
  node.SetWorldPosition(node.WorldPosition().WithY(y));
}

void SetPositionZ(engine::Node& node, float z) {
  node.SetDepth(z);
}

void AddPositionX(engine::Node& node, float x) {
  SetPositionX(node, node.WorldPosition().x + x);
}

void AddPositionY(engine::Node& node, float y) {
  SetPositionY(node, node.WorldPosition().y + y);
}

void AddPositionZ(engine::Node& node, float z) {
  SetPositionZ(node, node.Depth() + z);
}

void SetScaleX(engine::Node& node, float x) {
  node.SetScale(node.Scale().WithX(x));
}

void SetScaleY(engine::Node& node, float y) {
  node.SetScale(node.Scale().WithY(y));
}

void SetScaleZ(engine::Node& node, float z) {
  node.SetDepthScale(z);
}

// Mirrors by sign and keeps the size: a scale of 2 becomes -2, and a second call restores 2.
void FlipX(engine::Node& node) {
  SetScaleX(node, -node.Scale().x);
}

void FlipY(engine::Node& node) {
  SetScaleY(node, -node.Scale().y);
}

void FlipZ(engine::Node& node) {
  SetScaleZ(node, -node.DepthScale());
}

void DestroyWithObject(const base::Ref<engine::Component>& component) {
  if (component) component->GetNode().Destroy();
}

void DestroyWithTexture(const base::Ref<engine::Sprite>& sprite) {
  if (!sprite) return;
  // The texture is reached through the sprite, so it goes first.
  engine::Destroy(sprite->GetTexture());
  sprite->Destroy();
}

void DestroySprite(const base::Ref<engine::Image>& image) {
  if (!image) return;
  DestroyWithTexture(image->GetSprite());
  image->SetSprite(nullptr);
}

}  // namespace tessaly::core
