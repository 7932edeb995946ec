#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::core {

// One component of a node's world position or local scale; the others stay as they are.

void SetPositionX(engine::Node& node, float x);
void SetPositionY(engine::Node& node, float y);
void SetPositionZ(engine::Node& node, float z);
void AddPositionX(engine::Node& node, float x);
void AddPositionY(engine::Node& node, float y);
void AddPositionZ(engine::Node& node, float z);
void SetScaleX(engine::Node& node, float x);
void SetScaleY(engine::Node& node, float y);
void SetScaleZ(engine::Node& node, float z);
void FlipX(engine::Node& node);
void FlipY(engine::Node& node);
void FlipZ(engine::Node& node);

/// Copies the node of `original` beside it, and gives the copy of that component.
template <class T>
T& GetInstanceSameParent(const T& original, bool activate) {
  T& copy = engine::Instantiate(original, original.GetNode().Parent());
  if (activate) copy.GetNode().SetActive(true);
  return copy;
}

// These three ignore an empty or dead argument.

/// Destroys the component's whole node.
void DestroyWithObject(const base::Ref<engine::Component>& component);
void DestroyWithTexture(const base::Ref<engine::Sprite>& sprite);
/// Destroys the image's sprite and its texture, and leaves the image without one.
void DestroySprite(const base::Ref<engine::Image>& image);

}  // namespace tessaly::core
