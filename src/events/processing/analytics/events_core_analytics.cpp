/*
 * Turns what happens to events, packages, levels and rewards into named parameters and sends them
 * to the platform's analytics. A typical report starts from the event's identity, adds its own
 * keys and the module version, and leaves through Send, the one exit to the platform, which merges
 * the caller's additions last. Overloads that take a richer type, such as a popup or a map,
 * convert it and delegate to the overload that sends. Nothing is stored between calls, so a report
 * holds only what its arguments and the module's constants give.
 */
#include "events/processing/analytics/events_core_analytics.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "events/framework/types/i_event_type_controller.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;
using Params = platform::AnalyticsParams;
using Event = Analytics::AnalyticsEvent;

/// The fixed parameters first; an addition never replaces one of them.
void Send(Event event, Params params, const Params& additions, std::string_view caller) {
  // try_emplace leaves a key that is already present untouched: an addition named "type" cannot
  // change the type of a Screen report, while a key the report lacks is added. This also holds for
  // optional keys, so an addition may fill one that the report left out. The merge works on this
  // function's own copy of the parameters.
  for (const auto& [key, value] : additions) params.try_emplace(key, value);
  // The enumerator's spelling is the event name that is sent, so renaming an enumerator changes
  // the report.
  platform::ZorvaneAnalytics::SendEvent(base::EnumName(event), params, caller);
}

// The identity's version is not included, so a report built on this must add "module_ver" itself.
Params Who(const Analytics::Identity& event) {
  return {{"id", event.analyticsId}, {"uid", event.eventId}, {"lo_type", event.eventType}};
}

/// "key:value" items joined with ",".
template <class Map>
std::string Items(const Map& map) {
  // A map of a to 1 and b to 2 gives "a:1,b:2", and an empty map gives an empty text. The comma
  // goes before an item, and the test for a non-empty text keeps it away from the first one.
  std::string text;
  for (const auto& [key, value] : map) {
    if (!text.empty()) text += ',';
    text += fmt::format("{}:{}", key, value);
  }
  return text;
}

}  // namespace

// SomethingWrong and any value without its own case share the general screen after the switch.
// With no default label, a compiler that warns about unhandled enumerators can point here when a
// popup type is added.
Analytics::EventScreenType Analytics::ScreenTypeOf(EventsAlertPopupType popup) {
  switch (popup) {
    case EventsAlertPopupType::NoInternet:
      return Analytics::EventScreenType::g_event_no_connection;
    case EventsAlertPopupType::NoDiskSpace:
      return Analytics::EventScreenType::g_event_full_storage;
    case EventsAlertPopupType::SomethingWrong:
      break;
  }
  return Analytics::EventScreenType::g_event_smth_wrong;
}

void Analytics::Screen(const Identity& event, Name screen, Name placement, std::uint32_t segment,
                       const Additions& additions) {
  Params params = Who(event);
  // "type" is the screen shown; the kind of event is already in "lo_type" from Who.
  params["type"] = screen.text;
  params["placement"] = placement.text;
  params["segment_id"] = segment;
  params["module_ver"] = event.version;
  Send(Event::lo_screen, std::move(params), additions, "Screen");
}

void Analytics::Screen(const Identity& event, EventsAlertPopupType popup, Name placement, std::uint32_t segment,
                       const Additions& additions) {
  // The converted screen type selects the overload that takes a Name, so this does not call
  // itself.
  Screen(event, ScreenTypeOf(popup), std::move(placement), segment, additions);
}

void Analytics::ScreenAction(const Identity& event, Name screen, Name action, std::uint32_t segment,
                             const Additions& additions) {
  Params params = Who(event);
  params["type"] = screen.text;
  params["action"] = action.text;
  params["segment_id"] = segment;
  params["module_ver"] = event.version;
  Send(Event::lo_screen_action, std::move(params), additions, "ScreenAction");
}

// An absent url falls back to the one stored in the meta. A url that is present but empty is sent
// as empty, so a caller can state that there was none instead of reporting the stored one.
void Analytics::DownloadError(const AnalyticsEventMeta& meta, Name subject, Name reason, Name message,
                              std::optional<std::string_view> url, const Additions& additions) {
  DownloadError(Identity(meta), std::move(subject), std::move(reason), std::move(message),
                Name(url ? *url : std::string_view(meta.Url)), additions);
}

