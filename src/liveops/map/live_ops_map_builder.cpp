/*
 * Builds a whole map as one column of elements, from the bottom up, inside a holder node. Build
 * resets the shared state, then for each stage creates its nodes and levels and closes it with a
 * bridge, or with the top object after the last stage. Place puts each element at _offset and
 * moves _offset up by the element's height, so the order of creation is the order on the map.
 * Level indexes and decoration counters also run on across stages. Steps that need the full height
 * wait until all elements are placed.
 */
#include "liveops/map/live_ops_map_builder.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/map/map_background_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_stage_plan.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::liveops {
namespace {

// A missing finish template is listed with capacity 0 instead of being skipped, so that positions
// here match those in FinishNodes, which ChooseTemplates indexes with the chosen number.
MapNodeCapacities CapacitiesOf(const MapVisualSettings& settings) {
  MapNodeCapacities capacities{settings.StartNode->LevelsCapacity(), settings.MiddleNode->LevelsCapacity(), {}};
  for (const auto& finish : settings.FinishNodes) capacities.Finish.push_back(finish ? finish->LevelsCapacity() : 0);
  return capacities;
}

/// The next picture of a side's list, going round it with the side's own counter over the whole map.
base::Ref<engine::Sprite> Cycle(const std::vector<base::Ref<engine::Sprite>>& pictures, std::int32_t& counter) {
  if (pictures.empty()) return nullptr;
  // With three pictures the counter values 0, 1, 2 and 3 give pictures 0, 1, 2 and 0 again.
  return pictures[std::size_t(counter++) % pictures.size()];
}

}  // namespace

BuiltMap LiveOpsMapBuilder::Build(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                                  MapBackgroundController& backgroundController, engine::Node& holder,
                                  engine::ScrollView& scrollRect, bool isTablet, bool isLandscape,
                                  MapLevel::ClickCallback onClickCallback) {
  // The stage sizes are checked before the state of an earlier build is cleared or a node is
  // created.
  CheckLevelsByStage(buildSettings.LevelsByStage);
  _offset = 0;
  _nodes.clear();
  _levels.clear();
  _stageBridges.clear();
  _objects.clear();
  _backIndexerBottom = _backIndexerLeft = _backIndexerRight = 0;
  _startNode = _middleNode = _finishNode = nullptr;
  _buildSettings = buildSettings;
  // The settings are kept by address, not copied. CreateProgressBar reads them after Build has
  // returned, so they must live as long as bars are still being made.
  _visualSettings = &visualSettings;
  _backgroundController = &backgroundController;
  _holder = &holder;
  _isTablet = isTablet;
  _isLandscape = isLandscape;
  _onClickCallback = std::move(onClickCallback);

  backgroundController.Setup(buildSettings.MapType, visualSettings.GradientTop, visualSettings.GradientBottom,
                             visualSettings.SingleBack, visualSettings.BackColor);
  // The path leaves the indent free on both sides, up to its greatest width. With a maximum of 800
  // and an indent of 20, a holder 750 wide gives 710 and one 1000 wide gives 800. Place uses the
  // result, so it is set before the first element.
  _width = std::min(visualSettings.PathMaxWidth, holder.Size().x - 2 * visualSettings.PathMinIndent);
  _medals.clear();
  // The map is keyed by level numbers that count from one, which is why CreateLevels looks up its
  // index plus one.
  for (const auto& [level, picture] :
       MedalPictureByLevel(buildSettings.MedalsByIncreasing, std::int32_t(visualSettings.MapMedals.size()))) {
    _medals.emplace(level, visualSettings.MapMedals[std::size_t(picture)]);
  }

  const std::int32_t stageCount = std::int32_t(buildSettings.LevelsByStage.size());
  for (std::int32_t stage = 0; stage < stageCount; ++stage) {
    // The bottom object comes before the first stage's nodes, so it takes offset 0 and they start
    // above it.
    if (stage == 0) {
      MapBottomObject& bottom = engine::Instantiate(*visualSettings.BottomObject, _holder);
      bottom.Setup(buildSettings.MapType == MapType::WithBackObjects, visualSettings.BottomObjectTop,
                   visualSettings.BottomObjectBottom);
      Place(bottom);
    }
    CreateStage(stage);
    // A bridge joins two stages, so the last stage gets the top object in its place: three stages
    // have two bridges.
    if (stage + 1 == stageCount) {
      Place(engine::Instantiate(*visualSettings.TopObject, _holder));
    } else {
      // The lock text takes the number of the stage above the bridge, counted from one: the bridge
      // after stage index 0 gets 2.
      MapStageBridge& bridge = engine::Instantiate(*visualSettings.Bridge, _holder);
      // The mask is stored as translated; a lock shows it shaped, as every other text of the map.
      const std::string locker = LiveOpsLocalization::FormatMapStageLocker(stage + 2, stageCount);
      bridge.Setup(stage, LiveOpsLocalization::IsArabic() ? LiveOpsLocalization::FixArabic(locker) : locker, false,
                   isTablet, isLandscape, visualSettings.CloudsTransparentColor, visualSettings.CloudsSolidColor);
      _stageBridges.push_back(&bridge);
      Place(bridge);
    }
  }
  // By now _offset is the sum of all element heights. The elements are anchored to the holder's
  // bottom edge, so giving it its height does not stretch them.
  holder.SetSize(engine::Axis::Vertical, _offset);

  const auto viewport = scrollRect.Viewport();
  const float viewHeight = viewport ? viewport->Size().y : scrollRect.GetNode().Size().y;
  // The bridges need the height of the finished map for their scroll thresholds, so this takes a
  // second pass over them.
  for (const auto& bridge : _stageBridges) bridge->ApplyScrollRectValues(viewHeight, _offset);
  return {_levels, _nodes, _stageBridges, _objects};
}

