#pragma once

#include <map>

#include "awards/window/tabs/awards_tab_abstract.h"

namespace tessaly::awards {

/// The monthly cups, won or not, by year and month, newest first. Without any it offers to try again.
class AwardsTabChallenges final : public AwardsTabAbstract {
 private:
  using CupsByMonth = std::map<int, std::shared_ptr<AwardChallengeModel>, std::greater<>>;
  using Sections = std::map<int, CupsByMonth, std::greater<>>;

  Content ChooseContent() const override;
  void SetupScrollerContent() override;
  Spacing GetSpacing() const override;
  Sections CreateSections() const;
};

}  // namespace tessaly::awards
