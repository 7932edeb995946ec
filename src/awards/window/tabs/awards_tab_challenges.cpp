/*
 * Groups the challenge cups by year and month and adds one section for each year. `CreateSections`
 * keeps a single cup for a month, and its descending maps give the order of sections and cells.
 */
#include "awards/window/tabs/awards_tab_challenges.h"

#include "awards/core/awards_manager.h"
#include "base/date_time.h"

namespace tessaly::awards {

AwardsTabAbstract::Content AwardsTabChallenges::ChooseContent() const {
  // Both conditions are needed: cups without a downloaded catalog still lead to the retry notice.
  // This tab never chooses the empty one.
  const bool hasCups = Manager->HasCollectedDailyChallengesAwards() && Manager->IsCatalogDownloaded();
  return hasCups ? Content::Awards : Content::RetryNotice;
}

AwardsTabAbstract::Spacing AwardsTabChallenges::GetSpacing() const {
  // The gaps not named here keep their defaults, 16 before the first section and after a header.
  return {.FinishSectionBeforeNew = 16, .BetweenRows = 30, .AfterLastSection = IsInnerMode() ? 8 : 24};
}

void AwardsTabChallenges::SetupScrollerContent() {
  for (const auto& [year, months] : CreateSections()) {
    AwardList cups;
    for (const auto& [month, cup] : months) cups.push_back(cup);
    AddSection(year, cups);
  }
}

AwardsTabChallenges::Sections AwardsTabChallenges::CreateSections() const {
  Sections sections;
  for (const auto& cup : Manager->GetChallengesAwards()) {
    const int year = Manager->GetYearParam(cup->AwardId);
    const int month = Manager->GetMonthParam(cup->AwardId);
    // The check comes before the map is touched, so a cup with an impossible date, such as month
    // 13, leaves no empty entry behind.
    if (!base::DateTime::TryCreate(year, month, 1)) continue;
    // Of two cups for one month, the later takes the place if it is won or further on.
    auto& shown = sections[year][month];
    // For cups not accepted, values of 12 then 20 show the 20, and 20 then 12 keep it. On a tie
    // the earlier stays.
    if (!shown || cup->IsAccepted() || shown->CurrentValue < cup->CurrentValue) shown = cup;
  }
  return sections;
}

}  // namespace tessaly::awards