// Sets the three templates for a stage and returns the index of the finish template, negative when
// there is none. _finishNode still holds the previous stage's choice when it is looked up, so it
// must not be cleared between stages; Build clears it before the first.
std::int32_t LiveOpsMapBuilder::ChooseTemplates(std::int32_t levels) {
  const MapVisualSettings& settings = *_visualSettings;
  _startNode = settings.StartNode;
  _middleNode = settings.MiddleNode;
  // The previous stage's finish template stays when none is large enough.
  const auto previous = std::find(settings.FinishNodes.begin(), settings.FinishNodes.end(), _finishNode);
  const std::int32_t chosen = ChooseFinishTemplate(
      levels, CapacitiesOf(settings),
      previous == settings.FinishNodes.end() ? -1 : std::int32_t(previous - settings.FinishNodes.begin()));
  _finishNode = chosen >= 0 ? settings.FinishNodes[std::size_t(chosen)] : nullptr;
  return chosen;
}

// Creates the nodes of one stage in planned order and fills each with levels before the next,
// which keeps level indexes rising up the map.
void LiveOpsMapBuilder::CreateStage(std::int32_t stage) {
  const std::int32_t levels = _buildSettings.LevelsByStage[std::size_t(stage)];
  const std::int32_t finishTemplate = ChooseTemplates(levels);
  const MapVisualSettings& settings = *_visualSettings;
  for (const PlannedMapNode& planned : PlanStageNodes(levels, CapacitiesOf(settings), finishTemplate)) {
    const MapNode& original = planned.Type == MapNodeType::Start    ? *_startNode
                              : planned.Type == MapNodeType::Middle ? *_middleNode
                                                                    : *_finishNode;
    MapNode& node = engine::Instantiate(original, _holder);
    // A template may have room for more levels than the plan gives this node. The capacity is cut
    // before CreateLevels, which fills every slot the node reports.
    node.DecreaseCapacity(planned.Capacity);
    Place(node);
    node.SetPathColor(settings.PathColor);
    SetupDecorations(node);
    _nodes.push_back(&node);
    CreateLevels(node);
  }
}

