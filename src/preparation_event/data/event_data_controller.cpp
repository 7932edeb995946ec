/*
 * Keeps the player's place in one event's saved record: the current level, the last awarded level
 * and the choices made for VIP rewards. A level is stored as an index together with its id, and an
 * index of -1 is looked up again from the id once a segment is at hand. Each setter goes through
 * SaveAsync, which runs ValidateData first, so the optionals dereferenced here hold a value.
 */
#include "preparation_event/data/event_data_controller.h"

namespace tessaly::preparation_event {

int EventDataController::GetCurrentLevelIndex(const SegmentBalance* segment) {
  if (Data()->currentLevelIndex != -1) return Data()->currentLevelIndex;
  if (!segment || segment->LevelsCount() == 0) {
    SetCurrentLevel(0, "", 0);
  } else if (CurrentLevelId().empty()) {
    const LevelBalancePtr first = segment->LevelAt(0);
    SetCurrentLevel(0, first ? first->levelId.value_or("") : "", 0);
  } else {
    const std::string id = CurrentLevelId();
    // The progress is passed back unchanged, because only the index is being resolved.
    SetCurrentLevel(segment->GetLevelIndexById(id), id, CurrentLevelProgress());
  }
  return Data()->currentLevelIndex;
}

void EventDataController::SetCurrentLevel(int index, const std::string& id, float progress) {
  Data()->currentLevelId = id;
  Data()->currentLevelIndex = index;
  Data()->currentLevelProgress = progress;
  SaveAsync();
}

int EventDataController::GetLastAwardedLevelIndex(const SegmentBalance* segment) {
  EventPersistantData& data = *Data();
  // No default of 0 is made up here: without a segment or a stored id the answer stays -1.
  if (segment && data.lastAwardedLevelIndex == -1 && !data.lastAwardedLevelId->empty()) {
    data.lastAwardedLevelIndex = segment->GetLevelIndexById(*data.lastAwardedLevelId);
    SaveAsync();
  }
  return data.lastAwardedLevelIndex;
}

void EventDataController::SetLastAwardedLevel(int index, const std::string& id) {
  Data()->lastAwardedLevelId = id;
  Data()->lastAwardedLevelIndex = index;
  SaveAsync();
}

std::uint32_t EventDataController::GetVipModeItemsIndex(std::uint32_t rewardIndex) {
  std::vector<std::uint32_t>& indices = *Data()->vipModeItemsIndices;
  return rewardIndex < indices.size() ? indices[rewardIndex] : 0;
}

void EventDataController::SetVipModeItemsIndex(std::uint32_t rewardIndex, std::uint32_t itemsIndex) {
  std::vector<std::uint32_t>& indices = *Data()->vipModeItemsIndices;
  // Setting reward 3 in a list of one entry grows it to four; rewards 1 and 2 then read as 0, just
  // as they did beyond the end.
  if (rewardIndex >= indices.size()) indices.resize(rewardIndex + 1, 0);
  indices[rewardIndex] = itemsIndex;
  SaveAsync();
}

void EventDataController::ValidateData(EventPersistantData& data) {
  if (!data.currentLevelId) data.currentLevelId.emplace();
  if (!data.lastAwardedLevelId) data.lastAwardedLevelId.emplace();
  if (!data.vipModeItemsIndices) data.vipModeItemsIndices.emplace();
}

}  // namespace tessaly::preparation_event