void Analytics::DownloadError(const Identity& event, Name subject, Name reason, Name message, Name url,
                              const Additions& additions) {
  Params params = Who(event);
  params["object"] = subject.text;
  params["reason"] = reason.text;
  params["message"] = message.text;
  params["url"] = url.text;
  params["module_ver"] = event.version;
  Send(Event::lo_download_error, std::move(params), additions, "DownloadError");
}

// For failures that belong to no single event: the id is empty, the uid is 0, and the module's own
// name and version stand where the event type and its version would be.
void Analytics::DownloadError(Name subject, Name reason, Name message, Name url) {
  DownloadError(Identity("", 0, ModuleName, Version), std::move(subject), std::move(reason), std::move(message),
                std::move(url));
}

void Analytics::ValidationError(const Identity& event, Name subject, Name message, const Additions& additions) {
  Params params = Who(event);
  params["object"] = subject.text;
  params["message"] = message.text;
  params["module_ver"] = event.version;
  Send(Event::lo_validation_error, std::move(params), additions, "ValidationError");
}

// The url and the time come from the meta, so they must be set there before this call; a meta left
// at its defaults reports an empty url and 0 seconds.
void Analytics::DownloadSuccess(const AnalyticsEventMeta& meta, float spaceMb, EventPackageType category,
                                bool isUpdate) {
  Params params = Who(meta);
  params["time_1s"] = meta.Time;
  params["disk_space"] = spaceMb;
  params["url"] = meta.Url;
  // The category is the enumerator's name in lower case, so this value too depends on the spelling
  // in the enum.
  params["category"] = base::ToLowerAscii(base::EnumName(category));
  // Sent as text, unlike the "result" of Deeplink, which is a number.
  params["update"] = isUpdate ? "true" : "false";
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_package_download_success, std::move(params), {}, "DownloadSuccess");
}

void Analytics::ShowLoading(const Identity& event) {
  Params params = Who(event);
  params["module_ver"] = event.version;
  Send(Event::lo_show_loading, std::move(params), {}, "ShowLoading");
}

// "state" is what the controller says now and "result" is the value passed in. Called while the
// controller is still disabled, with isEnabled true, this reports "off" to "on"; once the
// controller has switched, both would read "on". The report concerns a whole event type, so it
// carries no event id.
void Analytics::AvailabilityChanged(const IEventTypeController& sub, bool isEnabled) {
  Params params = {{"lo_type", sub.EventTypeName()},
                   {"state", sub.IsEnabled() ? "on" : "off"},
                   {"result", isEnabled ? "on" : "off"},
                   {"module_ver", sub.Version()}};
  Send(Event::lo_availability, std::move(params), {}, "AvailabilityChanged");
}

void Analytics::EventStateChanged(Name state, const Identity& event, std::uint32_t segment, Name message,
                                  const Additions& additions) {
  Params params = {{"state", state.text}};
  // The identity is copied in key by key because assigning the result of Who to params would drop
  // the "state" set above.
  for (auto& [key, value] : Who(event)) params[key] = value;
  params["segment_id"] = segment;
  // An empty message is still sent here, while GameHandledException leaves its empty texts out.
  params["message"] = message.text;
  params["module_ver"] = event.version;
  Send(Event::lo_state, std::move(params), additions, "EventStateChanged");
}

void Analytics::ShowBanner(Name showState, std::string_view analyticsId, std::uint32_t eventId,
                           std::string_view eventType, std::uint32_t segment, std::string_view bannerType,
                           std::string_view version, const Additions& additions) {
  Params params = Who(Identity(analyticsId, eventId, eventType, version));
  params["segment_id"] = segment;
  params["state"] = showState.text;
  // An empty banner type means the standard banner, so "type" is not left blank by a caller that
  // names none.
  params["type"] = bannerType.empty() ? StandardBanner : bannerType;
  params["module_ver"] = version;
  Send(Event::lo_show_banner, std::move(params), additions, "ShowBanner");
}

