/*
 * Works out, from an event's progress, what the screen should list: the levels panel's items, the
 * rewards still to be presented, and the ids of scene items. Nothing is stored here; each result
 * is computed anew from the progress passed in. Two level indexes steer it: the last awarded level
 * marks what has been presented, the current level how far play has come. Rewards are numbered
 * from 0 in level order, and that number is also the key to the VIP choice.
 */
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"

#include <algorithm>

#include "base/format.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"

namespace tessaly::preparation_event {
namespace {

using State = EventPreparationLevelState;
using Ids = std::vector<std::string>;

// A null list reads as an empty one, and null entries are dropped.
Ids Present(const IdList& ids) {
  Ids present;
  if (!ids) return present;
  for (const std::optional<std::string>& id : *ids) {
    if (id) present.push_back(*id);
  }
  return present;
}

// Takes out one occurrence for each removed id, not all of them: {a, b, a} without {a} gives {b,
// a}. An id not in the list is passed over.
void RemoveFirst(Ids& ids, const IdList& removed) {
  for (const std::string& id : Present(removed)) {
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end()) ids.erase(found);
  }
}

void Append(Ids& ids, const Ids& more) {
  ids.insert(ids.end(), more.begin(), more.end());
}

/// The lightings' ids, or none when there is no list of them at all.
using LightingIds = std::optional<Ids>;

// Adds to what is already gathered, so calls for the default and the VIP settings build one list.
void AddLightingIds(LightingIds& lighting, const EventPreparationItemsSettings* settings) {
  if (!settings || !settings->Lighting()) return;
  if (!lighting) lighting.emplace();
  for (const auto& entry : *settings->Lighting()) {
    if (entry) lighting->push_back(entry->Id());
  }
}

/// The ids of `ids` that name no lighting, in order and with repeats.
Ids NotLighting(const Ids& ids, const LightingIds& lighting) {
  if (!lighting) return ids;
  Ids kept;
  for (const std::string& id : ids) {
    if (std::ranges::find(*lighting, id) == lighting->end()) kept.push_back(id);
  }
  return kept;
}

// The count doubles as the number of the next reward: with rewards on levels 1 and 3, levels 0 to
// 4 give 2. An index of -1 gives 0.
int RewardedLevelsUpTo(const SegmentBalance& segment, int lastIndex) {
  int count = 0;
  for (int index = 0; index <= lastIndex; ++index) {
    const LevelBalancePtr level = segment.LevelAt(index);
    if (level && level->HasReward()) ++count;
  }
  return count;
}

}  // namespace

// Sorts each reward's run of levels into passed, ahead or under way. For a run of levels 3 to 6 at
// level 5 without a win, progress is 2 of 4, the text "2/4" and the ring 0.5; the level being
// played is not counted.
std::pair<std::vector<EventPreparationLevelData>, int> EventPreparationScreenHelper::GetDataForLevelsPanel(
    const EventPreparationProgress& ev, const EventPreparationSpritesSettings* iconsSettings, int levelIndex,
    bool isWin, bool needFullProgress) {
  std::vector<EventPreparationLevelData> levels;
  int panelIndex = 0;
  if (!ev.segment || !ev.segment->RewardsInfo) return {levels, panelIndex};
  for (const RewardInfo& reward : *ev.segment->RewardsInfo) {
    EventPreparationLevelData data;
    data.RewardIndex = reward.Index;
    data.LevelsProgress = levelIndex - reward.LevelIndexFrom;
    data.LevelsCount = reward.LevelIndexTo - reward.LevelIndexFrom + 1;
    // Shared by runs already passed and by the current one after a win. Without icon settings or a
    // level balance the icon stays null.
    const auto completedVip = [&] {
      const std::uint32_t choice = ev.VipChoice(reward.Index);
      data.State = choice != 0 ? State::CompletedVipCrown : State::CompletedVip;
      data.Progress = 1;
      if (iconsSettings && reward.LevelBalance)
        data.Icon = iconsSettings->GetSprite(reward.LevelBalance->GetIconId(choice));
    };
    if (reward.LevelIndexTo < levelIndex) {
      if (ev.isVipLayout) {
        completedVip();
      } else {
        data.State = State::Completed;
        data.Progress = 1;
      }
    } else if (levelIndex < reward.LevelIndexFrom) {
      // Text stays empty and the ring at 0, their initial values.
      data.State = State::Locked;
    } else {
      // Stays 0 when no run holds the level.
      panelIndex = reward.Index;
      if (isWin && ev.isVipLayout) {
        completedVip();
      } else if (isWin) {
        data.State = State::CompletedLast;
        data.Progress = 1;
      } else if (needFullProgress) {
        // Shows the run as filled though the level is not won, for example "4/4".
        data.State = State::Current;
        data.Text = base::Format("{0}/{1}", data.LevelsCount, data.LevelsCount);
        data.Progress = 1;
      } else {
        data.State = State::Current;
        data.Text = base::Format("{0}/{1}", data.LevelsProgress, data.LevelsCount);
        // The count is at least 1 here, since this branch is reached only when the level lies
        // within the run.
        data.Progress = static_cast<float>(data.LevelsProgress) / static_cast<float>(data.LevelsCount);
      }
    }
    levels.push_back(std::move(data));
  }
  return {levels, panelIndex};
}

