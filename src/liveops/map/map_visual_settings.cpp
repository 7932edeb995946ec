#include "liveops/map/map_visual_settings.h"

#include "base/errors.h"
#include "engine/drawing/sprite.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_stage_plan.h"

namespace tessaly::liveops {

void MapVisualSettings::Describe(base::Fields& fields) {
  fields.Required("bottomObject", BottomObject);
  fields.Required("startNode", StartNode);
  fields.Required("middleNode", MiddleNode);
  fields.Required("finishNodes", FinishNodes);
  fields.Required("topObject", TopObject);
  fields.Required("bridge", Bridge);
  fields.Required("level", Level);
  fields.Optional("pathMinIndent", PathMinIndent);
  fields.Optional("pathMaxWidth", PathMaxWidth);
  fields.Optional("mapMedals", MapMedals);
  fields.Optional("pathColor", PathColor);
  fields.Optional("bridgeVerticalOffset", BridgeVerticalOffset);
  fields.Optional("bridgeVerticalOffset2", BridgeVerticalOffset2);
}

void MapVisualSettings::OnLoaded() {
  MapNodeCapacities capacities;
  capacities.Start = StartNode ? StartNode->LevelsCapacity() : 0;
  capacities.Middle = MiddleNode ? MiddleNode->LevelsCapacity() : 0;
  for (const auto& finish : FinishNodes) capacities.Finish.push_back(finish ? finish->LevelsCapacity() : 0);
  const std::string error = MapSettingsError(capacities, std::int32_t(MapMedals.size()));
  if (!error.empty()) throw base::FormatError("MapVisualSettings: " + error);
}

}  // namespace tessaly::liveops
