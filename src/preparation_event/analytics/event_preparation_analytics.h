#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "events/framework/records/master_config.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "platform/analytics/handled_exception_reason.h"
#include "preparation_event/records/preparation_event_enums.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// What the "lo_state" report of an event depends on.
struct StateFacts {
  PreparationEventState state = PreparationEventState::New;
  /// The event started with its finish time already past.
  bool isSkipped = false;
  bool isBannerDownloaded = false;
  bool isResourcesDownloaded = false;
  bool isLevelsDownloaded = false;
};

/// The reported "state" and "message".
struct ReportedState {
  std::string state;
  std::string message;
  bool operator==(const ReportedState&) const = default;
};

/// Nothing where the state is not reported: a skipped start, and a disappearance other than by the auto-finish.
std::optional<ReportedState> ReportedStateOf(const StateFacts& facts, bool isDisappearedBecauseAutoFinishedByTime);

/// The event type's reports, with its identity filled in. Sending never fails towards the caller.
class EventPreparationAnalytics {
 public:
  using Reason = platform::HandledExceptionReason;

  /// Source "package_<type number>_<id>".
  static void GameHandledException(const events::MasterConfigEventPackage& package, Reason reason,
                                   std::string_view subject, std::string_view message);
  /// Source "package_<type name>".
  static void GameHandledException(events::EventPackageType packageType, Reason reason, std::string_view subject,
                                   std::string_view message);
  static void GameHandledException(std::string_view source, Reason reason, std::string_view subject,
                                   std::string_view message);

  /// "lo_state", or nothing where `ReportedStateOf` says so.
  static void EventStateChanged(const StateFacts& facts, const events::AnalyticsEventMeta& meta, std::uint32_t segment,
                                bool isDisappearedBecauseAutoFinishedByTime);
  static void ShowBanner(bool isPackagesLoaded, const events::AnalyticsEventMeta& meta, std::uint32_t segment,
                         std::string_view bannerType);
  /// Without an event, "id" is empty and "uid" 0.
  static void Deeplink(const events::AnalyticsEventMeta* meta, std::string_view url, bool isAccepted);
  /// "lo_widget" with the current level as "progress", and the saved state ("Wait" without a current levels package).
  static void WidgetShow(const PreparationEvent& event);
  /// "lo_widget_action" "to_event", from the default widget.
  static void WidgetAction(const PreparationEvent& event);
  /// "lo_widget_action" "play", from the promo widget.
  static void PromoWidgetAction(const PreparationEvent& event);
  /// "lo_screen_action" "get_vip_access" on that screen.
  static void GetVipAccessAction(const PreparationEvent& event, std::string_view screen);
  static void StageFinish(const events::AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                          std::uint32_t levelNumber, std::uint32_t timeS);
  /// A get-VIP control was pressed on that screen: "lo_screen_action" with the action "get_vip_access".
  static void GetVipAccessAction(const events::AnalyticsEventMeta& meta, std::string_view screen,
                                 std::uint32_t segment);
  /// The player confirmed a reward's variant: "lo_object_set", premium for a VIP one.
  static void ObjectSet(const events::AnalyticsEventMeta& meta, bool isPremium, std::string_view itemId);
};

}  // namespace tessaly::preparation_event
