#include "liveops/packs/level_pack_needs.h"

#include "core/json/json_provider.h"
#include "game/levels/level_record.h"
#include "liveops/model/live_ops_sequence.h"

namespace tessaly::liveops {
namespace {

std::optional<LiveOpsSequence> ReadSequence(std::string_view text) {
  try {
    return core::DotNetJsonProvider().FromJson<LiveOpsSequence>(text);
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string LevelPreviewName(std::string_view levelId) {
  return std::string(kPreviewFolder) + "/" + std::string(levelId);
}

net::PackageNeeds LevelPackNeeds(bool withPreviews) {
  return {{.name = std::string(kSequenceResourceName),
           .reads =
               [](std::string_view text) {
                 const std::optional<LiveOpsSequence> sequence = ReadSequence(text);
                 return sequence && sequence->IsPlayable();
               },
           .names =
               [withPreviews](std::string_view text) {
                 net::PackageNeeds levels;
                 if (const std::optional<LiveOpsSequence> sequence = ReadSequence(text)) {
                   for (const LiveOpsSequenceLevel& level : sequence->Levels) {
                     levels.push_back({.name = level.Id, .reads = game::IsPlayableLevelRecord});
                     if (withPreviews) levels.push_back({.name = LevelPreviewName(level.Id)});
                   }
                 }
                 return levels;
               }}};
}

}  // namespace tessaly::liveops
