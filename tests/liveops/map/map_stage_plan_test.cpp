/*
 * Checks how the levels of one stage are divided among start, middle and finish nodes, and how the
 * inputs to that division are vetted. ChooseFinishTemplate first picks an index into the finish
 * capacities, and PlanStageNodes then uses it to lay out the nodes; PlanFor chains the two and
 * keeps only the capacities. The remaining tests cover settings errors, level counts per stage and
 * the pictures assigned to medals.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "liveops/map/map_stage_plan.h"

namespace tessaly::test {
namespace {

using namespace liveops;

std::vector<std::int32_t> Capacities(const std::vector<PlannedMapNode>& nodes) {
  std::vector<std::int32_t> result;
  for (const PlannedMapNode& node : nodes) result.push_back(node.Capacity);
  return result;
}

// Passes -1 as the previous stage's template, as for a first stage with nothing to fall back on.
std::vector<std::int32_t> PlanFor(std::int32_t levels, const MapNodeCapacities& capacities) {
  return Capacities(PlanStageNodes(levels, capacities, ChooseFinishTemplate(levels, capacities, -1)));
}

TEST(MapStagePlanTest, StagesSplitIntoStartMiddleAndFinishNodes) {
  const MapNodeCapacities twoFinishes{.Start = 3, .Middle = 3, .Finish = {3, 2}};
  const MapNodeCapacities oneFinish{.Start = 3, .Middle = 3, .Finish = {3}};
  const struct {
    std::int32_t levels;
    // A reference, so the capacity objects above have to outlive the table.
    const MapNodeCapacities& capacities;
    std::vector<std::int32_t> nodes;
  } cases[] = {
      {8, twoFinishes, {3, 3, 2}},
      // The finish template of capacity 2 is lowered to the one level left.
      {7, twoFinishes, {3, 3, 1}},
      {7, oneFinish, {3, 3, 1}},
      // As many levels as the start node holds: the last one goes to a finish node.
      {3, oneFinish, {2, 1}},
      {2, oneFinish, {2}},
      {1, oneFinish, {1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlanFor(c.levels, c.capacities), c.nodes) << c.levels << " levels";
  }

  // Capacities alone would hide this: the second node holds three levels, just as a middle node
  // would, yet it is planned as a Finish node.
  const std::vector<PlannedMapNode> seven = PlanStageNodes(7, oneFinish, 0);
  ASSERT_EQ(seven.size(), 3u);
  EXPECT_EQ(seven[0].Type, MapNodeType::Start);
  EXPECT_EQ(seven[1].Type, MapNodeType::Finish);
  EXPECT_EQ(seven[2].Type, MapNodeType::Finish);
}

TEST(MapStagePlanTest, FinishTemplateIsTheSmallestThatTakesTheRemainder) {
  // The result is an index into Finish, not a capacity. Five levels leave 5 - 2 = 3 after the
  // start node, which picks the 3 at index 2; six leave 4, a full middle node, which needs the 4
  // at index 0.
  const MapNodeCapacities capacities{.Start = 2, .Middle = 4, .Finish = {4, 1, 3}};
  EXPECT_EQ(ChooseFinishTemplate(2, capacities, -1), 1);  // no more than the start node: the smallest
  EXPECT_EQ(ChooseFinishTemplate(5, capacities, -1), 2);  // remainder 3
  EXPECT_EQ(ChooseFinishTemplate(6, capacities, -1), 0);  // remainder 0 counts as a whole middle node
  const MapNodeCapacities small{.Start = 2, .Middle = 4, .Finish = {1}};
  // The 7 is no valid index into this list; it only shows that the previous value is handed back
  // untouched.
  EXPECT_EQ(ChooseFinishTemplate(5, small, 7), 7) << "none large enough keeps the previous stage's";
}

TEST(MapStagePlanTest, ACapacityOfOneStartNodeStillEndsAOneLevelStage) {
  const MapNodeCapacities capacities{.Start = 1, .Middle = 1, .Finish = {1}};
  // Moving the last level to a finish node, as three levels do with a start node of three, would
  // leave the start node with none here, so it stays whole.
  EXPECT_EQ(PlanFor(1, capacities), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(PlanFor(4, capacities), (std::vector<std::int32_t>{1, 1, 1, 1}));
}

TEST(MapStagePlanTest, SettingsThatCannotBuildEveryStageAreNamed) {
  EXPECT_EQ(MapSettingsError({.Start = 3, .Middle = 3, .Finish = {2, 3}}, 3), "");
  // A start capacity of one is refused here even though PlanStageNodes can lay out stages with it.
  EXPECT_NE(MapSettingsError({.Start = 1, .Middle = 3, .Finish = {3}}, 3), "");
  // A middle capacity of 3 can leave 3 levels for the finish, which a largest finish of 2 cannot
  // take; the accepted settings above include a 3.
  EXPECT_NE(MapSettingsError({.Start = 3, .Middle = 3, .Finish = {2}}, 3), "");
  EXPECT_NE(MapSettingsError({.Start = 3, .Middle = 0, .Finish = {2}}, 3), "");
  EXPECT_NE(MapSettingsError({.Start = 3, .Middle = 3, .Finish = {3}}, 0), "");
}

TEST(MapStagePlanTest, EmptyOrZeroStagesAreRefused) {
  EXPECT_THROW(CheckLevelsByStage({}), base::ArgumentError);
  EXPECT_THROW(CheckLevelsByStage({0, 0}), base::ArgumentError);
  EXPECT_EQ(CheckLevelsByStage({5, 6, 7}), 18);
}

TEST(MapStagePlanTest, MedalsKeepTheFirstPictureOfARepeatedLevel) {
  EXPECT_EQ(MedalPictureByLevel({5, 11, 18}, 3), (std::map<std::int32_t, std::int32_t>{{5, 0}, {11, 1}, {18, 2}}));
  // Past the pictures the last one repeats; a level named twice keeps its first.
  EXPECT_EQ(MedalPictureByLevel({5, 5, 18, 20}, 2), (std::map<std::int32_t, std::int32_t>{{5, 0}, {18, 1}, {20, 1}}));
  // With no pictures there is no last one to repeat, so the map stays empty.
  EXPECT_TRUE(MedalPictureByLevel({5}, 0).empty());
}

}  // namespace
}  // namespace tessaly::test
