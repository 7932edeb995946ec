#pragma once

#include <string>

#include "engine/tween/tweens.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {

/// A node to move, and a log of the callbacks that ran.
class TweenFixture : public EngineTest {
 protected:
  base::Action Note(std::string word) {
    return [this, word] { log += log.empty() ? word : " " + word; };
  }
  engine::Tween SlideTo(float x, float seconds) {
    return engine::Tweens::MoveX(node, x, seconds).Eased(engine::Ease::Linear);
  }
  float X() const { return node->AnchoredPosition().x; }

  base::Ref<engine::Node> node = &engine::Node::Create("node");
  std::string log;
};

}  // namespace tessaly::test