void Analytics::Deeplink(std::optional<std::string_view> analyticsId, std::uint32_t eventId, std::string_view eventType,
                         std::string_view url, bool isAccepted, std::string_view version, const Additions& additions) {
  // A link without an analytics id still sends "id", as an empty text, so the key is present in
  // both cases.
  Params params = Who(Identity(analyticsId.value_or(""), eventId, eventType, version));
  params["url"] = url;
  // Accepted gives 1 and refused gives 0, as a number; AvailabilityChanged uses the same key with
  // "on" and "off".
  params["result"] = std::int32_t{isAccepted ? 1 : 0};
  params["module_ver"] = version;
  Send(Event::lo_deeplink, std::move(params), additions, "Deeplink");
}

void Analytics::Onboarding(std::string_view analyticsId, std::uint32_t eventId, std::string_view eventType,
                           std::string_view step, std::uint16_t totalSteps, std::string_view version,
                           const Additions& additions) {
  Params params = Who(Identity(analyticsId, eventId, eventType, version));
  // The step is a text and only the total is a number, so a step may be named instead of counted.
  params["step"] = step;
  params["total_steps"] = totalSteps;
  params["module_ver"] = version;
  Send(Event::lo_onboarding, std::move(params), additions, "Onboarding");
}

void Analytics::EventStart(const Identity& event, std::uint32_t segment, const Additions& additions) {
  Params params = Who(event);
  params["segment_id"] = segment;
  params["module_ver"] = event.version;
  Send(Event::lo_start, std::move(params), additions, "EventStart");
}

void Analytics::EventRestart(const Identity& event, std::uint32_t segment, std::uint32_t attempt,
                             const Additions& additions) {
  Params params = Who(event);
  params["segment_id"] = segment;
  // The number is sent as given; nothing here counts attempts, so the caller must keep the count.
  params["attempt_num"] = attempt;
  params["module_ver"] = event.version;
  Send(Event::lo_restart, std::move(params), additions, "EventRestart");
}

void Analytics::EventFinish(const Identity& event, Name reason, std::uint32_t stage, std::uint32_t segment,
                            const Additions& additions) {
  Params params = Who(event);
  params["reason"] = reason.text;
  params["stage"] = stage;
  params["segment_id"] = segment;
  params["module_ver"] = event.version;
  Send(Event::lo_finish, std::move(params), additions, "EventFinish");
}

namespace {

/// A level report: the event from the request, the type from the meta; a time and boosters where the event has them.
Params LevelParams(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                   std::uint32_t stage, std::optional<std::uint32_t> timeS, std::optional<std::string> boosters) {
  // Who is not used because the identity is split: id and uid follow the level's request even if
  // the meta carries others, while type and version come from the meta.
  Params params = {{"id", request.EventAnalyticsId}, {"uid", request.EventId}, {"lo_type", meta.EventTypeName}};
  // An absent time leaves the key out, but a time of 0 is present and is sent as 0.
  if (timeS) params["time_1s"] = *timeS;
  params["level_num"] = request.LevelNum;
  params["level_id"] = request.LevelId;
  // The same rule applies to text: an empty list of boosters still sends the key, which tells a
  // finish without boosters apart from a report that has no such key.
  if (boosters) params["boosters"] = *boosters;
  params["segment_id"] = segment;
  params["stage"] = stage;
  params["difficulty_level"] = request.Difficulty;
  params["module_ver"] = meta.ModuleVersion;
  return params;
}

}  // namespace

void Analytics::LevelStart(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                           std::uint32_t stage, const Additions& additions) {
  // Neither time nor boosters exist at the start, so both keys are missing, and additions with
  // those names would be accepted.
  Send(Event::lo_level_start, LevelParams(request, meta, segment, stage, std::nullopt, std::nullopt), additions,
       "LevelStart");
}

void Analytics::LevelFinish(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                            std::uint32_t stage, const base::OrderedMap<std::string, std::string>& boosters,
                            std::uint32_t timeS, const Additions& additions) {
  // Two hammers and one bomb become a text with the items "hammer:2" and "bomb:1", in the map's
  // order. Wrapping it in a Name selects the overload below, which also serves callers that have
  // the text ready.
  LevelFinish(request, meta, segment, stage, Name(Items(boosters)), timeS, additions);
}

