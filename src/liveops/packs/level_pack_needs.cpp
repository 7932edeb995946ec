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

net::PackageNeeds LevelPackNeeds() {
  return {{.name = std::string(kSequenceResourceName),
           .reads =
               [](std::string_view text) {
                 const std::optional<LiveOpsSequence> sequence = ReadSequence(text);
                 return sequence && sequence->IsPlayable();
               },
           .names =
               [](std::string_view text) {
                 net::PackageNeeds levels;
                 if (const std::optional<LiveOpsSequence> sequence = ReadSequence(text)) {
                   for (const LiveOpsSequenceLevel& level : sequence->Levels) {
                     levels.push_back({.name = level.Id, .reads = game::IsPlayableLevelRecord});
                   }
                 }
                 return levels;
               }}};
}

}  // namespace tessaly::liveops
