#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// How the map's stack is planned before anything is created: which path nodes a stage gets, with how many level
// slots, and which medal picture a level shows. The builder follows these plans with the editor's templates.

namespace tessaly::liveops {

/// The three kinds of path node in a stage.
enum class MapNodeType { Start = 0, Middle = 1, Finish = 2 };

/// The level capacities of the node templates of `MapVisualSettings`.
struct MapNodeCapacities {
  std::int32_t Start = 0;
  std::int32_t Middle = 0;
  /// The finish templates' capacities in their order of the settings.
  std::vector<std::int32_t> Finish;
};

/// One node of a stage: its kind, the finish template it uses (-1 for start and middle), and the slots it keeps.
struct PlannedMapNode {
  MapNodeType Type = MapNodeType::Start;
  std::int32_t FinishTemplate = -1;
  std::int32_t Capacity = 0;

  bool operator==(const PlannedMapNode&) const = default;
};

/// The index of the finish template of a stage of `levels` levels; `previous` stays when no template is large enough
/// (-1 before the first stage). Finish templates are compared by increasing capacity.
std::int32_t ChooseFinishTemplate(std::int32_t levels, const MapNodeCapacities& capacities, std::int32_t previous);

/// The nodes of a stage of `levels` levels with the chosen finish template, bottom to top. Their capacities add up to
/// `levels`.
std::vector<PlannedMapNode> PlanStageNodes(std::int32_t levels, const MapNodeCapacities& capacities,
                                           std::int32_t finishTemplate);

/// What keeps a map's node templates from building every stage, or the empty text: a start node of at least 2 levels
/// (one of 1 never advances on a one-level stage), a middle node of at least 1, a finish node that takes a whole
/// middle node, and a medal picture.
std::string MapSettingsError(const MapNodeCapacities& capacities, std::int32_t medalPictures);

/// The total of the stages; an argument error "LevelsByStage<=0" when the list is empty or the total is not above 0.
std::int64_t CheckLevelsByStage(const std::vector<std::int32_t>& levelsByStage);

/// Level number (from 1) to the index of its medal picture: the i-th number gets picture i, or the last picture past
/// the end of the pictures. A number given twice keeps its first picture. Empty without pictures.
std::map<std::int32_t, std::int32_t> MedalPictureByLevel(const std::vector<std::int32_t>& medalsByIncreasing,
                                                         std::int32_t pictureCount);

}  // namespace tessaly::liveops