void Analytics::LevelFinish(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                            std::uint32_t stage, Name boosters, std::uint32_t timeS, const Additions& additions) {
  Send(Event::lo_level_finish, LevelParams(request, meta, segment, stage, timeS, std::move(boosters.text)), additions,
       "LevelFinish");
}

void Analytics::LevelLose(const EventPlayRequest& request, const AnalyticsEventMeta& meta, std::uint32_t segment,
                          std::uint32_t stage, std::uint32_t timeS, const Additions& additions) {
  // A lost level reports its time but no boosters; a caller that wants them sent must pass them as
  // an addition.
  Send(Event::lo_level_lose, LevelParams(request, meta, segment, stage, timeS, std::nullopt), additions, "LevelLose");
}

void Analytics::StageFinish(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t stage,
                            std::uint32_t timeS, const Additions& additions) {
  Params params = Who(meta);
  params["time_1s"] = timeS;
  params["segment_id"] = segment;
  params["stage"] = stage;
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_stage_finish, std::move(params), additions, "StageFinish");
}

void Analytics::RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                            std::optional<std::uint32_t> awardId,
                            const base::OrderedMap<EventsRewardType, std::uint32_t>& rewards,
                            const Additions& additions) {
  // The award id and the reward amounts are flattened into one map of names to numbers. Award id 5
  // with 100 of one reward type gives two entries, the first holding an id and not an amount.
  base::OrderedMap<std::string, std::uint32_t> named;
  // Without an award id there is no entry at all, so a missing award differs from an award with id
  // 0.
  if (awardId) named[std::string(RewardAward)] = *awardId;
  for (const auto& [type, amount] : rewards) named[base::EnumName(type)] = amount;
  // The map is now keyed by text and no award id is passed, which selects the overload below that
  // sends.
  RewardClaim(meta, segment, timeS, named, additions);
}

void Analytics::RewardClaim(const AnalyticsEventMeta& meta, std::uint32_t segment, std::uint32_t timeS,
                            const base::OrderedMap<std::string, std::uint32_t>& rewards, const Additions& additions) {
  Params params = Who(meta);
  params["time_1s"] = timeS;
  params["segment_id"] = segment;
  // The rewards travel as a single text under "message", and a claim with no rewards sends it
  // empty.
  params["message"] = Items(rewards);
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_reward_claim, std::move(params), additions, "RewardClaim");
}

void Analytics::WidgetShow(const AnalyticsEventMeta& meta, const Additions& additions) {
  Params params = Who(meta);
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_widget, std::move(params), additions, "WidgetShow");
}

void Analytics::WidgetAction(const AnalyticsEventMeta& meta, Name action, const Additions& additions) {
  Params params = Who(meta);
  params["action"] = action.text;
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_widget_action, std::move(params), additions, "WidgetAction");
}

// No amount of progress is included; a caller that wants to report one passes it in the additions.
void Analytics::ProgressChanged(const AnalyticsEventMeta& meta, std::uint32_t segment, const Additions& additions) {
  Params params = Who(meta);
  params["segment_id"] = segment;
  params["module_ver"] = meta.ModuleVersion;
  Send(Event::lo_progress, std::move(params), additions, "ProgressChanged");
}

void Analytics::GameHandledException(std::string_view moduleName, std::string_view version, Name source, Name reason,
                                     std::string_view subject, std::string_view message) {
  Params params = {{"module", moduleName}, {"version", version}, {"source", source.text}, {"reason", reason.text}};
  // Empty texts are left out, so a missing "object" or "message" means the caller gave none. This
  // report also has no event identity; a caller that needs one puts it into the subject, as
  // RequestDownloadPackage does.
  if (!subject.empty()) params["object"] = subject;
  if (!message.empty()) params["message"] = message;
  Send(Event::game_handled_exception, std::move(params), {}, "GameHandledException");
}

void Analytics::GameHandledExceptionInternal(Name source, ExceptionReason reason, std::string_view subject,
                                             std::string_view message) {
  // Fills in this module's own name and version, so that its errors stand apart from those
  // reported under another module name.
  GameHandledException(ModuleName, Version, std::move(source), reason, subject, message);
}

}  // namespace tessaly::events
