/*
 * Lifts older award data in two steps. The first works in memory on cup names and options. The
 * second gathers accepted legacy awards without a catalog id, sends their legacy ids to the
 * server, writes the returned catalog ids into the legacy record and has the data manager copy
 * those awards into the collection. The answer arrives in a callback, so callers learn of the end
 * through a flag and an event.
 */
#include "awards/core/awards_migrator.h"

#include <algorithm>

#include "awards/constants.h"
#include "awards/core/analytics.h"
#include "awards/core/awards_manager_settings.h"
#include "awards/data/awards_data_manager.h"
#include "awards/net/awards_backend_controller.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace tessaly::awards {
namespace {

constexpr std::string_view kMigrationGameHandledException = "Awards.MigrateTo200";

/// Two to four numbers; of two versions that start alike, the shorter is the lower.
using Version = std::vector<std::uint32_t>;
const Version kVersion160{1, 6, 0};
const Version kVersion200{2, 0, 0};

/// 0.0 when the collection's text is no version.
Version GetDataVersion(const AwardsDataModel& data) {
  Version version;
  for (const std::string& part : base::Split(data.VersionStr, '.')) {
    const auto number = base::ParseUInt(part);
    if (!number) return {0, 0};
    version.push_back(*number);
  }
  // A single number such as "2" counts as 0.0 and thus as older than both constants. "2.0" is
  // accepted, yet {2, 0} still sorts below {2, 0, 0}.
  return version.size() >= 2 && version.size() <= 4 ? version : Version{0, 0};
}

/// The accepted awards that have no catalog id yet, cups first. Of two with one id the first counts.
base::OrderedMap<std::string, Award*> AwardsToMigrate(AwardsManagerData& legacy) {
  // The pointers lead into the legacy vectors, so the map must not be kept once an award may be
  // added there.
  base::OrderedMap<std::string, Award*> awards;
  const auto gather = [&](Award& award) {
    const bool isDue = !award.id.empty() && award.award_id == 0 && award.state == AwardState::Accepted;
    if (isDue) awards.try_emplace(award.id, &award);
  };
  std::ranges::for_each(legacy.MedalsChallenges, gather);
  std::ranges::for_each(legacy.MedalsEvents, gather);
  return awards;
}

void Report(MigrationExceptionMessage message, platform::OptionalText legacyId = {}) {
  Analytics::SendGameHandledException(kMigrationGameHandledException, GameHandledException::invalid_value, legacyId,
                                      base::EnumName(message));
}

}  // namespace

AwardsMigrator::AwardsMigrator(std::shared_ptr<AwardsDataManager> dataManager,
                               std::shared_ptr<AwardsBackendController> backend)
    : _dataManager(std::move(dataManager)), _backend(std::move(backend)) {}

bool AwardsMigrator::ActualizeFor160(const AwardsManagerSettings& settings) {
  AwardsDataModel& data = _dataManager->Data();
  const bool isOlder = GetDataVersion(data) < kVersion160;
  if (isOlder) {
    for (AwardChallenge& cup : _dataManager->LegacyData().MedalsChallenges) {
      // Month 3 of 2021 becomes "0321". ActualizeFor200 later sends these ids, so the form must
      // stay as it is.
      cup.id = base::Format("{0:00}{1:00}", cup.Month, cup.Year % 100);
    }
    data.VersionStr = "1.6.0";
  }
  const bool lacksOptions = data.OptionsField == 0;
  // Zero is read as not yet set, so a collection with every kind switched off takes the settings'
  // options too.
  if (lacksOptions) data.OptionsField = settings.Options;
  return isOlder || lacksOptions;
}

void AwardsMigrator::ActualizeFor200() {
  AwardsDataModel& data = _dataManager->Data();
  const bool isAtLeast200 = GetDataVersion(data) >= kVersion200;
  // The version alone is not enough: AwardsManager clears the flag to have newly added legacy
  // medals sent.
  if (isAtLeast200 && data.IsDataMigratedToAwardsApi) {
    _migrationCompleted = true;
    return;
  }

  std::vector<std::string> ids;
  for (const auto& [id, award] : AwardsToMigrate(_dataManager->LegacyData())) ids.push_back(id);
  if (ids.empty()) {
    SetActualVersion();
    data.IsDataMigratedToAwardsApi = true;
    _dataManager->SaveLegacy();
    _dataManager->Save();
    _migrationCompleted = true;
    return;
  }

  // The lambda keeps its own copy of the ids, against which the answer is checked. On failure no
  // event is raised, and the pass counts as completed only if the collection was already at 2.0.0
  // or later.
  _backend->Migrate(ids, base::Guard(this, [this, ids](const auto& pairs) { ApplyAnswer(ids, pairs); }),
                    base::Guard(this, [this, isAtLeast200] { _migrationCompleted = isAtLeast200; }));
}

void AwardsMigrator::ApplyAnswer(const std::vector<std::string>& sentIds,
                                 const std::vector<AwardsMigrationResponseAwardModel>& pairs) {
  using enum MigrationExceptionMessage;
  // A wrong count is only reported. With three ids sent and two pairs back, those two are still
  // applied.
  if (pairs.size() < sentIds.size()) Report(pairs.empty() ? no_awards : missing_awards);
  if (pairs.size() > sentIds.size()) Report(excess_awards);

  // Gathered anew, because the legacy lists may have grown while the request was out.
  const auto awards = AwardsToMigrate(_dataManager->LegacyData());
  bool isAnyMatched = false;
  for (const auto& [awardId, legacyId] : pairs) {
    // A pair for an id that was not sent is reported and skipped. One that was sent but is no
    // longer due is passed over silently, and if an id comes twice, the later catalog id stays.
    if (std::ranges::find(sentIds, legacyId) == sentIds.end()) {
      Report(unknown_award, legacyId);
    } else if (awards.contains(legacyId)) {
      awards.at(legacyId)->award_id = awardId;
      isAnyMatched = true;
    }
  }
  if (isAnyMatched) _dataManager->SaveLegacy();

  // Copying needs the catalog ids set above, so it is not tried when no pair matched.
  const bool isAnyMigrated = isAnyMatched && _dataManager->MigrateAwardsToNewModelsFor200();
  if (isAnyMigrated) {
    _dataManager->Save();
    SetActualVersion();
  }
  // Set before the event, so that a handler already sees the pass as completed. The event is
  // raised even if nothing matched, because MigrateAgain may be waiting for it.
  _migrationCompleted = true;
  OnMigrationCompleted.Raise(isAnyMigrated);
}

void AwardsMigrator::SetActualVersion() {
  _dataManager->LegacyData().VersionStr = kVersionStr;
  _dataManager->Data().VersionStr = kVersionStr;
}

}  // namespace tessaly::awards
