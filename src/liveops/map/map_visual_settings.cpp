#include "liveops/map/map_visual_settings.h"

#include "engine/drawing/sprite.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_stage_bridge.h"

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

}  // namespace tessaly::liveops
