/*
 * Names the fields of a map's visual settings and checks, once they are loaded, that a map can be
 * built from them. OnLoaded reduces the node templates to their capacities and leaves the
 * judgement to MapSettingsError; only if that passes does it look at the decoration slots. The
 * first step that finds a problem supplies the text of the exception.
 */
#include "liveops/map/map_visual_settings.h"

#include "base/errors.h"
#include "engine/drawing/sprite.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_stage_plan.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::liveops {
namespace {

// Adds to the flags and never clears them, so one pair can gather the sides of several nodes.
// Slots placed neither left nor right change nothing, which is why a missing
// BackgroundBottomObject is not noticed in OnLoaded.
void MarkDecorationSides(const MapNode& node, bool& hasLeft, bool& hasRight) {
  for (std::int32_t i = 0; i < node.BackgroundCapacity(); ++i) {
    const MapNodeBackgroundObject* slot = node.GetBackgroundObject(i);
    if (!slot) continue;
    hasLeft |= slot->Positioning() == PositionType::Left;
    hasRight |= slot->Positioning() == PositionType::Right;
  }
}

}  // namespace

void MapVisualSettings::Describe(base::Fields& fields) {
  fields.Required("bottomObject", BottomObject);
  fields.Required("startNode", StartNode);
  fields.Required("middleNode", MiddleNode);
  fields.Required("finishNodes", FinishNodes);
  fields.Required("topObject", TopObject);
  fields.Required("bridge", Bridge);
  fields.Required("level", Level);
  fields.Required("progressBar", ProgressBar);
  fields.Optional("backgroundObjectsLeft", BackgroundObjectsLeft);
  fields.Optional("backgroundObjectsRight", BackgroundObjectsRight);
  fields.Optional("backgroundBottomObject", BackgroundBottomObject);
  fields.Optional("singleBack", SingleBack);
  fields.Optional("pathMinIndent", PathMinIndent);
  fields.Optional("pathMaxWidth", PathMaxWidth);
  fields.Optional("mapMedals", MapMedals);
  fields.Optional("gradientTop", GradientTop);
  fields.Optional("gradientBottom", GradientBottom);
  fields.Optional("bottomObjectTop", BottomObjectTop);
  fields.Optional("bottomObjectBottom", BottomObjectBottom);
  fields.Optional("pathColor", PathColor);
  fields.Optional("backColor", BackColor);
  fields.Optional("cloudsSolidColor", CloudsSolidColor);
  fields.Optional("cloudsTransparentColor", CloudsTransparentColor);
  fields.Optional("bridgeVerticalOffset", BridgeVerticalOffset);
  fields.Optional("bridgeVerticalOffset2", BridgeVerticalOffset2);
}

void MapVisualSettings::OnLoaded() {
  MapNodeCapacities capacities;
  capacities.Start = StartNode ? StartNode->LevelsCapacity() : 0;
  capacities.Middle = MiddleNode ? MiddleNode->LevelsCapacity() : 0;
  // An unset template counts as 0 levels. For the start or middle node that is an error; an unset
  // finish passes if another one is large enough, and its 0 keeps the later capacities at the same
  // indexes as FinishNodes.
  for (const auto& finish : FinishNodes) capacities.Finish.push_back(finish ? finish->LevelsCapacity() : 0);
  std::string error = MapSettingsError(capacities, std::int32_t(MapMedals.size()));
  // The map type is the screen's, so the pictures must be there for a map with decorations.
  if (error.empty()) {
    bool hasLeft = false;
    bool hasRight = false;
    for (const MapNode* node : {StartNode.Get(), MiddleNode.Get()}) {
      if (node) MarkDecorationSides(*node, hasLeft, hasRight);
    }
    for (const auto& finish : FinishNodes) {
      // This check is needed because an unset finish can get this far.
      if (finish) MarkDecorationSides(*finish, hasLeft, hasRight);
    }
    if (hasLeft && BackgroundObjectsLeft.empty()) error = "the nodes have left decorations but there is no picture";
    // When both sides lack pictures, this text replaces the left one.
    if (hasRight && BackgroundObjectsRight.empty()) error = "the nodes have right decorations but there is no picture";
  }
  if (!error.empty()) throw base::FormatError("MapVisualSettings: " + error);
}

}  // namespace tessaly::liveops
