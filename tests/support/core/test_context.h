#pragma once

#include "core/di/project_context.h"
#include "core/di/scene_context.h"
#include "engine/scene/node.h"

namespace tessaly::test {

/// An empty, running context that a test fills from outside. A service starts as soon as it is bound and its
/// dependencies are ready.
template <class Base>
class TestContext final : public Base {
 public:
  static TestContext& Create() { return engine::Node::Create("context").AddComponent<TestContext>(); }

  using Base::Bind;
  using Base::BindLazy;
  using Base::BindWithImplementation;

 private:
  void InitContainer() override {}
};

/// Create it before anything calls `ProjectContext::GetInstance`, which would look for the game's own.
using TestProjectContext = TestContext<core::ProjectContext>;
using TestSceneContext = TestContext<core::SceneContext>;

}  // namespace tessaly::test
