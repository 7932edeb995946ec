/*
 * Follows services through the project, scene and asset contexts, from the first lookup to the
 * unloading of a scene. MountContent writes a bundle with a project template, an asset context and
 * two scenes, and the tests then load these by name. Services write their starts and unloads to
 * the shared journal, so the order of its entries shows which context acted when. Binding Late by
 * hand is the switch that releases whatever waits for it.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/di/errors.h"
#include "core/di/scriptable_context.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "services.h"
#include "support/core/test_context.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

using test::A;
using test::B;
using test::journal;
using test::NeedsA;
using testing::ElementsAre;

using Late = test::Service<'L'>;
using NeedsLate = test::Service<'W', Late>;

struct IBoard : IEngineOwned {
  virtual ~IBoard() = default;
};

struct Board final : engine::Component, IBoard {};

// Makes Bind public so that a test can add a service after the context has started.
class Root final : public ProjectContext {
 public:
  using ProjectContext::Bind;

 private:
  void InitContainer() override { Bind(A::Make()); }
};

class Extras final : public ScriptableContext {
 public:
  // The asset context itself waits for Late, so its service B is neither bound nor started before
  // Late is ready.
  Extras() { DependsOn<Late>(); }

 private:
  void InitContainer() override { Bind(B::Make()); }
};

class Level final : public SceneContext {
  void InitContainer() override {
    Bind(NeedsA::Make());
    Bind(NeedsLate::Make());
    // The board is a component and belongs to its node, so it is bound by address and disappears
    // together with the scene.
    BindWithImplementation<IBoard>(&GetNode().AddComponent<Board>());
  }
};

class ScopesTest : public test::EngineTest {
 protected:
  // Has to run before the lookup that is meant to find the project template.
  static void MountContent() {
    using enum engine::AssetKind;
    // The bundle refers to these types by name, so they must be registered before anything from it
    // is created.
    engine::TypeRegistry::Instance().Add<Root, Extras, Level>();
    const engine::BundleEntry entries[] = {
        {"ProjectContext", Template, R"({"name":"root","components":[{"Root":{"scriptableContexts":["extras"]}}]})"},
        {"extras", Data, R"({"type":"Extras","fields":{}})"},
        {"level", Template, R"({"name":"level","children":[{"name":"context","components":["Level"]}]})"},
        {"empty", Template, R"({"name":"empty"})"},
    };
    const base::Path file = engine::Device::DataFolder() / "test.bundle";
    base::WriteFile(file, engine::WriteBundle(entries));
    engine::Resources::Mount(file);
  }

  void Load(std::string scene) {
    engine::System<engine::Scenes>().Load(std::move(scene));
    RunFrames();
  }
};

TEST_F(ScopesTest, TheFirstLookupThatFindsTheTemplateBuildsTheProjectContext) {
  // With nothing mounted the lookup fails, but the failure is not remembered: once the content is
  // there, the same call builds the context.
  EXPECT_THROW(ProjectContext::GetInstance<A>(), base::Error);
  MountContent();
  // TryGetInstance only looks; it does not build the project context, as the next check confirms.
  EXPECT_FALSE(ProjectContext::TryGetInstance<A>());
  EXPECT_FALSE(ProjectContext::IsProjectContext());

  EXPECT_TRUE(ProjectContext::GetInstance<A>()->IsInitialized());
  EXPECT_TRUE(ProjectContext::IsProjectContext());

  const base::Ref second = &engine::Node::Create("second");
  // A project context exists already, so the newcomer's node is destroyed within this call. The
  // journal still has a single "start A", so the second Root started no service of its own.
  second->AddComponent<Root>();
  EXPECT_FALSE(second);
  EXPECT_THAT(journal, ElementsAre("start A"));

  Restart();
  EXPECT_FALSE(ProjectContext::IsProjectContext());
}

TEST_F(ScopesTest, AnAssetContextJoinsWhenItsDependenciesAreReady) {
  MountContent();
  // Both objects register the same callback, but this one is released before B arrives. A callback
  // lives no longer than its owner, so "gone" must never be written.
  auto owner = A::Make();
  const auto survivor = A::Make();
  ProjectContext::AddCallback<B>(owner.get(), [](auto) { journal.push_back("gone"); });
  ProjectContext::AddCallback<B>(survivor.get(), [](auto) { journal.push_back("heard"); });
  owner.reset();
  EXPECT_FALSE(ProjectContext::GetInstance<B>());

  // The asset context joins inside this call: L starts, B follows from the context that waited for
  // it, and the surviving callback is told last.
  engine::FindInScene<Root>()->Bind(Late::Make());
  EXPECT_THAT(journal, ElementsAre("start A", "start L", "start B", "heard"));

  Extras& extras = engine::Resources::Require<Extras>("extras");
  extras.Unload();
  EXPECT_FALSE(ProjectContext::GetInstance<B>());
  // An unloaded context cannot be started a second time.
  EXPECT_THROW(extras.Initialize(), ZMultipleInitializationException);
}

TEST_F(ScopesTest, LeavingASceneUnloadsItsServicesAndEndsTheirWaits) {
  MountContent();
  Load("level");
  // The lookup goes through the project context and still reaches what the scene has bound.
  const base::Ref<IBoard> board = ProjectContext::GetInstance<IBoard>();
  const auto waiting = ProjectContext::GetInstance<NeedsLate>();
  EXPECT_TRUE(board);
  // The exchange also empties the journal for the next step. There is no "start W", because
  // NeedsLate is bound but still waits for Late.
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("start A", "start N"));

  Load("empty");
  // W is unloaded although it never started, while A stays because the project context owns it.
  EXPECT_THAT(journal, ElementsAre("unload N", "unload W"));
  EXPECT_FALSE(board);
  EXPECT_FALSE(ProjectContext::GetInstance<NeedsA>());
  EXPECT_FALSE(ProjectContext::GetInstance<A>()->IsUnloaded());

  engine::FindInScene<Root>()->Bind(Late::Make());
  // The test still holds the old service, so it is alive when Late arrives, but its wait ended
  // with the scene. The reloaded level makes a new one, which finds Late in place and starts.
  EXPECT_FALSE(waiting->IsInitialized());
  Load("level");
  EXPECT_TRUE(ProjectContext::GetInstance<NeedsLate>()->IsInitialized());
}

TEST_F(ScopesTest, AProjectServiceMayWaitForASceneService) {
  // The project service is bound first, and the later scene binding has to complete it.
  const auto waiting = test::TestProjectContext::Create().Bind(NeedsA::Make());
  test::TestSceneContext::Create().Bind(A::Make());
  EXPECT_TRUE(waiting->IsInitialized());

  engine::Node& asleep = engine::Node::Create("asleep");
  // On an inactive node the added context does not get initialized, so asking it for a service
  // throws.
  asleep.SetActive(false);
  EXPECT_THROW(asleep.AddComponent<Level>().GetInstanceOfType(Type::Of<A>()), ZNotInitializedException);
}

}  // namespace
}  // namespace tessaly::core
