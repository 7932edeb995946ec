/*
 * Fills a pool past its limit of 3 and checks that the fourth object returned is destroyed and
 * that returning a waiting one throws.
 */
#include "engine/widgets/object_pool.h"

#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using ObjectPools = test::EngineTest;

TEST_F(ObjectPools, ReusesTheLatestLiveObjectAndRefusesADoubleReturn) {
  ObjectPool<Node> pool({.create = [] { return &Node::Create("pooled"); },
                         .onDiscard = [](Node& node) { node.Destroy(); },
                         .maxKept = 3});
  const std::vector nodes{pool.Take(), pool.Take(), pool.Take(), pool.Take()};
  for (const auto& node : nodes) pool.Return(node);
  EXPECT_FALSE(nodes[3]);
  EXPECT_THROW(pool.Return(nodes[0]), base::InvalidOperationError);

  // The latest one waiting has died, so Take passes over it to nodes[1], leaving nodes[0].
  nodes[2]->Destroy();
  EXPECT_EQ(pool.Take(), nodes[1]);
  EXPECT_EQ(pool.WaitingCount(), 1u);
}

}  // namespace
}  // namespace tessaly::engine
