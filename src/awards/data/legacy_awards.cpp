/*
 * Maps the records of versions before 2.0.0 to the keys of their stored JSON entry.
 * `AwardsManagerData` is the root and hands over two lists, whose elements are described by the
 * derived structs below. The keys are stored data: a member may be renamed, but its string must
 * stay, or values written under the old key are no longer found.
 */
#include "awards/data/legacy_awards.h"

#include "base/fields.h"

namespace tessaly::awards {

void Award::Describe(base::Fields& fields) {
  fields.Optional("id", id);
  fields.Optional("award_type", award_type);
  fields.Optional("state", state);
  fields.Optional("received_timestamp", received_timestamp);
  fields.Optional("is_watched", is_watched);
  fields.Optional("award_id", award_id);
  fields.Optional("is_migrated", is_migrated);
}

void AwardChallenge::Describe(base::Fields& fields) {
  // `Describe` is not virtual and hides the one in `Award`, so without this call the shared
  // fields, such as `award_id`, would drop out.
  Award::Describe(fields);
  fields.Optional("RequiredValue", RequiredValue);
  fields.Optional("CurrentValue", CurrentValue);
  fields.Optional("Month", Month);
  fields.Optional("Year", Year);
}

void AwardEvent::Describe(base::Fields& fields) {
  Award::Describe(fields);
  fields.Optional("IsPostcard", IsPostcard);
  fields.Optional("StartDateLong", StartDateLong);
  fields.Optional("EndDateLong", EndDateLong);
  fields.Optional("EventId", EventId);
  fields.Optional("FrameType", FrameType);
  fields.Optional("EventState", EventState);
  fields.Optional("EventType", EventType);
}

void AwardsManagerData::Describe(base::Fields& fields) {
  fields.Optional("VersionStr", VersionStr);
  fields.Optional("MedalsChallenges", MedalsChallenges);
  fields.Optional("MedalsEvents", MedalsEvents);
  fields.Optional("Options", Options);
  fields.Optional("IsChallengesMigrated", IsChallengesMigrated);
  fields.Optional("IsEventsMigrated", IsEventsMigrated);
  fields.Optional("TotalUnwatched", TotalUnwatched);
  fields.Optional("IsMigratedTo200", IsMigratedTo200);
}

}  // namespace tessaly::awards