void LiveOpsMapBuilder::Place(MapElementWithBackground& element) {
  engine::Node& node = element.SelfRect();
  // Each later element is drawn behind the ones above the first child, the background layer.
  node.SetSiblingIndex(std::min(1, _holder->ChildCount() - 1));
  // The height is read before the anchors change and written back after. The node then spans the
  // holder's width, with a size delta of 0, and keeps its own height.
  const float height = node.Size().y;
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetSizeDelta({0, height});
  node.SetAnchoredPosition({0, _offset});
  // The step is the element's stated map height, not the node height read above, so the two may
  // differ.
  _offset += element.MapElementHeight();
  _objects.push_back(&node);
  if (!element.IsBackgroundObjectsOnlyHeight() && element.BackgroundObjectsRect()) {
    _objects.push_back(element.BackgroundObjectsRect());
  }
  _backgroundController->AddBackgroundElement(element);
  // Only the scalable content is held to the path width; the element itself stays as wide as the
  // holder.
  if (const auto& content = element.ScalableContentRect()) content->SetSize(engine::Axis::Horizontal, _width);
}

void LiveOpsMapBuilder::CreateLevels(MapNode& node) {
  for (std::int32_t slot = 0; slot < node.LevelsCapacity(); ++slot) {
    // The index counts levels over the whole map, while the slot counts within one node: after a
    // first node of 5 levels, slot 0 of the next node is level 5.
    const std::int32_t index = std::int32_t(_levels.size());
    MapLevel& level = node.CreateLevelObject(*_visualSettings->Level, slot);
    const auto medal = _medals.find(index + 1);
    // A new map has just its very first level current. The callback is passed on without being
    // moved, because later levels need it too.
    level.Setup(node, index, index == 0 ? MapLevelStateType::Current : MapLevelStateType::Locked,
                medal == _medals.end() ? nullptr : medal->second, _onClickCallback);
    _levels.push_back(&level);
  }
}

// Gives the node's background slots their pictures, on maps with back objects only. The left and
// right counters are not reset between nodes, so each side's list carries on where the node below
// stopped.
void LiveOpsMapBuilder::SetupDecorations(const MapNode& node) {
  if (_buildSettings.MapType != MapType::WithBackObjects) return;
  const MapVisualSettings& settings = *_visualSettings;
  const auto orientation = _isLandscape ? ui::ZorScreenOrientation::Landscape : ui::ZorScreenOrientation::Portrait;
  for (std::int32_t i = 0; i < node.BackgroundCapacity(); ++i) {
    MapNodeBackgroundObject* slot = node.GetBackgroundObject(i);
    if (!slot) continue;
    base::Ref<engine::Sprite> picture;
    switch (slot->Positioning()) {
      case PositionType::Left:
        picture = Cycle(settings.BackgroundObjectsLeft, _backIndexerLeft);
        break;
      case PositionType::Right:
        picture = Cycle(settings.BackgroundObjectsRight, _backIndexerRight);
        break;
      case PositionType::Bottom:
        // Only the first bottom slot of the whole map gets the picture; the counter is past 0 for
        // later ones.
        if (_backIndexerBottom++ == 0) picture = settings.BackgroundBottomObject;
        break;
    }
    // Setup is called even when no picture was found, so an unfilled slot receives null instead of
    // being left out.
    slot->Setup(picture, orientation, !_isTablet);
  }
}

// Needs an earlier Build, which sets _visualSettings. The bar is created under the parent that the
// level itself provides.
ui::RoundedProgressBar& LiveOpsMapBuilder::CreateProgressBar(MapLevel& level) const {
  return engine::Instantiate(*_visualSettings->ProgressBar, &level.GetProgressBarParent());
}

}  // namespace tessaly::liveops
