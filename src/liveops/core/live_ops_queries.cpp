/*
 * Answers lookups by combining the controller's current event, its config, the stored progress
 * collection, the resource packs and the theme. Level questions go to the current event, while
 * pack files and progress can be asked for any event id. Custom values are split between the two:
 * the current event handles its own, and other events go through their stored record. Most lookups
 * report absence by null, an empty optional or -1, but the start state and finished events throw
 * until the module is ready.
 */
#include "liveops/core/live_ops_queries.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/stage_based_event.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "presentation/themes/theme_manager.h"
#include "storage/zvr/zvr_package_parser.h"

namespace tessaly::liveops {

const std::vector<LiveOpsLevel>* LiveOpsQueries::GetAllLevels() const {
  return Current() ? Current()->GetAllLevels() : nullptr;
}

const LiveOpsLevel* LiveOpsQueries::GetLevel(std::string_view levelId) const {
  const auto* levels = GetAllLevels();
  if (!levels) return nullptr;
  // A linear search in which the first match wins. The result points into the event's own list and
  // is valid only as long as that list is unchanged.
  const auto found = std::ranges::find(*levels, levelId, &LiveOpsLevel::LevelId);
  return found == levels->end() ? nullptr : &*found;
}

const LiveOpsLevel* LiveOpsQueries::GetLevel(std::int32_t levelNum) const {
  const auto* levels = GetAllLevels();
  if (!levels) return nullptr;
  const auto found = std::ranges::find(*levels, levelNum, &LiveOpsLevel::LevelNum);
  return found == levels->end() ? nullptr : &*found;
}

std::int32_t LiveOpsQueries::GetLevelNumber(std::string_view levelId) const {
  // Reads the stage-based event's level progress, not the list behind `GetLevel`, so an event
  // without such progress gives -1.
  return FindLevel(levelId).first;
}

std::int32_t LiveOpsQueries::GetLevelsCount(LiveOpsLevelState state) const {
  const auto* levels = GetAllLevels();
  // Keeps a missing list (-1) apart from a list with no level in this state (0).
  if (!levels) return -1;
  return static_cast<std::int32_t>(std::ranges::count(*levels, state, &LiveOpsLevel::State));
}

std::int32_t LiveOpsQueries::GetTotalLevelsCount() const {
  const auto* levels = GetAllLevels();
  return levels ? static_cast<std::int32_t>(levels->size()) : -1;
}

std::optional<std::vector<const LiveOpsLevel*>> LiveOpsQueries::GetLevels(LiveOpsLevelState state) const {
  const auto* levels = GetAllLevels();
  if (!levels) return std::nullopt;
  std::vector<const LiveOpsLevel*> found;
  for (const LiveOpsLevel& level : *levels) {
    // Collects pointers to the event's levels, not copies; an empty vector means that none
    // matched, whereas no value means there was no list.
    if (level.State == state) found.push_back(&level);
  }
  return found;
}

std::optional<std::vector<LiveOpsLevel*>> LiveOpsQueries::GetStageLevels(std::string_view levelId) const {
  return Current() ? Current()->GetStageLevels(levelId) : std::nullopt;
}

std::int32_t LiveOpsQueries::GetCountOfLevelsToPlay() const {
  // Before the start and after the end the answer is -1, so 0 is left to mean a started event with
  // nothing more to play.
  if (!Current() || Current()->State() != LiveOpsEventState::Started) return -1;
  const LiveOpsStageBasedEvent* stages = Current()->StageBased();
  return stages ? stages->IncompleteLevels() : -1;
}

std::optional<std::string> LiveOpsQueries::GetLevelString(std::string_view levelId) const {
  if (!Current() || levelId.empty() || !Current()->Config().level_pack) return std::nullopt;
  return Packs().LoadZvrString(levelId, Current()->Config().level_pack->id, LiveOpsResourceType::LevelsPack);
}

std::optional<base::Bytes> LiveOpsQueries::GetLevelBytes(std::string_view levelId) const {
  if (!Current() || levelId.empty() || !Current()->Config().level_pack) return std::nullopt;
  return Packs().LoadZvrBytes(levelId, Current()->Config().level_pack->id, LiveOpsResourceType::LevelsPack);
}

std::unique_ptr<storage::ZVRPackageParser> LiveOpsQueries::GetCurrentLevelPackParser() const {
  if (!Current() || !Current()->Config().level_pack) return nullptr;
  return Packs().GetLevelPackParser(Current()->Config().level_pack->id);
}

std::optional<std::filesystem::path> LiveOpsQueries::GetPackFileByEventId(std::int32_t eventId,
                                                                          LiveOpsResourceType type) const {
  // Checked before any lookup, so a bad type throws even for an unknown event. The casts catch
  // values outside 0 to 3: a type of 4 throws just as the banner does.
  if (type == LiveOpsResourceType::Banner || static_cast<int>(type) < 0 || static_cast<int>(type) > 3) {
    throw base::ArgumentOutOfRangeError("resourceType");
  }
  const LiveOpsConfig* config = _controller.Config();
  // Searches the whole config, so the event needn't be the current one; a missing config, event or
  // pack gives no path.
  const LiveOpsEventConfig* event = config ? config->Find(eventId) : nullptr;
  const LiveOpsConfigResource* pack = event ? event->GetPack(type) : nullptr;
  return pack ? Packs().GetResourceFile(pack->id, type) : std::nullopt;
}

std::optional<std::filesystem::path> LiveOpsQueries::GetPackByPackId(std::int32_t packId,
                                                                     LiveOpsResourceType type) const {
  return Packs().GetResourceFile(packId, type);
}

base::Ref<engine::Sprite> LiveOpsQueries::GetSprite(std::string_view spritePath, std::int32_t packId,
                                                    LiveOpsResourceType type, ZvrTextureType inPackType) const {
  return Packs().LoadZvrSprite(spritePath, packId, type, inPackType);
}

base::Ref<engine::Sprite> LiveOpsQueries::GetSpriteFromLevelsPack(std::string_view spritePath) const {
  if (!Current() || !Current()->Config().level_pack) return nullptr;
  return GetSprite(spritePath, Current()->Config().level_pack->id, LiveOpsResourceType::LevelsPack,
                   ZvrTextureType::Standard);
}

std::optional<LiveOpsEventProgress> LiveOpsQueries::GetProgress(std::int32_t eventId) const {
  const auto& collection = _controller.ProgressCollection();
  return collection ? collection->GetProgress<LiveOpsEventProgress>(eventId) : std::nullopt;
}

bool LiveOpsQueries::GetCustomValue(std::int32_t eventId, std::string_view key,
                                    std::optional<std::string>& value) const {
  // The live event answers for itself; the stored record is read only for other ids.
  if (Current() && Current()->Id() == eventId) return Current()->GetCustomValue(key, value);
  const std::optional<LiveOpsEventProgress> progress = GetProgress(eventId);
  // Clears what the caller passed in, so no earlier value survives when the event has no record.
  value.reset();
  return progress && progress->GetCustomValue(key, value);
}

bool LiveOpsQueries::SetCustomValue(std::int32_t eventId, std::string_view key, std::optional<std::string> value) {
  if (Current() && Current()->Id() == eventId) return Current()->SetCustomValue(key, std::move(value));
  // Works on a copy, which reaches the collection only after the change below has been accepted.
  LiveOpsEventProgress progress = GetProgress(eventId).value_or(LiveOpsEventProgress::GetStartProgress(eventId));
  if (!progress.SetCustomValue(key, std::move(value))) return false;
  if (_controller.ProgressCollection()) _controller.ProgressCollection()->SetProgress(eventId, progress);
  return true;
}

base::Ref<engine::Sprite> LiveOpsQueries::GetCustomAward(std::int32_t quality) const {
  const base::Ref<LiveOpsBundleData> bundle = _controller.CurrentEventBundleData();
  if (!bundle) return nullptr;
  for (const QualityAward& award : bundle->GetCustomAwards()) {
    // With several awards of the same quality, the first in the bundle wins.
    if (award.Quality == quality) return award.Sprite;
  }
  return nullptr;
}

bool LiveOpsQueries::TryGetEventGradientColor(engine::Color& top, engine::Color& bottom) const {
  const auto first = presentation::ThemeManager::GetColorStatic("lo_in_gradient_top");
  const auto second = presentation::ThemeManager::GetColorStatic("lo_in_gradient_bottom");
  // Each colour falls back separately: if the theme has only the top one, `top` keeps it, `bottom`
  // is clear and the result is false.
  top = first.value_or(engine::Color::Clear());
  bottom = second.value_or(engine::Color::Clear());
  return first && second;
}

bool LiveOpsQueries::TryGetWinScreenShadowColor(engine::Color& color) const {
  const auto shadow = presentation::ThemeManager::GetColorStatic("lo_in_winscreen_board_shadow");
  color = shadow.value_or(engine::Color::Clear());
  return shadow.has_value();
}

std::pair<std::int32_t, std::int32_t> LiveOpsQueries::GetLevelLocation(const LiveOpsEvent* event,
                                                                       const LiveOpsLevel* level) {
  if (!event || !level) return {0, 0};
  // On the map the first number is fixed at 1 and the level's own number is the second.
  if (event->EventType() == LiveOpsEventType::map) return {1, level->LevelNum};
  const LiveOpsStageBasedEvent* stages = event->StageBased();
  const LiveOpsStageBasedEvent::Stage* stage = stages ? stages->GetStage(level->Stage) : nullptr;
  if (!stage) return {0, 0};
  // Compares addresses, so `level` must be the very object that the stage lists; an equal copy
  // ends up at (0, 0).
  const auto found = std::ranges::find(stage->Levels, level);
  if (found == stage->Levels.end()) return {0, 0};
  const auto index = static_cast<std::int32_t>(found - stage->Levels.begin());
  // The side of the square grid, with halves to even as the layout rounds them.
  const auto side = static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<double>(stage->LevelsCount()))));
  // Levels fill the grid row by row. With 9 levels the side is 3, so index 5 gives row 1 and the
  // result (5 - 3 + 1, 2) = (3, 2). With 6 levels the root 2.45 rounds to 2, and index 5 lands at
  // (2, 3). The test for 0 prevents a division by zero.
  const std::int32_t row = side == 0 ? 0 : index / side;
  return {index - row * side + 1, row + 1};
}

