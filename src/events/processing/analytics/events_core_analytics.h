/*
 * Defines the vocabulary of the events analytics and the static calls that report it. Callers
 * describe an event with an Identity and give many of the other parameters as Name values; both
 * convert implicitly, so one call can mix a meta, enumeration members, literals and absent values.
 * The inline overloads that take loose values only pack them into an Identity and forward to the
 * main overload, which keeps a single definition behind both forms. The enumeration tables after
 * the class belong to it, since Name gets a member's text from them through base::EnumName.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "events/framework/records/master_config.h"
#include "events/processing/analytics/analytics_event_meta.h"
#include "events/processing/public_api/event_play_records.h"
#include "events/processing/sub_controllers/events_reward.h"
#include "events/ui/events_alert_popup_type.h"
#include "platform/analytics/analytics_value.h"
#include "platform/analytics/handled_exception_reason.h"

namespace tessaly::events {

// The class below takes it only by reference, so a declaration is enough and users of the reporter
// do not pull in the controller's header.
class IEventTypeController;

/// The framework's analytics reporter: one operation per event, each of which puts the event's fixed parameters in
/// their order, then the caller's additions (a key already there keeps its fixed value), and sends them. The framework
/// and the event types send everything through it. It keeps no state.
class EventsCoreAnalytics {
 public:
  static constexpr std::string_view ModuleName = "events.core";
  static constexpr std::string_view Version = "1.4.0";

  /// The member's name is the event's name; the numbers are the reporter's own.
  enum class AnalyticsEvent {
    game_handled_exception,
    lo_screen,
    lo_screen_action,
    lo_download_error,
    lo_validation_error,
    lo_package_download_success,
    lo_show_loading,
    lo_availability,
    lo_state,
    lo_show_banner,
    lo_deeplink,
    lo_onboarding,
    lo_start,
    lo_restart,
    lo_finish,
    lo_level_start,
    lo_level_finish,
    lo_level_lose,
    lo_stage_finish,
    lo_reward_claim,
    lo_widget,
    lo_widget_action,
    lo_progress,
  };

  enum class EventShowState { ready, loading };
  // This enumeration has no TESSALY_ENUM_NAMES line: its texts come from the hand-written
  // EnumTableOf after the class, where `new_` becomes `new`. A state added here has to be added
  // there too.
  enum class EventState { new_, wait, active, completed, time_out, disappeared, terminated };
  enum class EventFinishReason { win, time };
  enum class EventScreenType {
    g_event_reward,
    g_event_tutorial,
    g_event_time_over,
    g_event_win,
    g_event_no_connection,
    g_event_smth_wrong,
    g_event_full_storage,
    ge_screen,
  };
  // Also named by a hand-written EnumTableOf, which turns `continue_` into `continue`.
  enum class ScreenActionType { play, continue_, ok, back, contact_us, tutorial };
  enum class WidgetActionType { open };
  // Several names, such as ge_screen and g_event_no_connection, also occur in EventScreenType.
  // Both enumerations are scoped, so the members do not clash, and through Name either one gives
  // the same text.
  enum class OpenPlacement {
    ge_banner_coming_soon,
    g_startscreen,
    g_event_banner_active,
    g_event_reminder,
    g_event_winscreen,
    g_event_gamescreen,
    ge_screen,
    g_event_no_connection,
    g_event_smth_wrong,
    g_event_full_storage,
  };
  using ExceptionReason = platform::HandledExceptionReason;

  static constexpr std::string_view RewardAward = "award";
  static constexpr std::string_view StandardBanner = "standard";
  // The events processor gives this as the source when it reports an invalid event in a master
  // config.
  static constexpr std::string_view ConfigKey = "config";
  static constexpr std::string_view CachedConfigKey = "cached_config";
  static constexpr std::string_view CdnKey = "cdn";
  static constexpr std::string_view PackageKey = "package";
  static constexpr std::string_view FailReasonBackend = "Backend";
  // The space rules this text out as an enumeration member, so it reaches a report through Name's
  // string_view constructor.
  static constexpr std::string_view FailReasonBadFile = "Bad File";

  /// Onboarding steps.
  static constexpr std::uint16_t Banner = 1, GeScreen = 2, Tutorial = 3, GameStart = 4, GameFinish = 5,
                                 GeScreenAgain = 6, TotalSteps = 6;

  using Additions = platform::AnalyticsParams;

  /// A parameter given as an enumeration member (sent by its name) or as text. Absent is sent as the empty text.
  struct Name {
    // An owned copy, so a Name stays valid after the view or pointer it was made from is gone.
    std::string text;

    // Lets a caller write std::nullopt where it has no value; `text` stays empty, just as it does
    // for a null pointer.
    Name(std::nullopt_t) {}
    Name(std::string_view value) : text(value) {}
    // A literal needs this constructor to be passed directly as a Name: going through string_view
    // first would take two user-defined conversions, and the language applies only one. The null
    // check must come before the string is built, because std::string may not be constructed from
    // a null pointer.
    Name(const char* value) : text(value ? value : "") {}
    // Needed for the same reason as the one for literals: std::string to string_view is already a
    // user-defined conversion, so it cannot be followed by another to Name.
    Name(const std::string& value) : text(value) {}
    // The constraint keeps this template out of the choice for other types, so text still goes to
    // the constructors above.
    template <base::NamedEnum E>
    Name(E member) : text(base::EnumName(member)) {}
  };

  /// Who an event report is about: a meta, or the four values one by one.
  struct Identity {
    // Not explicit, so a report that takes an Identity also accepts a meta as it is. The type is
    // taken as its name, EventTypeName, not as a number.
    Identity(const AnalyticsEventMeta& meta)
        : analyticsId(meta.AnalyticsId),
          eventId(meta.EventId),
          eventType(meta.EventTypeName),
          version(meta.ModuleVersion) {}
    // The type and the module version are both plain views, so swapping them still compiles. The
    // version is fourth here, while the loose-value overloads below take it after the event's own
    // arguments.
    Identity(std::string_view id, std::uint32_t uid, std::string_view type, std::string_view moduleVersion)
        : analyticsId(id), eventId(uid), eventType(type), version(moduleVersion) {}

    // The texts are copies too, so an Identity does not depend on the lifetime of the meta or
    // views behind it.
    std::string analyticsId;
    std::uint32_t eventId = 0;
    std::string eventType;
    std::string version;
  };

  /// g_event_smth_wrong, g_event_no_connection or g_event_full_storage.
  static EventScreenType ScreenTypeOf(EventsAlertPopupType popup);

  // The placement can be an OpenPlacement member or free text. An EventsAlertPopupType given as
  // the screen selects the next overload, since an exact match is preferred to a conversion to
  // Name.
  static void Screen(const Identity& event, Name screen, Name placement, std::uint32_t segment,
                     const Additions& additions = {});
  /// The alert's screen: g_event_smth_wrong, g_event_no_connection or g_event_full_storage.
  static void Screen(const Identity& event, EventsAlertPopupType popup, Name placement, std::uint32_t segment,
                     const Additions& additions = {});
  static void ScreenAction(const Identity& event, Name screen, Name action, std::uint32_t segment,
                           const Additions& additions = {});
  static void ScreenAction(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType, Name screen,
                           Name action, std::uint32_t segment, std::string_view version,
                           const Additions& additions = {}) {
    // Passing an Identity first selects the main overload, so this does not call itself. The names
    // were taken by value and are moved on, which avoids copying their text again.
    ScreenAction(Identity(analyticsId, eventId, eventType, version), std::move(screen), std::move(action), segment,
                 additions);
  }
  /// An absent `url` is the meta's.
  static void DownloadError(const AnalyticsEventMeta& meta, Name subject, Name reason, Name message,
                            std::optional<std::string_view> url, const Additions& additions = {});
  // An Identity carries no url, so nothing can stand in for an absent one here: it becomes the
  // empty text. A caller that holds a meta and wants its url as the fallback needs the overload
  // above.
  static void DownloadError(const Identity& event, Name subject, Name reason, Name message, Name url,
                            const Additions& additions = {});
  /// The framework's own, about no event.
  static void DownloadError(Name subject, Name reason, Name message, Name url);
  // There is no reason argument as there is for a download error, so the cause has to be told in
  // `message`.
  static void ValidationError(const Identity& event, Name subject, Name message, const Additions& additions = {});
  static void DownloadSuccess(const AnalyticsEventMeta& meta, float spaceMb, EventPackageType category, bool isUpdate);
  static void ShowLoading(const Identity& event);
  /// The type's switch as state, `isEnabled` (new events allowed) as result.
  static void AvailabilityChanged(const IEventTypeController& sub, bool isEnabled);
  // The state comes before the event here, unlike in most of the other reports. It can be an
  // EventState member or free text.
  static void EventStateChanged(Name state, const Identity& event, std::uint32_t segment, Name message,
                                const Additions& additions = {});
  static void EventStateChanged(Name state, std::string_view analyticsId, std::uint32_t eventId,
                                std::string_view eventType, std::uint32_t segment, Name message,
                                std::string_view version, const Additions& additions = {}) {
    // The order changes on the way: the version moves from near the end of the list into the
    // Identity, and the segment and message follow it.
    EventStateChanged(std::move(state), Identity(analyticsId, eventId, eventType, version), segment, std::move(message),
                      additions);
  }
  /// An empty banner type is sent as "standard".
  static void ShowBanner(Name showState, std::string_view analyticsId, std::uint32_t eventId,
                         std::string_view eventType, std::uint32_t segment, std::string_view bannerType,
                         std::string_view version, const Additions& additions = {});
  // The analytics id may be absent, a case that Identity cannot express because its constructor
  // takes a plain view. The values are therefore passed one by one.
  static void Deeplink(std::optional<std::string_view> analyticsId, std::uint32_t eventId, std::string_view eventType,
                       std::string_view url, bool isAccepted, std::string_view version,
                       const Additions& additions = {});
  // The step is text but the total is a number. A constant such as GameStart (4) has to be turned
  // into text first, while TotalSteps (6) can be passed as it is. The total equals the last step's
  // number, as the steps count from 1.
  static void Onboarding(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType,
                         std::string_view step, std::uint16_t totalSteps, std::string_view version,
                         const Additions& additions = {});
  static void EventStart(const Identity& event, std::uint32_t segment, const Additions& additions = {});
  static void EventRestart(const Identity& event, std::uint32_t segment, std::uint32_t attempt,
                           const Additions& additions = {});
  // The reason is normally `win` or `time` from EventFinishReason, but Name lets an event type
  // give its own text.
  static void EventFinish(const Identity& event, Name reason, std::uint32_t stage, std::uint32_t segment,
                          const Additions& additions = {});
  static void EventFinish(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType, Name reason,
                          std::uint32_t stage, std::uint32_t segment, std::string_view version,
                          const Additions& additions = {}) {
    EventFinish(Identity(analyticsId, eventId, eventType, version), std::move(reason), stage, segment, additions);
  }
  // The level reports take both records: the request describes the level being played, the meta
  // the event it belongs to. The segment is still an argument of its own, although the request has
  // a Segment field as well.
  static void LevelStart(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                         std::uint32_t stage, const Additions& additions = {});
  static void LevelFinish(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                          std::uint32_t stage, const base::OrderedMap<std::string, std::string>& boosters,
                          std::uint32_t timeS, const Additions& additions = {});
  // For boosters already joined into one text, or for none, given as std::nullopt and held as the
  // empty text.
  static void LevelFinish(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                          std::uint32_t stage, Name boosters, std::uint32_t timeS, const Additions& additions = {});
  static void LevelLose(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                        std::uint32_t stage, std::uint32_t timeS, const Additions& additions = {});
  // Takes no play request, unlike the level reports, so a stage can be reported without a level at
  // hand.
  static void StageFinish(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                          std::uint32_t timeS, const Additions& additions = {});
  /// The message is "award:ID" when there is an award, then "Type:amount" per reward, joined with ",".
  static void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                          std::optional<std::uint32_t> awardId,
                          const base::OrderedMap<EventsRewardType, std::uint32_t>& rewards,
                          const Additions& additions = {});
  // The rewards are keyed by free text here, which allows names that EventsRewardType does not
  // have. There is no award argument in this form.
  static void RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                          const base::OrderedMap<std::string, std::uint32_t>& rewards, const Additions& additions = {});
  static void WidgetShow(const AnalyticsEventMeta& meta, const Additions& additions = {});
  static void WidgetAction(const AnalyticsEventMeta& meta, Name action, const Additions& additions = {});
  static void ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment, const Additions& additions = {});

  /// Object and message only when not empty.
  static void GameHandledException(std::string_view moduleName, std::string_view version, Name source, Name reason,
                                   std::string_view subject, std::string_view message);
  /// The framework's own reports.
  static void GameHandledExceptionInternal(Name source, ExceptionReason reason, std::string_view subject,
                                           std::string_view message);
};

// The macro is given the member names a second time, so a member added to one of these
// enumerations has to be added to its list as well.
TESSALY_ENUM_NAMES(EventsCoreAnalytics::AnalyticsEvent, game_handled_exception, lo_screen, lo_screen_action,
                   lo_download_error, lo_validation_error, lo_package_download_success, lo_show_loading,
                   lo_availability, lo_state, lo_show_banner, lo_deeplink, lo_onboarding, lo_start, lo_restart,
                   lo_finish, lo_level_start, lo_level_finish, lo_level_lose, lo_stage_finish, lo_reward_claim,
                   lo_widget, lo_widget_action, lo_progress)
TESSALY_ENUM_NAMES(EventsCoreAnalytics::EventShowState, ready, loading)
TESSALY_ENUM_NAMES(EventsCoreAnalytics::EventFinishReason, win, time)
TESSALY_ENUM_NAMES(EventsCoreAnalytics::EventScreenType, g_event_reward, g_event_tutorial, g_event_time_over,
                   g_event_win, g_event_no_connection, g_event_smth_wrong, g_event_full_storage, ge_screen)
TESSALY_ENUM_NAMES(EventsCoreAnalytics::WidgetActionType, open)
TESSALY_ENUM_NAMES(EventsCoreAnalytics::OpenPlacement, ge_banner_coming_soon, g_startscreen, g_event_banner_active,
                   g_event_reminder, g_event_winscreen, g_event_gamescreen, ge_screen, g_event_no_connection,
                   g_event_smth_wrong, g_event_full_storage)

// "new" and "continue" are words of the language, so those members carry an underscore that the names sent do not.
[[maybe_unused]] inline const base::EnumTable& EnumTableOf(EventsCoreAnalytics::EventState) {
  using enum EventsCoreAnalytics::EventState;
  // Texts and members pair up by position: `new` and `new_` both stand first, `terminated` is last
  // in both. Inserting a state in only one list would shift the names after it. The function's
  // parameter is unnamed because only its type matters, to select this overload.
  static const base::EnumTable table("new, wait, active, completed, time_out, disappeared, terminated",
                                     {new_, wait, active, completed, time_out, disappeared, terminated});
  // The table is a function-local static, built on the first call and kept afterwards, so the
  // returned reference stays valid.
  return table;
}
[[maybe_unused]] inline const base::EnumTable& EnumTableOf(EventsCoreAnalytics::ScreenActionType) {
  using enum EventsCoreAnalytics::ScreenActionType;
  // The same pairing by position: `continue` and `continue_` are both second.
  static const base::EnumTable table("play, continue, ok, back, contact_us, tutorial",
                                     {play, continue_, ok, back, contact_us, tutorial});
  return table;
}

}  // namespace tessaly::events
