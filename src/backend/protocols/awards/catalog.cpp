/*
 * Builds the list of awards once, on first use, and looks awards up in it by id.
 * `FindCatalogAward` searches the same list that `AwardsCatalog` returns, so its pointers stay
 * good while the program runs.
 */
#include "backend/protocols/awards/catalog.h"

#include <algorithm>

#include "base/format.h"

namespace tessaly::backend {
namespace {

using enum awards::AwardBackendType;

constexpr std::uint32_t kFirstYear = 2024;
constexpr std::uint32_t kLastYear = 2100;
constexpr std::uint32_t kExplorerSet = 2000;
constexpr std::uint32_t kCollectorSet = 2100;

std::vector<CatalogAward> ListAwards() {
  std::vector<CatalogAward> list;
  for (std::uint32_t year = kFirstYear; year <= kLastYear; ++year) {
    for (std::uint32_t month = 1; month <= 12; ++month) {
      // May 2024 is 2024 * 100 + 5 = 202405 with the picture "cup_05", which the May cups of all
      // years share. Other code takes the month and year back out of the id, so its form must
      // stay.
      list.push_back({year * 100 + month, dc, base::Format("cup_{0:00}", month)});
    }
  }
  // Medal ids have four digits and cup ids six, so the two can't collide. Titles stand in the
  // order English, German, Arabic; the weight ranks the medals within a set, from 1 for bronze to
  // 3 for gold.
  const CatalogAward medals[] = {
      {1001, tournaments, "tournament_gold"},
      {1002, tournaments, "tournament_silver"},
      {1003, tournaments, "tournament_bronze"},
      {1004, tournaments, "tournament_copper"},
      {2001,
       liveops,
       "explorer_bronze",
       {"Bronze Explorer", "Entdecker in Bronze", "المستكشف البرونزي"},
       kExplorerSet,
       1},
      {2002, liveops, "explorer_silver", {"Silver Explorer", "Entdecker in Silber", "المستكشف الفضي"}, kExplorerSet, 2},
      {2003, liveops, "explorer_gold", {"Gold Explorer", "Entdecker in Gold", "المستكشف الذهبي"}, kExplorerSet, 3},
      {2101,
       liveops,
       "collector_bronze",
       {"Bronze Collector", "Sammler in Bronze", "الجامع البرونزي"},
       kCollectorSet,
       1},
      {2102, liveops, "collector_silver", {"Silver Collector", "Sammler in Silber", "الجامع الفضي"}, kCollectorSet, 2},
      {2103, liveops, "collector_gold", {"Gold Collector", "Sammler in Gold", "الجامع الذهبي"}, kCollectorSet, 3},
      {3001, liveops, "festival_lantern", {"Square Complete", "Festplatz vollendet", "اكتمال الساحة"}},
      {3002, liveops, "festival_star", {"Festival Star", "Stern des Festes", "نجم المهرجان"}},
  };
  list.insert(list.end(), std::begin(medals), std::end(medals));
  return list;
}

}  // namespace

const std::vector<CatalogAward>& AwardsCatalog() {
  // Being static and const, the vector never reallocates, which keeps pointers to its elements
  // valid.
  static const std::vector<CatalogAward> catalog = ListAwards();
  return catalog;
}

const CatalogAward* FindCatalogAward(std::uint32_t id) {
  // A linear search; ids must be unique, as only the first match is found.
  const auto found = std::ranges::find(AwardsCatalog(), id, &CatalogAward::id);
  return found == AwardsCatalog().end() ? nullptr : &*found;
}

}  // namespace tessaly::backend
