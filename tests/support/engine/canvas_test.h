#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/raycaster.h"
#include "engine/drawing/input_blocker.h"
#include "support/engine/engine_test.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

/// The engine with a root canvas that takes input, on which a unit is a pixel.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::Raycaster>();
  }

  /// A node that the pointer can hit, `position` away from its parent's centre.
  static engine::Node& AddTarget(std::string name, engine::Node& parent, engine::Vec2 size = {100, 100},
                                 engine::Vec2 position = {}) {
    engine::Node& node = engine::Node::Create(std::move(name), &parent);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    node.AddComponent<engine::InputBlocker>();
    return node;
  }

  /// The screen point that lies `offset` away from the centre.
  engine::Vec2 At(engine::Vec2 offset) const { return ScreenCenter(root) + offset; }

  engine::Node& root = engine::Node::Create("canvas");
};

}  // namespace tessaly::test