// Lists the rewards after the last awarded level. With level 2 awarded and level 5 current, levels
// 3 to 5 are searched after a win, otherwise only 3 and 4.
std::vector<EventPreparationAwardedLevelInfo> EventPreparationScreenHelper::GetNewAwardedLevelsInfo(
    const EventPreparationProgress& ev) {
  std::vector<EventPreparationAwardedLevelInfo> rewards;
  if (!ev.segment) return rewards;
  const int first = ev.lastAwardedLevelIndex + 1;
  const int end = ev.isWin ? ev.currentLevelIndex + 1 : ev.currentLevelIndex;
  // Numbering goes on from the rewards already presented, so the indexes match those of the whole
  // segment.
  int rewardIndex = RewardedLevelsUpTo(*ev.segment, ev.lastAwardedLevelIndex);
  for (int index = std::max(first, 0); index < end; ++index) {
    const LevelBalancePtr level = ev.segment->LevelAt(index);
    if (!level || !level->HasReward()) continue;
    rewards.push_back({index, rewardIndex++, level, true, false});
  }
  if (!rewards.empty()) rewards.back().IsLast = true;
  return rewards;
}

// Looks up one reward by its number, whether or not it was presented; the level given is the last
// of its run.
std::optional<EventPreparationAwardedLevelInfo> EventPreparationScreenHelper::GetAwardedLevelInfo(
    const EventPreparationProgress& ev, int rewardIndex) {
  if (!ev.segment || !ev.segment->RewardsInfo) return std::nullopt;
  for (const RewardInfo& reward : *ev.segment->RewardsInfo) {
    if (reward.Index == rewardIndex) {
      return EventPreparationAwardedLevelInfo{reward.LevelIndexTo, rewardIndex, reward.LevelBalance, false, false};
    }
  }
  return std::nullopt;
}

// Replays the awarded levels from the start items on, so the order of levels matters: a later
// level may hide what an earlier one showed.
std::vector<std::string> EventPreparationScreenHelper::GetOpenedItemsIds(const EventPreparationProgress& ev) {
  Ids ids;
  if (!ev.segment) return ids;
  if (ev.segment->StartItemIds) ids = *ev.segment->StartItemIds;
  int rewardIndex = 0;
  for (int index = 0; index <= ev.lastAwardedLevelIndex; ++index) {
    const LevelBalancePtr level = ev.segment->LevelAt(index);
    if (!level) continue;
    // Removal comes before adding, so an id that a level both hides and shows remains.
    RemoveFirst(ids, level->hideItemIds);
    RemoveFirst(ids, level->finalHideItemIds);
    if (level->showItemIds) Append(ids, level->GetShowItemsIds(ev.VipChoice(rewardIndex)));
    // Counted after the choice was read, so the first rewarded level reads the choice for reward
    // 0.
    if (level->HasReward()) ++rewardIndex;
  }
  return ids;
}

std::vector<std::string> EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
    const EventPreparationProgress& ev, const EventPreparationItemsSettings* itemsSettings,
    const EventPreparationItemsSettings* vipItemsSettings) {
  Ids ids;
  if (!ev.segment) return ids;
  LightingIds lighting;
  AddLightingIds(lighting, itemsSettings);
  // The VIP layout gathers from level 0 and includes every variant, chosen or not. Hidden items
  // are not taken out, and ids can repeat.
  if (ev.isVipLayout) {
    AddLightingIds(lighting, vipItemsSettings);
    if (ev.segment->StartItemIds) Append(ids, NotLighting(*ev.segment->StartItemIds, lighting));
    for (int index = 0; index <= ev.currentLevelIndex; ++index) {
      const LevelBalancePtr level = ev.segment->LevelAt(index);
      if (!level) continue;
      Append(ids, NotLighting(Present(level->showItemIds), lighting));
      Append(ids, Present(level->showItemIds));
      if (!level->showItemsVip) continue;
      for (const VipItemsPtr& variant : *level->showItemsVip) {
        if (variant) Append(ids, NotLighting(Present(variant->itemIds), lighting));
      }
    }
    return ids;
  }
  // The default layout starts from what is open now and adds what later levels show: with level 2
  // awarded and level 4 current, those of 3 and 4.
  Append(ids, NotLighting(GetOpenedItemsIds(ev), lighting));
  for (int index = ev.lastAwardedLevelIndex + 1; index <= ev.currentLevelIndex; ++index) {
    const LevelBalancePtr level = ev.segment->LevelAt(index);
    if (level) Append(ids, NotLighting(Present(level->showItemIds), lighting));
  }
  return ids;
}

}  // namespace tessaly::preparation_event
