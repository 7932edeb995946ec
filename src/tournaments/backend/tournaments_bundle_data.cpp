/*
 * Lists the parts of a tournament bundle's main asset as optional fields, and leaves it to
 * IsValid, which the resource loader asks before it installs the data, to refuse an incomplete
 * one.
 */
#include "tournaments/backend/tournaments_bundle_data.h"

namespace tessaly::tournaments {

void TournamentsBundleData::Describe(base::Fields& fields) {
  fields.Optional("UiScreenSettings", UiScreenSettings);
  fields.Optional("TutorialPages", TutorialPages);
  fields.Optional("AwardPageTemplate", AwardPageTemplate);
  fields.Optional("Localization", Localization);
}

bool TournamentsBundleData::IsValid() const {
  // A reference is tested before its list is read, since each of them may be null.
  return UiScreenSettings && TutorialPages && !TutorialPages->Pages.empty() && AwardPageTemplate && Localization &&
         !Localization->FilesList.empty();
}

}  // namespace tessaly::tournaments
