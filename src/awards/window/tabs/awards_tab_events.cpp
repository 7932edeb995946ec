/*
 * Shows the collected medals, one section for each year, in the order in which the manager returns
 * the years.
 */
#include "awards/window/tabs/awards_tab_events.h"

#include "awards/core/awards_manager.h"

namespace tessaly::awards {

AwardsTabAbstract::Content AwardsTabEvents::ChooseContent() const {
  // Medals already collected are shown even without a catalog. It matters only when there are
  // none, to tell an empty collection from one not loaded.
  if (Manager->HasCollectedEventAwards()) return Content::Awards;
  return Manager->IsCatalogDownloaded() ? Content::EmptyNotice : Content::RetryNotice;
}

void AwardsTabEvents::SetupScrollerContent() {
  for (const auto& [year, medals] : Manager->GetCollectedEventAwardsByYears()) {
    AddSection(year, AwardList(medals.begin(), medals.end()));
  }
}

}  // namespace tessaly::awards
