/*
 * Splits a stage's levels over start, middle and finish nodes by their capacities, and checks the
 * numbers this rests on. ChooseFinishTemplate picks a finish for the levels left after the start
 * and the whole middle nodes; its index goes into PlanStageNodes, which walks up the levels and
 * cuts capacities to what remains. MapSettingsError holds the rules under which that choice finds
 * a finish.
 */
#include "liveops/map/map_stage_plan.h"

#include <algorithm>
#include <numeric>

#include "base/errors.h"

namespace tessaly::liveops {
namespace {

/// The finish templates' indexes by increasing capacity, ties in their order of the settings.
std::vector<std::int32_t> FinishByCapacity(const MapNodeCapacities& capacities) {
  // Indexes are sorted instead of capacities because callers need the template's place in the
  // settings.
  std::vector<std::int32_t> order(capacities.Finish.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return capacities.Finish[a] < capacities.Finish[b]; });
  return order;
}

std::int32_t CapacityOf(MapNodeType type, const MapNodeCapacities& capacities, std::int32_t finishTemplate) {
  switch (type) {
    case MapNodeType::Start:
      return capacities.Start;
    case MapNodeType::Middle:
      return capacities.Middle;
    case MapNodeType::Finish:
      // The index may be -1 when no template was ever chosen; it then counts as capacity 0.
      return finishTemplate >= 0 && finishTemplate < std::int32_t(capacities.Finish.size())
                 ? capacities.Finish[finishTemplate]
                 : 0;
  }
  return 0;
}

}  // namespace

std::int32_t ChooseFinishTemplate(std::int32_t levels, const MapNodeCapacities& capacities, std::int32_t previous) {
  const std::vector<std::int32_t> order = FinishByCapacity(capacities);
  if (order.empty()) return previous;
  if (levels <= capacities.Start) return order.front();
  std::int32_t remainder = levels - capacities.Start;
  if (capacities.Middle != 0) remainder %= capacities.Middle;
  // A remainder of 0 means the last middle node would be full, so the finish takes its levels.
  // With Start 4, Middle 6 and Finish {6, 3}, 13 levels leave 3 and choose index 1; 16 levels
  // leave 0, read as 6, and choose index 0.
  if (remainder == 0) remainder = capacities.Middle;
  for (const std::int32_t index : order) {
    if (capacities.Finish[index] >= remainder) return index;
  }
  return previous;
}

std::vector<PlannedMapNode> PlanStageNodes(std::int32_t levels, const MapNodeCapacities& capacities,
                                           std::int32_t finishTemplate) {
  std::vector<PlannedMapNode> nodes;
  const std::int32_t finishCapacity = CapacityOf(MapNodeType::Finish, capacities, finishTemplate);
  for (std::int32_t a = 0; a < levels;) {
    PlannedMapNode node;
    if (a == 0) {
      node.Type = MapNodeType::Start;
    } else if (a >= levels - finishCapacity - 1) {
      node.Type = MapNodeType::Finish;
      node.FinishTemplate = finishTemplate;
    } else {
      node.Type = MapNodeType::Middle;
    }
    node.Capacity = CapacityOf(node.Type, capacities, finishTemplate);
    const std::int32_t remaining = levels - a;
    if (remaining < node.Capacity) {
      node.Capacity = remaining;
    } else if (node.Type == MapNodeType::Start && remaining == node.Capacity) {
      // The start gives up one level so that another node follows it: with a capacity of 4, a
      // stage of 4 levels gets a start of 3 and a finish of 1.
      node.Capacity = remaining - 1;
    }
    // A node without slots would never advance; the settings check rules such templates out, this keeps a bad
    // template from hanging the build.
    if (node.Capacity < 1) node.Capacity = 1;
    nodes.push_back(node);
    a += node.Capacity;
  }
  return nodes;
}

std::string MapSettingsError(const MapNodeCapacities& capacities, std::int32_t medalPictures) {
  if (capacities.Start < 2) return "the start node needs at least 2 level slots";
  if (capacities.Middle < 1) return "the middle node needs a level slot";
  const bool finishTakesMiddle = std::any_of(capacities.Finish.begin(), capacities.Finish.end(),
                                             [&](std::int32_t finish) { return finish >= capacities.Middle; });
  // The remainder in ChooseFinishTemplate can be as large as the middle capacity, so one finish of
  // that size is enough for every stage. An empty finish list fails here too.
  if (!finishTakesMiddle) return "no finish node holds as many levels as the middle node";
  if (medalPictures < 1) return "the map needs a medal picture";
  return {};
}

std::int64_t CheckLevelsByStage(const std::vector<std::int32_t>& levelsByStage) {
  std::int64_t total = 0;
  // The 64-bit sum keeps large stages from overflowing. Only the total is checked, so {5, 0}
  // passes with 5.
  for (const std::int32_t levels : levelsByStage) total += levels;
  if (levelsByStage.empty() || total <= 0) throw base::ArgumentError("LevelsByStage<=0");
  return total;
}

std::map<std::int32_t, std::int32_t> MedalPictureByLevel(const std::vector<std::int32_t>& medalsByIncreasing,
                                                         std::int32_t pictureCount) {
  std::map<std::int32_t, std::int32_t> medals;
  if (pictureCount < 1) return medals;
  for (std::size_t i = 0; i < medalsByIncreasing.size(); ++i) {
    const std::int32_t picture = std::min<std::int64_t>(std::int64_t(i), pictureCount - 1);
    // A repeated number still uses up its position: {5, 5, 10} with three pictures gives 5 picture
    // 0 and 10 picture 2.
    medals.try_emplace(medalsByIncreasing[i], picture);
  }
  return medals;
}

}  // namespace tessaly::liveops
