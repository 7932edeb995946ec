// The collection as the awards window and the menu's counter see it.

#include <algorithm>
#include <map>

#include "awards/core/awards_manager.h"
#include "awards/core/awards_manager_settings.h"
#include "awards/data/active_options.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_data_manager.h"
#include "awards/net/awards_meta_manager.h"
#include "base/numbers.h"

namespace tessaly::awards {
namespace {

/// The best award of each set, in the order in which the sets appear, then the awards without a set.
template <class List>
List HighestWeightFilter(const List& awards, const AwardsMetaManager& catalog) {
  // A null award marks an entry that `operator[]` has just created, so the first award of a set is
  // taken whatever its weight.
  struct Best {
    typename List::value_type award;
    int weight = 0;
  };
  base::OrderedMap<std::uint32_t, Best> bestOfSets;
  List withoutSet;
  for (const auto& award : awards) {
    const auto meta = catalog.ProvideMeta(award->AwardId);
    // An award that the catalog does not know is dropped from the result.
    if (!meta) continue;
    if (meta->set_id == 0) {
      withoutSet.push_back(award);
    } else if (Best& best = bestOfSets[meta->set_id]; !best.award || meta->weight > best.weight) {
      // Only a strictly greater weight replaces the best, so a tie keeps the earlier award:
      // weights 1, 3, 3 in one set leave the second.
      best = {award, meta->weight};
    }
  }
  List shown;
  for (const auto& [setId, best] : bestOfSets) shown.push_back(best.award);
  // For awards of sets 5, 0, 2, 5 with weights 1, 1, 1, 2 the result is the fourth, the third and
  // then the second: set 5 keeps its first place although its best award came last.
  shown.insert(shown.end(), withoutSet.begin(), withoutSet.end());
  return shown;
}

// An unknown award, an absent key and text that is no number all give the same -1, so a caller
// cannot tell them apart.
int NumberParam(const AwardsMetaManager::Meta& meta, std::string_view key) {
  if (!meta) return -1;
  const auto found = meta->uiParams.find(key);
  return found == meta->uiParams.end() ? -1 : base::ParseInt(found->second).value_or(-1);
}

// Copies pointers and not models, so a change made through the result reaches the stored award;
// `SetTabWatched` relies on this.
template <class List>
AwardList AsAwards(const List& awards) {
  return {awards.begin(), awards.end()};
}

}  // namespace

int AwardsManager::GetMonthParam(std::uint32_t awardId) const {
  return NumberParam(_metaManager->ProvideMeta(awardId), kDcMonth);
}

int AwardsManager::GetYearParam(std::uint32_t awardId) const {
  return NumberParam(_metaManager->ProvideMeta(awardId), kDcYear);
}

int AwardsManager::GetOptions() const {
  return _dataManager->Data().OptionsField;
}

void AwardsManager::SetOptions(int options) {
  // `exchange` stores the new value and returns the old one, so setting the same options again
  // costs no save.
  if (std::exchange(_dataManager->Data().OptionsField, options) != options) _dataManager->Save();
}

std::vector<AwardsTabType> AwardsManager::GetAllTabs() const {
  std::vector<AwardsTabType> tabs;
  // Each tab has its own bit, so options of 0 give no tabs, and with both bits set the challenges
  // come first.
  if (GetOptions() & static_cast<int>(ActiveOptions::Challenges)) tabs.push_back(AwardsTabType::Challenges);
  if (GetOptions() & static_cast<int>(ActiveOptions::Events)) tabs.push_back(AwardsTabType::Events);
  return tabs;
}

base::OrderedMap<AwardsTabType, int> AwardsManager::GetAllTabsWithCount() const {
  base::OrderedMap<AwardsTabType, int> counts;
  // A tab that is switched off gets no entry at all, rather than a count of 0.
  for (const AwardsTabType tab : GetAllTabs()) counts[tab] = GetUnwatchedCountByTab(tab);
  return counts;
}

ChallengeAwardList AwardsManager::GetChallengesAwards() const {
  return HighestWeightFilter(_dataManager->Data().ChallengeModels, *_metaManager);
}

EventAwardList AwardsManager::GetEventsAwards() const {
  return HighestWeightFilter(_dataManager->Data().EventModels, *_metaManager);
}

AwardList AwardsManager::GetAwards(AwardsTabType tab) const {
  if (tab == AwardsTabType::Challenges) return AsAwards(GetChallengesAwards());
  if (tab == AwardsTabType::Events) return AsAwards(GetEventsAwards());
  return {};
}

base::OrderedMap<int, EventAwardList> AwardsManager::GetCollectedEventAwardsByYears() const {
  EventAwardList awards = GetEventsAwards();
  // Stable, so awards with equal times keep the order that the filter gave them.
  std::ranges::stable_sort(awards, std::greater(), &AwardEventModel::ReceivedTimestamp);
  // A time that is no date reads as 1970, so the order of the times is not always that of the years.
  std::map<int, EventAwardList, std::greater<>> byYear;
  for (const auto& award : awards) {
    // The year's list is created only for an accepted award, so no year in the result is empty.
    if (award->IsAccepted()) byYear[ToDateTimeFromUnix(award->ReceivedTimestamp).Year()].push_back(award);
  }
  base::OrderedMap<int, EventAwardList> years;
  for (auto& [year, ofYear] : byYear) years[year] = std::move(ofYear);
  return years;
}

bool AwardsManager::HasCollectedDailyChallengesAwards() const {
  // Looks at the stored cups and not at the filtered list, where a heavier cup of the same set
  // could hide the one that qualifies.
  return std::ranges::any_of(_dataManager->Data().ChallengeModels, [&](const auto& cup) {
    return (cup->IsAccepted() || cup->State == AwardState::Locked) && _metaManager->ProvideMeta(cup->AwardId);
  });
}

bool AwardsManager::HasCollectedEventAwards() const {
  return std::ranges::any_of(_dataManager->Data().EventModels, [&](const auto& medal) {
    return medal->IsAccepted() && _metaManager->ProvideMeta(medal->AwardId);
  });
}

int AwardsManager::GetAwardsCountByType(std::string_view type) const {
  // Before `Init` neither the data nor the catalog's manager exists, and the answer is 0.
  if (!_dataManager) return 0;
  const auto counts = [&](const auto& award) {
    const auto meta = _metaManager->ProvideMeta(award->AwardId);
    return award->IsAccepted() && meta && meta->type == type;
  };
  const AwardsDataModel& data = _dataManager->Data();
  // Counts the stored lists without the set filter: three accepted awards of one set and the same
  // type count as 3 here, while their tab shows one.
  return static_cast<int>(std::ranges::count_if(data.ChallengeModels, counts) +
                          std::ranges::count_if(data.EventModels, counts));
}

int AwardsManager::GetUnwatchedCountByTab(AwardsTabType tab) const {
  // With the badges off each tab gives 0, so the next `CheckUnwatched` also brings the stored
  // total down to 0.
  if (!_settings->ShowNewAwardsBadges) return 0;
  // Counts only the awards that the tab shows; an unwatched one behind a heavier award of its set
  // is left out.
  return static_cast<int>(std::ranges::count_if(GetAwards(tab), &AbstractAwardModel::IsUnwatched));
}

int AwardsManager::GetTotalUnwatched() const {
  return GetUnwatchedCountByTab(AwardsTabType::Challenges) + GetUnwatchedCountByTab(AwardsTabType::Events);
}

void AwardsManager::CheckUnwatched(bool disableNotify) {
  const int total = GetTotalUnwatched();
  // The exchange stands first so that the new total is stored in memory even with `disableNotify`,
  // which holds back just the save and the event. The next call compares with that total, so going
  // from 2 to 3 silently is not announced later while it stays 3.
  if (std::exchange(_dataManager->Data().TotalUnwatched, total) == total || disableNotify) return;
  _dataManager->Save();
  UnwatchedCountChanged.Raise();
}

void AwardsManager::SetTabWatched(AwardsTabType tab) {
  bool isChanged = false;
  // Only the shown awards are marked. One hidden by a heavier award of its set stays unwatched,
  // and counts once it is shown.
  for (const auto& award : GetAwards(tab)) {
    if (award->IsUnwatched()) isChanged = award->IsWatched = true;
  }
  if (!isChanged) return;
  // Needed although `CheckUnwatched` can save too: that happens only when the total changes, and
  // with the badges off it stays 0, so the new `IsWatched` flags would not be written.
  _dataManager->Save();
  CheckUnwatched(false);
}

}  // namespace tessaly::awards
