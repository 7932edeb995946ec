/*
 * Ties the settings to their field names in the asset, each as optional, so an asset may omit
 * them.
 */
#include "awards/core/awards_manager_settings.h"

#include "base/fields.h"

namespace tessaly::awards {

void AwardsManagerSettings::Describe(base::Fields& fields) {
  fields.Optional("options", Options);
  fields.Optional("enabledSwipes", EnabledSwipes);
  fields.Optional("showProgressOnZero", ShowProgressOnZero);
  fields.Optional("showNewAwardsBadges", ShowNewAwardsBadges);
}

}  // namespace tessaly::awards