LiveOpsEventState LiveOpsQueries::GetStartEventState() const {
  // Must come before the common record is dereferenced below, which has no null check of its own.
  if (_controller.InitializationState() != ProcessState::Complete) {
    throw LiveOpsException(LiveOpsException::NotInitialized);
  }
  return _controller.CommonProgress()->StartEventState();
}

std::vector<std::int32_t> LiveOpsQueries::GetFinishedEvents() const {
  const LiveOpsSubControllerCommonProgress* common = _controller.CommonProgress();
  // Needs only the common record to be ready, a narrower condition than the completed
  // initialization that `GetStartEventState` demands.
  if (!common || !common->IsInitialized()) throw LiveOpsException(LiveOpsException::NotInitialized);
  return common->GetFinishedEventsIds();
}

std::vector<LiveOpsFinishedEvent> LiveOpsQueries::GetFinishedEvents(LiveOpsEventState state) const {
  const LiveOpsSubControllerCommonProgress* common = _controller.CommonProgress();
  if (!common || !common->IsInitialized()) throw LiveOpsException(LiveOpsException::NotInitialized);
  return common->GetFinishedEvents(state);
}

std::pair<std::int32_t, std::int32_t> LiveOpsQueries::FindLevel(std::string_view levelId) const {
  const LiveOpsStageBasedEvent* stages = Current() ? Current()->StageBased() : nullptr;
  const LiveOpsLevel* level =
      stages && stages->LevelsProgress() ? stages->LevelsProgress()->GetLevel(levelId) : nullptr;
  return level ? std::pair(level->LevelNum, level->Difficulty) : std::pair(-1, -1);
}

LiveOpsEvent* LiveOpsQueries::Current() const {
  return _controller.CurrentEvent();
}

LiveOpsResourceManager& LiveOpsQueries::Packs() const {
  // Dereferences without a check, so callers may come here only once the controller has its
  // resource manager.
  return *_controller.ResourceManager();
}

}  // namespace tessaly::liveops
