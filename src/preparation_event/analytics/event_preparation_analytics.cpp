/*
 * Turns events, packages and player actions into analytics reports, nearly all of them sent
 * through `EventsCoreAnalytics`. `EventStateChanged` first asks `ReportedStateOf`, a pure function
 * of its arguments, which state and message to report, and sends nothing if it gets none. The
 * overloads of `GameHandledException` and `GetVipAccessAction` each narrow to one that sends.
 * Nothing is stored between calls, so they may come in any order. Identity comes from the event's
 * meta where there is one, and from the type's constants where there may be none.
 */
#include "preparation_event/analytics/event_preparation_analytics.h"

#include "base/enum_names.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "platform/analytics/zorvane_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"

namespace tessaly::preparation_event {

using events::EventsCoreAnalytics;

// The reported state can differ from the real one: an `Active` event that still lacks a download
// is reported as "wait". With only the packs downloaded, `Active` gives {"wait",
// "download_banner,download_levels"}; with all three downloaded it gives {"active", ""}. `Wait`
// starts its message with "wait_condition", so with only the packs missing it gives
// "wait_condition,download_packs".
std::optional<ReportedState> ReportedStateOf(const StateFacts& facts, bool isDisappearedBecauseAutoFinishedByTime) {
  using enum PreparationEventState;
  const auto missingDownloads = [&](std::string message) {
    // The order of the pairs is the order of names in the message, whatever order the downloads
    // finish in.
    for (const auto& [downloaded, name] : {std::pair{facts.isBannerDownloaded, "download_banner"},
                                           std::pair{facts.isResourcesDownloaded, "download_packs"},
                                           std::pair{facts.isLevelsDownloaded, "download_levels"}}) {
      if (downloaded) continue;
      // The comma goes in only after earlier text, so an empty start gives no leading comma.
      if (!message.empty()) message += ',';
      message += name;
    }
    return message;
  };
  switch (facts.state) {
    case New:
      return ReportedState{"new", ""};
    case Wait:
      return ReportedState{"wait", missingDownloads("wait_condition")};
    case Active: {
      // A skipped start stays silent here, before downloads are looked at; the skip shows later,
      // as the message "skipped" of "finished".
      if (facts.isSkipped) return std::nullopt;
      std::string missing = missingDownloads("");
      return missing.empty() ? ReportedState{"active", ""} : ReportedState{"wait", std::move(missing)};
    }
    case Completed:
      return ReportedState{"completed", ""};
    case Finished:
      return ReportedState{"finished", facts.isSkipped ? "skipped" : ""};
    case Disappeared:
      // An auto-finish by time is reported exactly as `Finished` is, so both ways to end look the
      // same in the reports.
      if (!isDisappearedBecauseAutoFinishedByTime) return std::nullopt;
      return ReportedState{"finished", facts.isSkipped ? "skipped" : ""};
    case DisappearedFromConfig:
      return ReportedState{"disappeared", ""};
  }
  // Reached by a value that no case names. The switch has no default, so a compiler can warn when
  // a new state is left out.
  return std::nullopt;
}

void EventPreparationAnalytics::GameHandledException(const events::MasterConfigEventPackage& package, Reason reason,
                                                     std::string_view subject, std::string_view message) {
  // Type 3 with id 42 gives "package_3_42". The joined string is a temporary that lives until the
  // call returns, which is long enough for the view taken of it.
  GameHandledException("package_" + std::to_string(package.PackageType) + "_" + std::to_string(package.PackageId),
                       reason, subject, message);
}

void EventPreparationAnalytics::GameHandledException(events::EventPackageType packageType, Reason reason,
                                                     std::string_view subject, std::string_view message) {
  GameHandledException("package_" + std::string(base::EnumName(packageType)), reason, subject, message);
}

void EventPreparationAnalytics::GameHandledException(std::string_view source, Reason reason, std::string_view subject,
                                                     std::string_view message) {
  // Both other overloads end here, so the type name and module version are added in one place.
  EventsCoreAnalytics::GameHandledException(kEventTypeName, kModuleVersion, source, reason, subject, message);
}

void EventPreparationAnalytics::EventStateChanged(const StateFacts& facts, const events::AnalyticsEventMeta& meta,
                                                  std::uint32_t segment, bool isDisappearedBecauseAutoFinishedByTime) {
  const std::optional<ReportedState> reported = ReportedStateOf(facts, isDisappearedBecauseAutoFinishedByTime);
  // The views passed below point into `reported`, which lives until the send returns.
  if (!reported) return;
  EventsCoreAnalytics::EventStateChanged(reported->state, meta, segment, reported->message);
}

void EventPreparationAnalytics::ShowBanner(bool isPackagesLoaded, const events::AnalyticsEventMeta& meta,
                                           std::uint32_t segment, std::string_view bannerType) {
  EventsCoreAnalytics::ShowBanner(isPackagesLoaded ? "ready" : "loading", meta.AnalyticsId, meta.EventId,
                                  meta.EventTypeName, segment, bannerType, meta.ModuleVersion);
}

void EventPreparationAnalytics::Deeplink(const events::AnalyticsEventMeta* meta, std::string_view url,
                                         bool isAccepted) {
  // The null check comes before each read of `meta`. The type name and version come from
  // constants, so a link that matches no event still names its event type.
  EventsCoreAnalytics::Deeplink(meta ? std::optional<std::string_view>(meta->AnalyticsId) : std::nullopt,
                                meta ? meta->EventId : 0, kEventTypeName, url, isAccepted, kModuleVersion);
}

void EventPreparationAnalytics::StageFinish(const events::AnalyticsEventMeta& meta, std::uint32_t segment,
                                            std::uint32_t stage, std::uint32_t levelNumber, std::uint32_t timeS) {
  // The stage and its time are fixed arguments of the core report; the level number travels as an
  // extra parameter.
  EventsCoreAnalytics::StageFinish(meta, segment, stage, timeS, {{"level_num", levelNumber}});
}

void EventPreparationAnalytics::WidgetShow(const PreparationEvent& event) {
  const bool hasLevels = event.Packages().CurrentPackage(events::EventPackageType::Levels) != nullptr;
  // Without a current levels package even an `Active` event is shown as waiting. Unlike
  // `ReportedStateOf`, this looks at the levels alone, not at the banner or packs.
  const std::string state = hasLevels ? base::EnumName(event.State()) : base::EnumName(PreparationEventState::Wait);
  EventsCoreAnalytics::WidgetShow(event.AnalyticsMeta(), {{"progress", event.CurrentLevelIndex()}, {"state", state}});
}

void EventPreparationAnalytics::WidgetAction(const PreparationEvent& event) {
  EventsCoreAnalytics::WidgetAction(event.AnalyticsMeta(), "to_event", {{"progress", event.CurrentLevelIndex()}});
}

void EventPreparationAnalytics::PromoWidgetAction(const PreparationEvent& event) {
  EventsCoreAnalytics::WidgetAction(event.AnalyticsMeta(), "play", {{"type", "g_event_winscreen"}});
}

void EventPreparationAnalytics::GetVipAccessAction(const PreparationEvent& event, std::string_view screen) {
  // Takes the segment from the event's data; callers that hold only a meta use the other overload
  // and pass the segment themselves.
  GetVipAccessAction(event.AnalyticsMeta(), screen, event.EventData().ContentSegment());
}

void EventPreparationAnalytics::GetVipAccessAction(const events::AnalyticsEventMeta& meta, std::string_view screen,
                                                   std::uint32_t segment) {
  EventsCoreAnalytics::ScreenAction(meta, screen, "get_vip_access", segment);
}

void EventPreparationAnalytics::ObjectSet(const events::AnalyticsEventMeta& meta, bool isPremium,
                                          std::string_view itemId) {
  // Goes straight to the platform, so the identity fields that the core reports take from the meta
  // are spelled out here.
  platform::ZorvaneAnalytics::SendEvent("lo_object_set", {{"id", meta.AnalyticsId},
                                                          {"uid", meta.EventId},
                                                          {"lo_type", meta.EventTypeName},
                                                          {"type", isPremium ? "premium" : "free"},
                                                          {"item_id", std::string(itemId)},
                                                          {"module_ver", meta.ModuleVersion}});
}

}  // namespace tessaly::preparation_event
