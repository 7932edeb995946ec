/*
 * Decides whether a master-config event has what a preparation event needs, and reads the type's
 * own settings out of it. IsValid tests for the presence of the data, awards and three packages
 * but does not parse the specific config; GetSpecificConfig does that and can still fail on an
 * event that passed. Apart from a null config, each refusal is reported to analytics with the
 * event id.
 */
#include "preparation_event/records/master_config_event_ext.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "events/framework/records/master_config_ext.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/records/containers.h"
#include "storage/serializer/generated.h"

namespace tessaly::preparation_event {
namespace {

using Reason = platform::HandledExceptionReason;

// The message is a format pattern whose {0} takes the event id.
void ReportConfig(Reason reason, std::string_view subject, std::string_view message, std::uint32_t eventId) {
  EventPreparationAnalytics::GameHandledException("config", reason, subject, base::Format(message, eventId));
}

}  // namespace

bool MasterConfigEventExt::IsValid(const events::MasterConfigEvent* config) {
  if (!config) return false;
  // An event without Meta is reported under id 0, so a missing Meta does not fail the check by
  // itself.
  const std::uint32_t eventId = config->Meta ? config->Meta->EventId : 0;
  // Absent and empty are one on the wire, and an empty collection reads back as absent.
  if (!config->SpecificConfigData || config->SpecificConfigData->empty()) {
    ReportConfig(Reason::no_data, "MasterConfigEvent", "Specific config data is null or empty. EventId: {0}", eventId);
    return false;
  }
  if (config->Packages.empty()) {
    ReportConfig(Reason::no_data, "MasterConfigEvent", "Packages are null. EventId: {0}", eventId);
    return false;
  }
  if (config->Awards.empty()) {
    ReportConfig(Reason::no_data, "MasterConfigEvent", "Awards are null. EventId: {0}", eventId);
    return false;
  }
  bool valid = true;
  for (const events::EventPackageType type :
       {events::EventPackageType::Banner, events::EventPackageType::Resources, events::EventPackageType::Levels}) {
    // The call stands before && so that it runs even after an earlier failure. If Banner and
    // Levels are both missing, two reports go out and the result is false.
    valid = IsPackageValid(*config, type) && valid;
  }
  return valid;
}

bool MasterConfigEventExt::IsPackageValid(const events::MasterConfigEvent& config,
                                          events::EventPackageType packageType) {
  if (events::MasterConfigEventPackageExt::GetPackage(config.Packages, packageType)) return true;
  const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
  EventPreparationAnalytics::GameHandledException(
      packageType, Reason::no_data, "MasterConfigEventPackage",
      base::Format("event_id:{0} package:{1} - package is null", eventId, base::EnumName(packageType)));
  return false;
}

std::shared_ptr<PreparationEventSpecificConfig> MasterConfigEventExt::GetSpecificConfig(
    const events::MasterConfigEvent& config) {
  const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
  if (!config.SpecificConfigData) {
    ReportConfig(Reason::no_data, "PreparationEventSpecificConfig", "SpecificConfigData is null. EventId: {0}",
                 eventId);
    return nullptr;
  }
  std::shared_ptr<PreparationEventSpecificConfig> specific;
  // A deserializer that succeeds but leaves the pointer null counts as a parse error too, so
  // callers get either a usable record or null.
  if (!PreparationEventSpecificConfigGeneratedContainer::DeserializeContainerSafe(*config.SpecificConfigData,
                                                                                  specific) ||
      !specific) {
    ReportConfig(Reason::parse_error, "PreparationEventSpecificConfig",
                 "Cant deserialize SpecificConfigData. EventId: {0}", eventId);
    return nullptr;
  }
  return specific;
}

}  // namespace tessaly::preparation_event
