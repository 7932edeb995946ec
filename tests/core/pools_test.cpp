/*
 * Runs two component pools against a real node tree, in which pooled rows are children of a list
 * node and copies are made from an original. The plain pool is checked for reuse, renaming and
 * moving. The extended pool is also checked for access by index and for returning everything past
 * a length. Both can adopt the children that the list already has.
 */
#include <gmock/gmock.h>

#include "core/pools/component_pool.h"
#include "core/pools/component_pool_extended.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

using engine::Node;

struct Row final : engine::Component {};

class PoolsTest : public test::EngineTest {
 protected:
  base::Ref<Row> AddRow(std::string name) { return &Node::Create(std::move(name), list).AddComponent<Row>(); }

  base::Ref<Node> list = &Node::Create("list");
  base::Ref<Row> original = &Node::Create("original").AddComponent<Row>();
};

TEST_F(PoolsTest, ThePlainPoolMovesAndRenamesWhatItReusesAndIgnoresASecondReturn) {
  ComponentPool<Row> pool(original, list);
  const base::Ref<Row> row = pool.GetObject("first");
  // The row is passed twice and with a null. Had the second return been stored, the later
  // GetObject(true) could hand out a row that is still in use.
  pool.ReturnToPool({row, row, nullptr});

  Node& elsewhere = Node::Create("elsewhere");
  EXPECT_EQ(pool.GetObject(&elsewhere, "second"), row);
  EXPECT_EQ(row->GetNode().Path(), "elsewhere/second");
  EXPECT_FALSE(row->GetNode().IsActive());
  EXPECT_NE(pool.GetObject(true), row);
  EXPECT_THROW(ComponentPool<Row>(nullptr, list), base::ArgumentError);
}

TEST_F(PoolsTest, TheTwoPoolsAdoptChildrenFromOppositeEnds) {
  const auto a = AddRow("a"), b = AddRow("b"), c = AddRow("c");
  b->GetNode().SetActive(false);
  // With both flags true the active children a and c count as handed out, and the inactive b is
  // the free one that the next request gets and renames.
  ComponentPoolExtended<Row> untouched(original, list, true, true);
  EXPECT_THAT(untouched.Active(), testing::ElementsAre(a, c));
  EXPECT_EQ(untouched.GetObject("renamed")->GetNode().Name(), "b");

  // With the last flag false the children are switched off and become free. This pool then takes
  // the last one, c, while the plain pool below takes the first, a.
  EXPECT_EQ(ComponentPoolExtended<Row>(original, list, true, false).GetObject(), c);
  EXPECT_FALSE(a->GetNode().IsActive());
  EXPECT_EQ(ComponentPool<Row>(original, list, true).GetObject(), a);
  EXPECT_EQ(ComponentPool<Node>(&original->GetNode(), list, true).GetObject()->Name(), "a");
}

TEST_F(PoolsTest, AListGrowsShrinksAndGrowsAgainWithoutNewObjects) {
  ComponentPoolExtended<Row> pool(original, list, false, false);
  const auto visible = [&] {
    return std::ranges::count_if(list->Children(), [](auto& row) { return row->IsActive(); });
  };
  for (const int length : {4, 1, 3, 4}) {
    for (int index = 0; index < length; ++index)
      EXPECT_EQ(pool.GetObject(true, index)->GetNode().SiblingIndex(), index);
    // The argument is the number of rows to keep, so after 4 rows a length of 1 hides three. Going
    // back to 3 and 4 shows them again, which is why the list ends with 4 children.
    pool.ReturnToPool(length);
    EXPECT_EQ(visible(), length);
  }
  EXPECT_EQ(list->ChildCount(), 4);

  pool.ReturnToPool(pool.Active());
  EXPECT_EQ(visible(), 0);
  pool.GetObject(true);
  // A negative length returns everything, whereas a negative index is an error.
  pool.ReturnToPool(-2);
  EXPECT_TRUE(pool.Active().empty());
  EXPECT_THROW(pool.GetObject(true, -1), base::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace tessaly::core
