/*
 * Checks when component hooks run, and in which order, as nodes are activated, destroyed, cloned
 * and replaced by scene loads. Spy components write their hooks to one shared log, which the tests
 * compare and empty between steps. Updates are not logged but run a callback, through which a test
 * can act in the middle of a frame.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/guard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "support/engine/engine_test.h"
#include "support/engine/json_template.h"

namespace tessaly::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One log for all spies, so that the order of hooks between different nodes shows too.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
  // Emptying the log with each reading lets the next expectation list only what happened since.
  return std::exchange(calls, {});
}

class Spy : public Component {
 public:
  base::Action onUpdate;
  base::Ref<Spy> peer;
  std::vector<base::Ref<Node>> nodes;
  int number = 0;

  void Describe(base::Fields& fields) override {
    fields.Optional("peer", peer);
    fields.Optional("nodes", nodes);
    fields.Optional("number", number);
  }

 private:
  void Note(const std::string& hook) { calls.push_back(GetNode().Name() + ' ' + hook); }
  // Naming the peer here shows that references are already filled in when the create hook runs.
  void OnCreate() override { Note(peer ? "create with " + peer->GetNode().Name() : "create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { base::Invoke(onUpdate); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Lifecycle : public test::EngineTest {
 protected:
  // Lets the templates below name the component as "Spy".
  Lifecycle() { TypeRegistry::Instance().Add<Spy>(); }
};

TEST_F(Lifecycle, HooksWaitForTheFirstActivationAndRunInOrder) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  Spy& spy = Node::Create("a", &parent).AddComponent<Spy>();
  RunFrames();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  parent.SetActive(true);
  // Create and enable run inside SetActive, while start waits for the next frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable"));
  RunFrames(2);
  spy.SetEnabled(false);
  spy.SetEnabled(true);
  RunFrames();
  // Two frames gave a single start, and switching the component off and on repeats neither create
  // nor start.
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a disable", "a enable"));
}

TEST_F(Lifecycle, ADestroyedSubtreeIsDeadAtOnceAndFreedAfterTheFrame) {
  Node& parent = Node::Create("parent");
  const base::Ref<Spy> first = &Node::Create("a", &parent).AddComponent<Spy>();
  const base::Ref<Spy> second = &Node::Create("b", &parent).AddComponent<Spy>();
  second->onUpdate = [] { ADD_FAILURE() << "A dead component was updated"; };
  first->onUpdate = [&] {
    // Drops the create, enable and start entries, so the log holds only what destroying adds.
    TakeCalls();
    parent.Destroy();
    // Destroying again, or destroying a child of a dead parent, must not add a second round of
    // hooks.
    parent.Destroy();
    second->Destroy();
    EXPECT_FALSE(second);
    // A dead object tests as false but can still be reached until the frame ends, so its name is
    // readable here.
    EXPECT_EQ(second->GetNode().Name(), "b");
    EXPECT_THAT(calls, IsEmpty());
  };
  RunFrames();
  // The whole subtree is disabled before any of it gets its destroy hook.
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  // Once the object is freed, using the reference throws.
  EXPECT_THROW(first->GetNode(), base::NullReferenceError);
}

TEST_F(Lifecycle, DestroyNowLeavesTheTreeInsideTheCall) {
  Node& parent = Node::Create("parent");
  Node& child = Node::Create("a", &parent);
  child.AddComponent<Spy>().onUpdate = [&] {
    // The running callback belongs to the component being destroyed, and it still reads its
    // captures after this call.
    child.DestroyNow();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(calls.back(), "a destroy");
  };
  // The second frame would show a hook or an update that came after the destruction.
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a start", "a disable", "a destroy"));
}

TEST_F(Lifecycle, WhatIsPutUnderADeadParentDiesWithIt) {
  const base::Ref<Node> parent = &Node::Create("parent");
  const base::Ref<Node> moved = &Node::Create("moved");
  parent->Destroy();
  moved->SetParent(parent, Keep::Local);
  // A node made under a dead parent is returned, but it is dead from the start.
  EXPECT_FALSE(Node::Create("made", parent).IsAlive());
  RunFrames();
  // Neither the moved node nor the made one may be left behind at the root.
  EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

TEST_F(Lifecycle, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
  bool isLaterUpdated = false;
  // This node is made before "b", so the flag shows that the frame went on past the exception.
  Node::Create("a").AddComponent<Spy>().onUpdate = [] { throw base::FormatError("odd"); };
  Node::Create("b").AddComponent<Spy>().onUpdate = [&] { isLaterUpdated = true; };
  ExpectError("FormatError: odd");
  RunFrames();
  EXPECT_TRUE(isLaterUpdated);
}

TEST_F(Lifecycle, ClonesRemapInnerReferencesAndKeepOuterOnes) {
  const auto original =
      test::BuildTemplate(R"({"name": "root", "components": [{"Spy": {"peer": "a/b", "number": 4}}], "children": [
      {"name": "a", "children": [{"name": "b", "components": [{"Spy": {"nodes": [".", "c"], "enabled": false}}]}]},
      {"name": "c", "active": false, "components": ["Spy"]}]})");
  // Building a template runs no hooks, although its root is active and has an enabled Spy.
  EXPECT_THAT(TakeCalls(), IsEmpty());

  Spy& copy = Instantiate(*original->Root().GetComponent<Spy>());
  // The component on "b" is disabled, so it is created but not enabled. Node "c" is inactive, so
  // its Spy gets no hook at all.
  EXPECT_THAT(TakeCalls(), ElementsAre("root create with b", "root enable", "b create"));
  EXPECT_EQ(copy.number, 4);

  Node& partial = Instantiate(*copy.GetNode().Find("a"));
  // Only "a" was cloned this time. The reference to "b" lies inside it and moves to the new "b",
  // while the one to "c" lies outside and stays with the tree it was cloned from.
  EXPECT_THAT(partial.GetComponentInChildren<Spy>()->nodes, ElementsAre(partial.Find("b"), copy.GetNode().Find("c")));
}

TEST_F(Lifecycle, MistakesInATemplateAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": ["Spi"]})", "unknown component type 'Spi'"},
      {R"({"components": [{"Spy": {"numbr": 1}}]})", "Spy: unknown field 'numbr'"},
      {R"({"components": [{"Spy": {"peer": "gone"}}]})", "Spy: peer: no Spy is known as \"gone\""},
      {R"({"rect": "middle"})", "unknown anchor 'middle'"},
      {R"({"childs": []})", "a node has no 'childs'"},
  };
  // Each template holds one mistake, and the whole message is compared, with the component and
  // field that lead to it.
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { test::BuildTemplate(mistake.first); },
                testing::ThrowsMessage<base::ValueError>(testing::StrEq(mistake.second)));
  }
}

TEST_F(Lifecycle, ASceneLoadWaitsForTheFrameEndAndSparesMarkedRoots) {
  Scenes& scenes = System<Scenes>();
  const auto scene = test::BuildTemplate(R"({"children": [{"name": "a", "components": ["Spy"]}]})");
  // A null template is how the source says that it knows no scene of that name.
  scenes.SetSource([&](const std::string& name) { return name == "Menu" ? scene : nullptr; });
  scenes.BeforeFirstScene.Subscribe([] { Node::Create("kept").KeepAcrossScenes(); });
  scenes.Loaded.Subscribe([](const std::string& name) { calls.push_back("loaded " + name); });

  scenes.Load("Menu");
  EXPECT_THAT(calls, IsEmpty());
  // The first frame ends with the scene being built, and the second starts its component.
  RunFrames(2);
  scenes.Load("Menu");
  RunFrames();
  // The old scene is torn down before the new one is built, and Loaded follows the enable hooks.
  // The second "a" has no start yet because no frame has followed.
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "loaded Menu", "a start", "a disable", "a destroy",
                                       "a create", "a enable", "loaded Menu"));

  ExpectError("no scene named 'Nowhere'");
  scenes.Load("Nowhere");
  RunFrames();
  // The two are "kept" and what the last Menu load made: the failed load removed nothing, and the
  // second load did not make another "kept".
  EXPECT_EQ(SceneRoot().ChildCount(), 2);
}

}  // namespace
}  // namespace tessaly::engine
