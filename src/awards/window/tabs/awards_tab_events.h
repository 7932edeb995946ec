#pragma once

#include "awards/window/tabs/awards_tab_abstract.h"

namespace tessaly::awards {

/// The medals of events by the year in which they were won, newest first.
class AwardsTabEvents final : public AwardsTabAbstract {
 private:
  Content ChooseContent() const override;
  void SetupScrollerContent() override;
};

}  // namespace tessaly::awards
