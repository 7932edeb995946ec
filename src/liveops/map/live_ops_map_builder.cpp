#include "liveops/map/live_ops_map_builder.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_stage_plan.h"
#include "liveops/map/map_visual_settings.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {
namespace {

/// Keeps the running height of the stack while elements are placed on it.
struct Stack {
  engine::Node& holder;
  float pathWidth;
  float offset = 0;
  BuiltMap& map;

  template <class T>
  T& Place(const T& original) {
    T& element = engine::Instantiate(original, &holder);
    engine::Node& node = element.GetNode();
    // Each later element is drawn behind the ones above the first child.
    node.SetSiblingIndex(std::min(1, holder.ChildCount() - 1));
    const float height = node.Size().y;
    node.SetAnchors({0, 0}, {1, 0});
    node.SetPivot({0.5f, 0});
    node.SetSizeDelta({0, height});
    node.SetAnchoredPosition({0, offset});
    offset += element.MapElementHeight();
    if (const auto& content = element.ScalableContentRect()) content->SetSize(engine::Axis::Horizontal, pathWidth);
    map.Objects.push_back(&node);
    return element;
  }
};

/// Hands out the decoration pictures: left and right each in turn over the whole map, the bottom one once.
struct Decorations {
  const MapVisualSettings& settings;
  ui::ZorScreenOrientation orientation;
  bool isPhone;
  std::size_t left = 0;
  std::size_t right = 0;
  bool bottomGiven = false;

  base::Ref<engine::Sprite> Next(PositionType side) {
    const auto cycle = [](const std::vector<base::Ref<engine::Sprite>>& pictures, std::size_t& counter) {
      return pictures.empty() ? base::Ref<engine::Sprite>() : pictures[counter++ % pictures.size()];
    };
    switch (side) {
      case PositionType::Left:
        return cycle(settings.BackgroundObjectsLeft, left);
      case PositionType::Right:
        return cycle(settings.BackgroundObjectsRight, right);
      case PositionType::Bottom:
        return std::exchange(bottomGiven, true) ? base::Ref<engine::Sprite>() : settings.BackgroundBottomObject;
    }
    return nullptr;
  }

  void Dress(const MapNode& node) {
    if (settings.Type != MapType::WithBackObjects) return;
    for (std::int32_t i = 0; i < node.BackgroundCapacity(); ++i) {
      if (MapNodeBackgroundObject* slot = node.GetBackgroundObject(i)) {
        slot->Setup(Next(slot->Positioning()), orientation, isPhone);
      }
    }
  }
};

MapNodeCapacities CapacitiesOf(const MapVisualSettings& settings) {
  MapNodeCapacities capacities{settings.StartNode->LevelsCapacity(), settings.MiddleNode->LevelsCapacity(), {}};
  for (const auto& finish : settings.FinishNodes) capacities.Finish.push_back(finish ? finish->LevelsCapacity() : 0);
  return capacities;
}

}  // namespace

BuiltMap BuildLiveOpsMap(const MapBuildSettings& buildSettings, const MapVisualSettings& settings, engine::Node& holder,
                         const MapLevel::ClickCallback& onClick, bool isTablet, bool isLandscape) {
  CheckLevelsByStage(buildSettings.LevelsByStage);
  BuiltMap map;
  const float pathWidth = std::min(settings.PathMaxWidth, holder.Size().x - 2 * settings.PathMinIndent);
  Stack stack{holder, pathWidth, 0, map};
  const auto medals = MedalPictureByLevel(buildSettings.MedalsByIncreasing, std::int32_t(settings.MapMedals.size()));
  const MapNodeCapacities capacities = CapacitiesOf(settings);
  const std::int32_t stageCount = std::int32_t(buildSettings.LevelsByStage.size());

  Decorations decorations{
      settings, isLandscape ? ui::ZorScreenOrientation::Landscape : ui::ZorScreenOrientation::Portrait, !isTablet};

  stack.Place(*settings.BottomObject)
      .Setup(settings.Type == MapType::WithBackObjects, settings.BottomObjectTop, settings.BottomObjectBottom);
  std::int32_t levelIndex = 0;
  std::int32_t finish = -1;
  for (std::int32_t stage = 0; stage < stageCount; ++stage) {
    const std::int32_t levels = buildSettings.LevelsByStage[stage];
    finish = ChooseFinishTemplate(levels, capacities, finish);
    for (const PlannedMapNode& planned : PlanStageNodes(levels, capacities, finish)) {
      const MapNode& original = planned.Type == MapNodeType::Start ? *settings.StartNode
                                : planned.Type == MapNodeType::Middle
                                    ? *settings.MiddleNode
                                    : *settings.FinishNodes.at(planned.FinishTemplate);
      MapNode& node = stack.Place(original);
      node.DecreaseCapacity(planned.Capacity);
      node.SetPathColor(settings.PathColor);
      decorations.Dress(node);
      map.Nodes.push_back(&node);
      for (std::int32_t slot = 0; slot < node.LevelsCapacity(); ++slot, ++levelIndex) {
        MapLevel& level = node.CreateLevelObject(*settings.Level, slot);
        const auto medal = medals.find(levelIndex + 1);
        level.Setup(node, levelIndex, levelIndex == 0 ? MapLevelState::Current : MapLevelState::Locked,
                    medal == medals.end() ? nullptr : settings.MapMedals[std::size_t(medal->second)], onClick);
        map.Levels.push_back(&level);
      }
    }
    if (stage + 1 == stageCount) {
      stack.Place(*settings.TopObject);
    } else {
      MapStageBridge& bridge = stack.Place(*settings.Bridge);
      bridge.Setup(stage, LiveOpsLocalization::FormatMapStageLocker(stage + 2, stageCount), false, false, false);
      map.Bridges.push_back(&bridge);
    }
  }
  holder.SetSize(engine::Axis::Vertical, stack.offset);
  map.Height = stack.offset;
  return map;
}

}  // namespace tessaly::liveops
